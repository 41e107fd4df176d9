// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/settings/settingscontroller.h"

#include "data/models/exercise.h"
#include "data/repositories/settingsrepository.h"
#include "presentation/log.h"
#include "services/meetingservice.h"
#include "services/startupservice.h"

#include <algorithm>

namespace nubo {

std::optional<BreakMode> SettingsLoaded::modeSuggestion() const
{
    if (settings.modeSuggestionHandled || skippedInARow < 3)
        return std::nullopt;
    switch (settings.breakMode) {
    case BreakMode::hard: return BreakMode::medium;
    case BreakMode::medium: return BreakMode::easy;
    case BreakMode::easy: break;
    }
    return std::nullopt;
}

// Initial state holds the loaded settings with both flags false. syncLaunchAtLogin then runs
// before any listener exists, so a system state that differs from the stored one is saved and
// published at once. From then on, each announced save replaces only the settings part of the
// state.
SettingsController::SettingsController(SettingsRepository &settings, StartupService &startup, MeetingService &meeting,
                                       int skippedInARow, QObject *parent, bool desktopReducesMotion)
    : StateHolder<SettingsLoaded>(SettingsLoaded{settings.load(), skippedInARow, false, false, desktopReducesMotion},
                                  parent),
      m_settings(settings), m_startup(startup), m_meeting(meeting)
{
    syncLaunchAtLogin();
    // Only `settings` is replaced; skippedInARow, both flags and the desktop's wish are kept, so a
    // change saved elsewhere does not clear an error the screen is showing.
    m_subscription = m_settings.changes().listen([this](const Settings &saved) {
        SettingsLoaded next = state();
        next.settings = saved;
        emitState(next);
    });
}

void SettingsController::aboutToClose()
{
    // Once closed, announcements from the repository no longer reach this state.
    m_subscription.cancel();
}

void SettingsController::apply(const Settings &settings)
{
    // On failure the reason is logged and the state is left as it was, so the screen keeps its
    // previous values and flags. On success the settings the repository returns are published, not
    // the argument.
    const auto saved = m_settings.save(settings);
    if (!saved) {
        qCWarning(lcPresentation).noquote()
            << QStringLiteral("SettingsController: cannot save settings: ") + saved.error().message;
        return;
    }
    // A successful save clears both flags.
    emitState(SettingsLoaded{saved.value(), state().skippedInARow, false, false, state().desktopReducesMotion});
}

void SettingsController::save(const SettingsPatch &patch)
{
    // The patch is laid over the current settings, so every field it leaves unnamed keeps its
    // present value.
    apply(state().settings.copyWith(patch));
}

// An empty optional leaves that flag as it is; a value overwrites it. Nothing is saved here.
void SettingsController::publishFlags(std::optional<bool> customWorkInvalid, std::optional<bool> launchAtLoginFailed)
{
    SettingsLoaded next = state();
    next.customWorkInvalid = customWorkInvalid.value_or(next.customWorkInvalid);
    next.launchAtLoginFailed = launchAtLoginFailed.value_or(next.launchAtLoginFailed);
    emitState(next);
}

void SettingsController::syncLaunchAtLogin()
{
    // The system's state wins over the stored one; an unreadable state changes nothing.
    const auto system = m_startup.isEnabled();
    // `!system` means the system's state could not be read. After close the stored value is also
    // left alone.
    if (isClosed() || !system || *system == state().settings.launchAtLogin)
        return;
    save({.launchAtLogin = *system});
}

void SettingsController::setWorkMinutes(int minutes)
{
    save({.workMinutes = minutes});
}

namespace {

// Empty text: nothing; a length from 1 to 240: it; anything else: 0.
std::optional<int> typedMinutes(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int minutes = trimmed.toInt(&ok, 10);
    // toInt takes a leading sign; only plain digits are a whole number here.
    const bool digits = std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); });
    // Examples: " 30 " gives 30; "" gives nothing; "0", "241", "abc" and "+30" give 0, because
    // "+30" parses but fails the digit check.
    return ok && digits && minutes >= SettingsController::minWorkMinutes
                   && minutes <= SettingsController::maxWorkMinutes
               ? minutes
               : 0;
}

} // namespace

void SettingsController::customWorkChanged(const QString &text)
{
    // Valid text is saved, and apply clears the flag. Empty text sets the flag to false, so
    // nothing is saved and no error is shown. Any other text sets it to true.
    const auto minutes = typedMinutes(text);
    if (minutes && *minutes > 0)
        setWorkMinutes(*minutes);
    else
        publishFlags(minutes.has_value(), std::nullopt);
}

