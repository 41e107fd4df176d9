#include "presentation/features/heads_up/headsupscreen.h"

#include "core/timeformat.h"
#include "presentation/common/spriteanimation.h"

namespace nubo {

HeadsUpScreen HeadsUpScreen::of(const TimerState &state, const WarningChain &chain, int step)
{
    HeadsUpScreen s;
    s.breakInText = breakInTextFor(state);
    s.message = chain.steps[std::size_t(step)].message;
    s.sprite = SpriteAnimations::name(chain.steps[std::size_t(step)].animation);
    s.step = step;
    s.gotItText = QStringLiteral("Got it");
    s.startNowText = QStringLiteral("Start now");
    return s;
}

QString HeadsUpScreen::breakInTextFor(const TimerState &state)
{
    const auto *warning = std::get_if<TimerWarning>(&state);
    return QStringLiteral("Break in ") + formatShortClock(warning ? warning->remaining : Duration::zero());
}

} // namespace nubo
