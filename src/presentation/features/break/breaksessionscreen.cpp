// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/break/breaksessionscreen.h"

#include <QCoreApplication>

#include "core/timeformat.h"
#include "presentation/common/spriteanimation.h"

#include <algorithm>

namespace nubo {

namespace {

// Easy mode offers snooze and skip whatever canSkip says; medium shows skip or its locked form;
// hard shows the emergency button or the none-left form.
BreakSessionScreen::Actions actionsFor(const BreakPermissions &p)
{
    using Actions = BreakSessionScreen::Actions;
    switch (p.breakMode) {
    case BreakMode::easy: return Actions::SnoozeAndSkip;
    case BreakMode::medium: return p.canSkip ? Actions::Skip : Actions::LockedSkip;
    case BreakMode::hard: return p.canEmergencySkip ? Actions::EmergencySkip : Actions::NoSkipsLeft;
    }
    // Reached only for a mode value outside the listed cases.
    return Actions::None;
}

} // namespace

// Only the fields of the matching view are filled; the rest keep their defaults, so screens for
// the same state compare equal.
BreakSessionScreen BreakSessionScreen::of(const BreakSessionState &state, bool armed, int ticks,
                                          const QStringList &greetingParts)
{
    BreakSessionScreen s;
    s.greetingParts = greetingParts;
    s.placeholderAnimation = SpriteAnimations::name(SpriteAnimation::cheering);
    // Stays 0 outside the active view, so the emergency label built below reads "(0 left)" there.
    int emergencySkipsLeft = 0;
    if (const auto *a = std::get_if<BreakSessionActive>(&state)) {
        s.view = View::Active;
        s.exerciseId = a->exercise.id;
        s.title = exerciseText(a->exercise.title);
        s.instruction = exerciseText(a->exercise.instruction);
        // Only a name that SpriteAnimations knows replaces the cheering default.
        if (SpriteAnimations::fromName(a->exercise.animationName))
            s.placeholderAnimation = a->exercise.animationName;
        s.videoAsset = a->exercise.videoAsset();
        s.dotCount = a->exerciseCount;
        s.dotIndex = a->exerciseIndex;
        s.remainingText =
            QCoreApplication::translate("BreakSessionScreen", "%1 left").arg(formatShortClock(a->remaining()));
        s.segmentText = formatShortClock(a->segmentRemaining);
        if (a->nextTitle)
            s.nextUpText =
                QCoreApplication::translate("BreakSessionScreen", "Next up: %1").arg(exerciseText(*a->nextTitle));
        s.actions = actionsFor(a->permissions);
        s.lockedText = QCoreApplication::translate("BreakSessionScreen", "Skip unlocks in %1")
                           .arg(formatShortClock(a->permissions.untilUnlock));
        s.unlockProgress = a->permissions.unlockProgress();
        emergencySkipsLeft = a->permissions.emergencySkipsLeft;
    } else if (const auto *c = std::get_if<BreakSessionCompleted>(&state)) {
        s.view = View::Completed;
        // The singular has its own untranslated-plural string; other counts, zero included, go
        // through the %n plural form.
        s.summaryChip = (c->exercisesDone == 1 ? QCoreApplication::translate("BreakSessionScreen", "1 exercise · %1")
                                               : QCoreApplication::translate("BreakSessionScreen", "%n exercises · %1",
                                                                             nullptr, c->exercisesDone))
                            .arg(formatShortClock(c->breakLength));
        s.streakChip = (c->streakDays == 1 ? QCoreApplication::translate("BreakSessionScreen", "1 day streak")
                                           : QCoreApplication::translate("BreakSessionScreen", "%n day streak", nullptr,
                                                                         c->streakDays));
        if (!c->saved)
            s.notSavedText = QCoreApplication::translate("BreakSessionScreen", "This break could not be saved.");
    } else if (const auto *e = std::get_if<BreakSessionEmergencySkipped>(&state)) {
        s.view = View::Disappointed;
        s.skipsLeftLine = e->skipsLeft == 1
                              ? QCoreApplication::translate("BreakSessionScreen", "1 emergency skip left today")
                              : QCoreApplication::translate("BreakSessionScreen", "%n emergency skips left today",
                                                            nullptr, e->skipsLeft);
    }
    // The armed mark belongs to the button: it goes when the button does.
    s.emergencyLabel =
        armed && s.actions == Actions::EmergencySkip
            ? QCoreApplication::translate("BreakSessionScreen", "Tap again to use an emergency skip")
            : QCoreApplication::translate("BreakSessionScreen", "Emergency skip (%1 left)").arg(emergencySkipsLeft);
    // With completionSeconds 6: ticks 0 gives 6, clamped to 3; ticks 4 gives 2; ticks 6 gives 0,
    // shown as 1. The number appears from tick 3 on.
    s.count = std::clamp(completionSeconds - ticks, 1, 3);
    s.showCount = completionSeconds - ticks <= 3;
    s.countdownText = s.showCount ? QCoreApplication::translate("BreakSessionScreen", "Back to work in")
                                  : QCoreApplication::translate("BreakSessionScreen", "Back to work in a moment");
    return s;
}

} // namespace nubo
