// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/breakmode.h"
#include "core/stateholder.h"
#include "core/subscription.h"
#include "data/models/settings.h"

#include <QString>

#include <optional>

namespace nubo {

class MeetingService;
class SettingsRepository;
class StartupService;

/// What the settings screen shows: the settings and the screen's two flags.
struct SettingsLoaded {
    Settings settings;
    /// Breaks skipped in a row, read once when the screen opened.
    int skippedInARow = 0;
    /// The typed focus length is not a whole number from 1 to 240.
    bool customWorkInvalid = false;
    /// The last launch-at-login change was refused by the system.
    bool launchAtLoginFailed = false;
    /// What "Reduce motion" shows until the user chooses: the desktop's wish.
    bool desktopReducesMotion = false;

    /// The record's own choice, else the desktop's.
    [[nodiscard]] bool reduceMotion() const { return settings.reduceMotion.value_or(desktopReducesMotion); }

    /// The easier mode to offer after repeated skips, while not yet accepted or dismissed.
    [[nodiscard]] std::optional<BreakMode> modeSuggestion() const;
    bool operator==(const SettingsLoaded &) const = default;
};

/// The settings screen's controller: every change is saved through the
/// repository (which normalises and announces it), and announcements from
/// elsewhere are followed. Launch at login follows the system's own state.
class SettingsController : public StateHolder<SettingsLoaded> {
    Q_OBJECT
public:
    SettingsController(SettingsRepository &settings, StartupService &startup, MeetingService &meeting,
                       int skippedInARow, QObject *parent = nullptr, bool desktopReducesMotion = false);

    static constexpr int minWorkMinutes = 1;
    static constexpr int maxWorkMinutes = 240;
    static constexpr int minPresetMl = 50;
    static constexpr int maxPresetMl = 2000;

    void setWorkMinutes(int minutes);
    /// Saves a typed focus length when it is a whole number from 1 to 240. For
    /// the committed text (Enter, or leaving the field).
    void customWorkChanged(const QString &text);
    /// Only shows whether the text being typed is a length; saves nothing.
    void customWorkTyped(const QString &text);
    void setBreakMinutes(int minutes);
    void setHeadsUp(bool on);
    void setDailyBreakGoal(int count);
    void setBreakMode(BreakMode mode);
    void setSkipUnlockPercent(int percent);
    void setEmergencySkips(int count);
    void acceptModeSuggestion();
    void dismissModeSuggestion();
    /// Switching off the last enabled exercise does nothing.
    void setExerciseEnabled(const QString &id, bool on);
    void setWaterEnabled(bool on);
    void setWaterInterval(int minutes);
    void setWaterGoal(int ml);
    /// Only a position inside the list and an amount from 50 to 2000 ml.
    void setWaterPreset(int position, int ml);
    void setPauseWhenAway(bool on);
    void setHoldDuringCalls(bool on);
    /// Through the meeting service, which saves it itself.
    void setDoNotDisturb(bool on);
    void setIdleThreshold(int minutes);
    void setUserName(const QString &name);
    void setLaunchAtLogin(bool on);
    void setShowTimerInMenuBar(bool on);
    void setSounds(bool on);
    void setAppearance(Appearance appearance);
    /// The user's choice, kept from now on instead of the desktop's.
    void setReduceMotion(bool on);

protected:
    void aboutToClose() override;

private:
    void save(const SettingsPatch &patch);
    void apply(const Settings &settings);
    void syncLaunchAtLogin();
    void publishFlags(std::optional<bool> customWorkInvalid, std::optional<bool> launchAtLoginFailed);

    SettingsRepository &m_settings;
    StartupService &m_startup;
    MeetingService &m_meeting;
    Subscription m_subscription;
};

} // namespace nubo
