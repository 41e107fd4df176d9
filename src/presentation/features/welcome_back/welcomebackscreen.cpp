// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/welcome_back/welcomebackscreen.h"

#include <QCoreApplication>

#include "presentation/features/welcome_back/awaytext.h"

namespace nubo {

WelcomeBackScreen WelcomeBackScreen::of(const TimerState &state, const QString &greeting)
{
    WelcomeBackScreen s;
    s.greeting = greeting;
    s.awayLine = awayLineFor(state);
    s.startText = QCoreApplication::translate("WelcomeBackScreen", "Start focus");
    s.notNowText = QCoreApplication::translate("WelcomeBackScreen", "Not now");
    return s;
}

// A state that is not TimerWelcomeBack reads as zero time away, which gives "a moment".
QString WelcomeBackScreen::awayLineFor(const TimerState &state)
{
    const auto *back = std::get_if<TimerWelcomeBack>(&state);
    return QCoreApplication::translate("WelcomeBackScreen",
                                       "You were away for %1, so we paused your timer and counted it as a break.")
        .arg(awayText(back ? back->awayFor : Duration::zero()));
}

} // namespace nubo
