// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/timerstate.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace nubo {

/// Everything the catch-up card shows: a break held back during a call is about
/// to start.
/// QML reads it as the view model's `screen`.
struct CatchUpScreen {
    Q_GADGET
    QML_VALUE_TYPE(catchUpScreen)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString startingText MEMBER startingText CONSTANT)
    Q_PROPERTY(QString stretchText MEMBER stretchText CONSTANT)
    Q_PROPERTY(QString laterText MEMBER laterText CONSTANT)
    Q_PROPERTY(bool canLater MEMBER canLater CONSTANT)
public:
    QString title;
    /// "We held it back while you were busy. Starting in 0:25."
    QString startingText;
    QString stretchText;
    QString laterText;
    /// Whether "Later" is offered; fixed when the card opens.
    bool canLater = false;

    [[nodiscard]] static CatchUpScreen of(const TimerState &state, bool canLater);
    [[nodiscard]] static QString startingTextFor(const TimerState &state);
    bool operator==(const CatchUpScreen &) const = default;
};

} // namespace nubo
