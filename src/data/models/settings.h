// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/appearance.h"
#include "core/breakmode.h"

#include <QList>
#include <QString>

#include <optional>
#include <set>
#include <vector>

namespace nubo {

// Declared ahead because copyWith takes a SettingsPatch, which is defined after Settings.
struct SettingsPatch;

/// The one settings record. Changed only by copying (copyWith).
struct Settings {
    int workMinutes = 50;
    int breakMinutes = 5;
    BreakMode breakMode = BreakMode::medium;
    int idleThresholdMinutes = 5;
    int emergencySkipsPerDay = 2;
    int skipUnlockPercent = 60;
    int dailyBreakGoal = 4;
    bool headsUpEnabled = true;
    // A std::set keeps the ids sorted and unique, so the defaulted comparison does not depend on
    // the order in which ids were added.
    std::set<QString> disabledExerciseIds;
    bool pauseWhenAway = true;
    bool holdDuringCalls = true;
    bool doNotDisturb = false;
    bool launchAtLogin = false;
    bool showTimerInMenuBar = true;
    bool soundsEnabled = false;
    Appearance appearance = Appearance::system;
    bool onboardingDone = false;
    bool waterEnabled = false;
    int waterIntervalMinutes = 30;
    int waterGoalMl = 2000;
    // The default is three presets; the defaulted comparison compares them in order, so the same
    // presets in another order count as a different record.
    std::vector<int> waterPresetsMl{100, 250, 500};
    bool modeSuggestionHandled = false;
    // Empty by default.
    QString userName;
    /// The user's own choice; none follows the desktop's animation setting.
    std::optional<bool> reduceMotion;

    // Returns a new record and leaves this one untouched.
    [[nodiscard]] Settings copyWith(const SettingsPatch &patch) const;
    // Compares every field, the optional reduceMotion included, so none and an explicit false are
    // different records.
    bool operator==(const Settings &) const = default;
};

/// The fields to change in copyWith; unset fields keep their value.
struct SettingsPatch {
    // Every member starts empty, so a default-constructed patch changes nothing and callers set
    // only the fields they mean to change.
    std::optional<int> workMinutes{};
    std::optional<int> breakMinutes{};
    std::optional<BreakMode> breakMode{};
    std::optional<int> idleThresholdMinutes{};
    std::optional<int> emergencySkipsPerDay{};
    std::optional<int> skipUnlockPercent{};
    std::optional<int> dailyBreakGoal{};
    std::optional<bool> headsUpEnabled{};
    // A set value replaces the whole set; to enable one exercise again, pass the full set without
    // its id.
    std::optional<std::set<QString>> disabledExerciseIds{};
    std::optional<bool> pauseWhenAway{};
    std::optional<bool> holdDuringCalls{};
    std::optional<bool> doNotDisturb{};
    std::optional<bool> launchAtLogin{};
    std::optional<bool> showTimerInMenuBar{};
    std::optional<bool> soundsEnabled{};
    std::optional<Appearance> appearance{};
    std::optional<bool> onboardingDone{};
    std::optional<bool> waterEnabled{};
    std::optional<int> waterIntervalMinutes{};
    std::optional<int> waterGoalMl{};
    // Replaces the whole list of presets, like the set above.
    std::optional<std::vector<int>> waterPresetsMl{};
    std::optional<bool> modeSuggestionHandled{};
    std::optional<QString> userName{};
    /// An explicit choice; the record then stops following the desktop.
    std::optional<bool> reduceMotion{};
};

/// The stored preference keys of the settings record.
namespace prefkey {
// The store holds these texts, not the field names, so changing a text leaves any value stored
// under the old one unread.
inline const QString workMinutes = QStringLiteral("work_minutes");
inline const QString breakMinutes = QStringLiteral("break_minutes");
inline const QString breakMode = QStringLiteral("break_mode");
inline const QString idleThresholdMinutes = QStringLiteral("idle_threshold_minutes");
inline const QString emergencySkipsPerDay = QStringLiteral("emergency_skips_per_day");
inline const QString skipUnlockPercent = QStringLiteral("skip_unlock_percent");
inline const QString dailyBreakGoal = QStringLiteral("daily_break_goal");
// The text differs from the field name; the two are tied only by this line and the code that reads
// and writes the preference.
inline const QString headsUpEnabled = QStringLiteral("notifications_enabled");
inline const QString disabledExerciseIds = QStringLiteral("disabled_exercise_ids");
inline const QString pauseWhenAway = QStringLiteral("pause_when_away");
inline const QString holdDuringCalls = QStringLiteral("hold_during_calls");
inline const QString doNotDisturb = QStringLiteral("do_not_disturb");
inline const QString launchAtLogin = QStringLiteral("launch_at_login");
inline const QString showTimerInMenuBar = QStringLiteral("show_timer_in_menu_bar");
inline const QString soundsEnabled = QStringLiteral("sounds_enabled");
inline const QString appearance = QStringLiteral("appearance");
inline const QString onboardingDone = QStringLiteral("onboarding_done");
inline const QString waterEnabled = QStringLiteral("water_enabled");
inline const QString waterIntervalMinutes = QStringLiteral("water_interval_minutes");
inline const QString waterGoalMl = QStringLiteral("water_goal_ml");
inline const QString waterPresetsMl = QStringLiteral("water_presets_ml");
inline const QString modeSuggestionHandled = QStringLiteral("mode_suggestion_handled");
inline const QString userName = QStringLiteral("user_name");
/// Absent until the user chooses.
inline const QString reduceMotion = QStringLiteral("reduce_motion");
} // namespace prefkey

} // namespace nubo
