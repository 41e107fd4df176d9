// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/timerstate.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace nubo {

/// Everything the welcome-back card shows: back from an absence that counted as a
/// break.
/// QML reads it as the view model's `screen`.
struct WelcomeBackScreen {
    Q_GADGET
    QML_VALUE_TYPE(welcomeBackScreen)
    Q_PROPERTY(QString greeting MEMBER greeting CONSTANT)
    Q_PROPERTY(QString awayLine MEMBER awayLine CONSTANT)
    Q_PROPERTY(QString startText MEMBER startText CONSTANT)
    Q_PROPERTY(QString notNowText MEMBER notNowText CONSTANT)
public:
    /// Chosen once when the card opens.
    QString greeting;
    /// "You were away for 25 minutes, so we paused your timer and counted it as a break."
    QString awayLine;
    QString startText;
    QString notNowText;

    [[nodiscard]] static WelcomeBackScreen of(const TimerState &state, const QString &greeting);
    [[nodiscard]] static QString awayLineFor(const TimerState &state);
    bool operator==(const WelcomeBackScreen &) const = default;
};

} // namespace nubo
