// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/catch_up/catchupscreen.h"

#include <QCoreApplication>

#include "core/timeformat.h"

namespace nubo {

// Builds the card from the engine's state; every label is translated under the "CatchUpScreen"
// context, and canLater is taken as given rather than worked out here.
CatchUpScreen CatchUpScreen::of(const TimerState &state, bool canLater)
{
    CatchUpScreen s;
    s.title = QCoreApplication::translate("CatchUpScreen", "You missed a break");
    s.startingText = startingTextFor(state);
    s.stretchText = QCoreApplication::translate("CatchUpScreen", "Stretch now");
    s.laterText = QCoreApplication::translate("CatchUpScreen", "Later");
    s.canLater = canLater;
    return s;
}

QString CatchUpScreen::startingTextFor(const TimerState &state)
{
    // Any state other than TimerCatchUp gives a null pointer here, so the countdown is formatted
    // from a zero duration instead of failing.
    const auto *catchUp = std::get_if<TimerCatchUp>(&state);
    return QCoreApplication::translate("CatchUpScreen", "We held it back while you were busy. Starting in %1.")
        .arg(formatShortClock(catchUp ? catchUp->remaining : Duration::zero()));
}

} // namespace nubo
