#include "presentation/features/welcome_back/welcomebackscreen.h"

#include "presentation/features/welcome_back/awaytext.h"

namespace nubo {

WelcomeBackScreen WelcomeBackScreen::of(const TimerState &state, const QString &greeting)
{
    WelcomeBackScreen s;
    s.greeting = greeting;
    s.awayLine = awayLineFor(state);
    s.startText = QStringLiteral("Start focus");
    s.notNowText = QStringLiteral("Not now");
    return s;
}

QString WelcomeBackScreen::awayLineFor(const TimerState &state)
{
    const auto *back = std::get_if<TimerWelcomeBack>(&state);
    return QStringLiteral("You were away for %1, so we paused your timer and counted it as a break.")
        .arg(awayText(back ? back->awayFor : Duration::zero()));
}

} // namespace nubo
