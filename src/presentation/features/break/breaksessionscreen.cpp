#include "presentation/features/break/breaksessionscreen.h"

#include "core/timeformat.h"
#include "presentation/common/spriteanimation.h"

#include <algorithm>

namespace nubo {

namespace {

BreakSessionScreen::Actions actionsFor(const BreakPermissions &p)
{
    using Actions = BreakSessionScreen::Actions;
    switch (p.breakMode) {
    case BreakMode::easy: return Actions::SnoozeAndSkip;
    case BreakMode::medium: return p.canSkip ? Actions::Skip : Actions::LockedSkip;
    case BreakMode::hard: return p.canEmergencySkip ? Actions::EmergencySkip : Actions::NoSkipsLeft;
    }
    return Actions::None;
}

} // namespace

BreakSessionScreen BreakSessionScreen::of(const BreakSessionState &state, bool armed, int ticks,
                                          const QStringList &greetingParts)
{
    BreakSessionScreen s;
    s.greetingParts = greetingParts;
    s.placeholderAnimation = SpriteAnimations::name(SpriteAnimation::cheering);
    int emergencySkipsLeft = 0;
    if (const auto *a = std::get_if<BreakSessionActive>(&state)) {
        s.view = View::Active;
        s.exerciseId = a->exercise.id;
        s.title = a->exercise.title;
        s.instruction = a->exercise.instruction;
        if (SpriteAnimations::fromName(a->exercise.animationName))
            s.placeholderAnimation = a->exercise.animationName;
        s.videoAsset = a->exercise.videoAsset();
        s.dotCount = a->exerciseCount;
        s.dotIndex = a->exerciseIndex;
        s.remainingText = formatShortClock(a->remaining()) + QStringLiteral(" left");
        s.segmentText = formatShortClock(a->segmentRemaining);
        if (a->nextTitle)
            s.nextUpText = QStringLiteral("Next up: ") + *a->nextTitle;
        s.actions = actionsFor(a->permissions);
        s.lockedText = QStringLiteral("Skip unlocks in ") + formatShortClock(a->permissions.untilUnlock);
        s.unlockProgress = a->permissions.unlockProgress();
        emergencySkipsLeft = a->permissions.emergencySkipsLeft;
    } else if (const auto *c = std::get_if<BreakSessionCompleted>(&state)) {
        s.view = View::Completed;
        s.summaryChip = QStringLiteral("%1 exercises · %2").arg(c->exercisesDone).arg(formatShortClock(c->breakLength));
        s.streakChip = QStringLiteral("%1 day streak").arg(c->streakDays);
        if (!c->saved)
            s.notSavedText = QStringLiteral("This break could not be saved.");
    } else if (const auto *e = std::get_if<BreakSessionEmergencySkipped>(&state)) {
        s.view = View::Disappointed;
        s.skipsLeftLine = e->skipsLeft == 1 ? QStringLiteral("1 emergency skip left today")
                                            : QStringLiteral("%1 emergency skips left today").arg(e->skipsLeft);
    }
    // The armed mark belongs to the button: it goes when the button does.
    s.emergencyLabel = armed && s.actions == Actions::EmergencySkip
                           ? QStringLiteral("Tap again to use an emergency skip")
                           : QStringLiteral("Emergency skip (%1 left)").arg(emergencySkipsLeft);
    s.count = std::clamp(completionSeconds - ticks, 1, 3);
    s.showCount = completionSeconds - ticks <= 3;
    s.countdownText = s.showCount ? QStringLiteral("Back to work in") : QStringLiteral("Back to work in a moment");
    return s;
}

} // namespace nubo
