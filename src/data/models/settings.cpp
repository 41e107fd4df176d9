// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/models/settings.h"

namespace nubo {

// Starts from a full copy and overwrites only the fields whose patch value is set; a field added
// to Settings needs its own line here and a member in SettingsPatch, or patches for it are
// silently ignored.
Settings Settings::copyWith(const SettingsPatch &p) const
{
    Settings s = *this;
    // One generic lambda serves every field type; the whole value is replaced, so sets and vectors
    // are swapped out, never merged.
    auto apply = [](auto &field, const auto &opt) {
        if (opt)
            field = *opt;
    };
    apply(s.workMinutes, p.workMinutes);
    apply(s.breakMinutes, p.breakMinutes);
    apply(s.breakMode, p.breakMode);
    apply(s.idleThresholdMinutes, p.idleThresholdMinutes);
    apply(s.emergencySkipsPerDay, p.emergencySkipsPerDay);
    apply(s.skipUnlockPercent, p.skipUnlockPercent);
    apply(s.dailyBreakGoal, p.dailyBreakGoal);
    apply(s.headsUpEnabled, p.headsUpEnabled);
    apply(s.disabledExerciseIds, p.disabledExerciseIds);
    apply(s.pauseWhenAway, p.pauseWhenAway);
    apply(s.holdDuringCalls, p.holdDuringCalls);
    apply(s.doNotDisturb, p.doNotDisturb);
    apply(s.launchAtLogin, p.launchAtLogin);
    apply(s.showTimerInMenuBar, p.showTimerInMenuBar);
    apply(s.soundsEnabled, p.soundsEnabled);
    apply(s.appearance, p.appearance);
    apply(s.onboardingDone, p.onboardingDone);
    apply(s.waterEnabled, p.waterEnabled);
    apply(s.waterIntervalMinutes, p.waterIntervalMinutes);
    apply(s.waterGoalMl, p.waterGoalMl);
    apply(s.waterPresetsMl, p.waterPresetsMl);
    apply(s.modeSuggestionHandled, p.modeSuggestionHandled);
    apply(s.userName, p.userName);
    // Since only a set patch value is applied, a patch can turn reduceMotion into true or false
    // but never back to none.
    apply(s.reduceMotion, p.reduceMotion);
    return s;
}

} // namespace nubo
