// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/settings/settingsscreen.h"

#include <QCoreApplication>

#include "data/models/exercise.h"
#include "data/repositories/settingsrepository.h"
#include "presentation/common/breakmodechoices.h"
#include "presentation/features/settings/settingscontroller.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace nubo {

namespace {

using choices::indexOf;
using choices::labels;
namespace sc = settingschoices;

// Enabled exercises are counted first, so each row can tell whether it is the only one left. Rows
// follow the catalogue's order.
QVariantList exerciseRows(const Settings &settings)
{
    const auto &disabled = settings.disabledExerciseIds;
    const auto &catalogue = exerciseCatalogue();
    int enabledCount = 0;
    for (const Exercise &e : catalogue)
        enabledCount += disabled.contains(e.id) ? 0 : 1;
    QVariantList out;
    for (const Exercise &e : catalogue) {
        const bool enabled = !disabled.contains(e.id);
        // Example: five exercises with four disabled gives the remaining one `locked` true. This
        // matches setExerciseEnabled, which refuses to switch it off.
        out << QVariantMap{
            {QStringLiteral("id"), e.id},
            {QStringLiteral("title"), exerciseText(e.title)},
            {QStringLiteral("instruction"), exerciseText(e.instruction)},
            {QStringLiteral("lengthText"), QCoreApplication::translate("SettingsScreen", "%1s").arg(e.seconds)},
            {QStringLiteral("enabled"), enabled},
            // The last enabled exercise cannot be switched off.
            {QStringLiteral("locked"), enabled && enabledCount == 1},
        };
    }
    return out;
}

} // namespace

SettingsScreen SettingsScreen::of(const SettingsLoaded &state, SettingsPane pane, bool customClicked)
{
    const Settings &settings = state.settings;
    SettingsScreen s;

    // The labels come from `all`, which is in declaration order, so `int(pane)` below is also the
    // pane's position in paneLabels.
    for (const SettingsPane p : settingspanes::all)
        s.paneLabels << settingspanes::label(p);
    s.paneIndex = int(pane);
    s.paneTitle = settingspanes::label(pane);
    s.paneSubtitle = settingspanes::subtitle(pane);

    s.workLabels = labels(choices::workMinutes, QCoreApplication::translate("SettingsScreen", "%1 min"))
                   << QCoreApplication::translate("SettingsScreen", "Custom");
    // indexOf gives -1 when the stored minutes match no chip. That opens the custom field with
    // "Custom" selected and fills it with the stored value, e.g. 37 gives "37". A value that does
    // match a chip opens the field empty.
    const int workChip = indexOf(choices::workMinutes, settings.workMinutes);
    s.customOpen = customClicked || workChip < 0;
    s.workIndex = s.customOpen ? sc::customChip : workChip;
    s.customText = workChip < 0 ? QString::number(settings.workMinutes) : QString();
    s.customError =
        state.customWorkInvalid ? QCoreApplication::translate("SettingsScreen", "Enter 1 to 240") : QString();
    s.breakLabels = labels(sc::breakMinutes, QCoreApplication::translate("SettingsScreen", "%1 min"));
    s.breakIndex = indexOf(sc::breakMinutes, settings.breakMinutes);
    s.headsUp = settings.headsUpEnabled;
    s.goalLabels = labels(sc::dailyGoals, QCoreApplication::translate("SettingsScreen", "%1 breaks"));
    s.goalIndex = indexOf(sc::dailyGoals, settings.dailyBreakGoal);

    // When no suggestion is offered, these four fields keep their defaults. `%n` chooses the
    // plural from skippedInARow, and the "keep" text names the current mode.
    if (const auto suggested = state.modeSuggestion()) {
        s.suggestionVisible = true;
        s.suggestionText = QCoreApplication::translate(
                               "SettingsScreen", "You skipped your last %n breaks. Would %1 mode suit you better?",
                               nullptr, state.skippedInARow)
                               .arg(breakModeLabel(*suggested));
        s.suggestionAcceptText =
            QCoreApplication::translate("SettingsScreen", "Switch to %1").arg(breakModeLabel(*suggested));
        s.suggestionKeepText =
            QCoreApplication::translate("SettingsScreen", "Keep %1").arg(breakModeLabel(settings.breakMode));
    }
    s.modeIndex = BreakModeChoices::indexOf(settings.breakMode);
    // The unlock slider belongs to medium mode only, and the emergency-skip chips to hard mode
    // only.
    s.unlockVisible = settings.breakMode == BreakMode::medium;
    s.unlockPercent = settings.skipUnlockPercent;
    s.unlockText = QCoreApplication::translate("SettingsScreen", "Skip unlocks after %1% of the break")
                       .arg(settings.skipUnlockPercent);
    s.emergencyVisible = settings.breakMode == BreakMode::hard;
    s.emergencyLabels = labels(sc::emergencySkips, QStringLiteral("%1"));
    s.emergencyIndex = indexOf(sc::emergencySkips, settings.emergencySkipsPerDay);

    s.exercises = exerciseRows(settings);

    s.waterEnabled = settings.waterEnabled;
    s.waterIntervalLabels = labels(choices::waterIntervals, QCoreApplication::translate("SettingsScreen", "%1 min"));
    s.waterIntervalIndex = indexOf(choices::waterIntervals, settings.waterIntervalMinutes);
    s.waterGoalLabels = choices::mlLabels(choices::waterGoals);
    s.waterGoalIndex = indexOf(choices::waterGoals, settings.waterGoalMl);
    // The presets are copied as plain ints, in stored order, for QML to read.
    for (const int ml : settings.waterPresetsMl)
        s.waterPresets << ml;

    s.pauseWhenAway = settings.pauseWhenAway;
    s.holdDuringCalls = settings.holdDuringCalls;
    s.doNotDisturb = settings.doNotDisturb;
    s.idleLabels = labels(sc::idleMinutes, QCoreApplication::translate("SettingsScreen", "%1 min"));
    s.idleIndex = indexOf(sc::idleMinutes, settings.idleThresholdMinutes);

    s.userName = settings.userName;
    s.maxNameLength = SettingsRepository::maxUserNameLength;
    s.launchAtLogin = settings.launchAtLogin;
    // While the refusal flag is set, the refusal message replaces the usual subtitle.
    s.launchSubtitle = state.launchAtLoginFailed
                           ? QCoreApplication::translate("SettingsScreen", "Your system did not allow this change.")
                           : QCoreApplication::translate("SettingsScreen", "Start Nubo when you log in.");
    s.showTimerInMenuBar = settings.showTimerInMenuBar;
    s.sounds = settings.soundsEnabled;
    s.appearanceLabels = {QCoreApplication::translate("SettingsScreen", "Light"),
                          QCoreApplication::translate("SettingsScreen", "Dark"),
                          QCoreApplication::translate("SettingsScreen", "System")};
    // `appearances` is in the same order as the three labels above: Light, Dark, System.
    s.appearanceIndex = indexOf(sc::appearances, settings.appearance);
    s.reduceMotion = state.reduceMotion();
    s.reduceMotionSubtitle =
        settings.reduceMotion
            ? QCoreApplication::translate("SettingsScreen", "Nubo holds still and screens change without animation.")
            : QCoreApplication::translate("SettingsScreen",
                                          "Follows your desktop's animation setting until you change it.");
    return s;
}

} // namespace nubo
