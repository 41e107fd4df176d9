// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/breakmode.h"
#include "core/stateholder.h"

#include <QString>

#include <variant>

namespace nubo {

class SettingsRepository;
class StartupService;
class TimerEngine;

/// The answers of the first-run walk-through so far and the step shown.
struct OnboardingInput {
    int workMinutes = 50;
    BreakMode mode = BreakMode::medium;
    int step = 0;
    bool headsUp = true;
    bool launchAtLogin = false;
    bool launchAtLoginFailed = false;
    bool waterEnabled = false;
    int waterIntervalMinutes = 30;
    int waterGoalMl = 2000;
    QString name;
    bool pauseWhenAway = true;
    bool holdDuringCalls = true;

    [[nodiscard]] QString trimmedName() const { return name.trimmed(); }
    /// Only the name step holds the user back, until a name is typed.
    [[nodiscard]] bool canContinue() const { return step != 1 || !trimmedName().isEmpty(); }
    bool operator==(const OnboardingInput &) const = default;
};

/// The answers have been saved.
struct OnboardingFinished {
    bool operator==(const OnboardingFinished &) const = default;
};

using OnboardingState = std::variant<OnboardingInput, OnboardingFinished>;

/// The walk-through's answers live here until finish() saves them all at once;
/// only launch at login reaches the system straight away.
class OnboardingController : public StateHolder<OnboardingState> {
    Q_OBJECT
public:
    OnboardingController(TimerEngine &engine, SettingsRepository &settings, StartupService &startup,
                         QObject *parent = nullptr);

    static constexpr int lastStep = 4;

    void next();
    void back();
    /// Any step from 0 to 4; others are brought into that range.
    void goToStep(int step);
    /// Keeps the first 30 user-perceived characters.
    void nameChanged(const QString &text);
    void workMinutesChanged(int minutes);
    void modeChanged(BreakMode mode);
    void waterEnabledChanged(bool on);
    void waterIntervalChanged(int minutes);
    void waterGoalChanged(int ml);
    void pauseWhenAwayChanged(bool on);
    void holdDuringCallsChanged(bool on);
    void headsUpChanged(bool on);
    /// Asks the system at once; a refusal keeps the old answer and says so.
    void launchAtLoginChanged(bool on);
    /// Saves every answer with onboarding done, then starts the timer.
    void finish();

private:
    template <typename F>
    void update(F &&change);

    TimerEngine &m_engine;
    SettingsRepository &m_settings;
    StartupService &m_startup;
};

} // namespace nubo