void SettingsController::customWorkTyped(const QString &text)
{
    const auto minutes = typedMinutes(text);
    // The flag is set only for non-empty text that is not a length, so clearing the field removes
    // the error while typing.
    publishFlags(minutes && *minutes == 0, std::nullopt);
}

void SettingsController::setBreakMinutes(int minutes)
{
    save({.breakMinutes = minutes});
}

void SettingsController::setHeadsUp(bool on)
{
    save({.headsUpEnabled = on});
}

void SettingsController::setDailyBreakGoal(int count)
{
    save({.dailyBreakGoal = count});
}

void SettingsController::setBreakMode(BreakMode mode)
{
    save({.breakMode = mode});
}

void SettingsController::setSkipUnlockPercent(int percent)
{
    save({.skipUnlockPercent = percent});
}

void SettingsController::setEmergencySkips(int count)
{
    save({.emergencySkipsPerDay = count});
}

void SettingsController::acceptModeSuggestion()
{
    // Does nothing unless a suggestion is showing. One patch switches the mode and marks the
    // suggestion handled, so it cannot reappear.
    if (const auto suggested = state().modeSuggestion())
        save({.breakMode = *suggested, .modeSuggestionHandled = true});
}

void SettingsController::dismissModeSuggestion()
{
    const Settings &s = state().settings;
    // These are the same conditions under which modeSuggestion offers nothing (`<= 2` is the same
    // as `< 3`). When no suggestion is showing, nothing is saved.
    if (s.modeSuggestionHandled || state().skippedInARow <= 2 || s.breakMode == BreakMode::easy)
        return;
    save({.modeSuggestionHandled = true});
}

void SettingsController::setExerciseEnabled(const QString &id, bool on)
{
    // This works on a copy of the set. Erasing an id that is not in the set changes nothing, but
    // the set is still saved.
    std::set<QString> disabled = state().settings.disabledExerciseIds;
    if (on) {
        disabled.erase(id);
    } else {
        const auto &catalogue = exerciseCatalogue();
        // Example: the catalogue holds a, b and c, with b and c disabled. Switching a off finds no
        // other enabled exercise, so the call returns without saving.
        const bool otherStaysOn = std::any_of(catalogue.begin(), catalogue.end(), [&](const Exercise &e) {
            return e.id != id && !disabled.contains(e.id);
        });
        if (!otherStaysOn)
            return;
        disabled.insert(id);
    }
    save({.disabledExerciseIds = disabled});
}

void SettingsController::setWaterEnabled(bool on)
{
    save({.waterEnabled = on});
}

void SettingsController::setWaterInterval(int minutes)
{
    save({.waterIntervalMinutes = minutes});
}

void SettingsController::setWaterGoal(int ml)
{
    save({.waterGoalMl = ml});
}

void SettingsController::setWaterPreset(int position, int ml)
{
    std::vector<int> presets = state().settings.waterPresetsMl;
    // A position outside the list or an amount outside 50..2000 is ignored silently; the list
    // never grows or shrinks here.
    if (position < 0 || position >= int(presets.size()) || ml < minPresetMl || ml > maxPresetMl)
        return;
    presets[std::size_t(position)] = ml;
    save({.waterPresetsMl = presets});
}

void SettingsController::setPauseWhenAway(bool on)
{
    save({.pauseWhenAway = on});
}

void SettingsController::setHoldDuringCalls(bool on)
{
    save({.holdDuringCalls = on});
}

void SettingsController::setDoNotDisturb(bool on)
{
    // The meeting service saves it when it differs; its announcement brings it here.
    m_meeting.setDoNotDisturb(on);
}

void SettingsController::setIdleThreshold(int minutes)
{
    save({.idleThresholdMinutes = minutes});
}

void SettingsController::setUserName(const QString &name)
{
    save({.userName = name});
}

void SettingsController::setLaunchAtLogin(bool on)
{
    // The system is asked first. If the controller closed meanwhile, nothing is published. A
    // refusal leaves the stored value untouched and raises the flag that the screen shows as its
    // subtitle.
    const bool accepted = m_startup.setEnabled(on);
    if (isClosed())
        return;
    if (accepted)
        save({.launchAtLogin = on});
    else
        publishFlags(std::nullopt, true);
}

void SettingsController::setShowTimerInMenuBar(bool on)
{
    save({.showTimerInMenuBar = on});
}

void SettingsController::setSounds(bool on)
{
    save({.soundsEnabled = on});
}

void SettingsController::setAppearance(Appearance appearance)
{
    save({.appearance = appearance});
}

void SettingsController::setReduceMotion(bool on)
{
    save({.reduceMotion = on});
}

} // namespace nubo
