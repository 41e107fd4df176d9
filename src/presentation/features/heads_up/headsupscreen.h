// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/timerstate.h"
#include "presentation/features/heads_up/warningchain.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace nubo {

/// Everything the heads-up card shows: the time to the break and the warning
/// chain's current step.
/// QML reads it as the view model's `screen`.
struct HeadsUpScreen {
    Q_GADGET
    QML_VALUE_TYPE(headsUpScreen)
    Q_PROPERTY(QString breakInText MEMBER breakInText CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(QString sprite MEMBER sprite CONSTANT)
    Q_PROPERTY(int step MEMBER step CONSTANT)
    Q_PROPERTY(QString gotItText MEMBER gotItText CONSTANT)
    Q_PROPERTY(QString startNowText MEMBER startNowText CONSTANT)
public:
    /// "Break in 0:45"; 0:00 outside the final minute.
    QString breakInText;
    QString message;
    /// The current step's animation, by member name.
    QString sprite;
    int step = 0;
    QString gotItText;
    QString startNowText;

    [[nodiscard]] static HeadsUpScreen of(const TimerState &state, const WarningChain &chain, int step);
    [[nodiscard]] static QString breakInTextFor(const TimerState &state);
    bool operator==(const HeadsUpScreen &) const = default;
};

} // namespace nubo
