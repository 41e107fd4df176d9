// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/onboarding/onboardingcontroller.h"

#include "data/repositories/settingsrepository.h"
#include "presentation/log.h"
#include "services/startupservice.h"
#include "services/timerengine.h"

#include <algorithm>

namespace nubo {

namespace {

// Seeds the answers from the stored settings, so a second run of the walk-through starts from what
// was saved; step keeps its default of 0.
OnboardingInput initialInput(const Settings &s, StartupService &startup)
{
    OnboardingInput input;
    input.workMinutes = s.workMinutes;
    input.mode = s.breakMode;
    input.headsUp = s.headsUpEnabled;
    // Water starts off whatever was stored: the user opts in here. Launch at login
    // shows what the system does now (an earlier run may have allowed it already).
    input.waterEnabled = false;
    // A system that gives no answer about launch at login counts as off.
    input.launchAtLogin = startup.isEnabled().value_or(false);
    input.waterIntervalMinutes = s.waterIntervalMinutes;
    input.waterGoalMl = s.waterGoalMl;
    input.name = s.userName;
    input.pauseWhenAway = s.pauseWhenAway;
    input.holdDuringCalls = s.holdDuringCalls;
    return input;
}

} // namespace

OnboardingController::OnboardingController(TimerEngine &engine, SettingsRepository &settings, StartupService &startup,
                                           QObject *parent)
    : StateHolder<OnboardingState>(initialInput(settings.load(), startup), parent), m_engine(engine),
      m_settings(settings), m_startup(startup)
{
}

// Applies change to a copy of the current answers and emits the copy; once the state is
// OnboardingFinished, every change is ignored.
template <typename F>
void OnboardingController::update(F &&change)
{
    const auto *input = std::get_if<OnboardingInput>(&state());
    if (!input)
        return;
    OnboardingInput next = *input;
    change(next);
    emitState(next);
}

void OnboardingController::next()
{
    update([](OnboardingInput &s) {
        // Moves at most one step and never past lastStep; on step 1 it waits until the name is not
        // blank.
        if (s.step != lastStep && s.canContinue())
            ++s.step;
    });
}

void OnboardingController::back()
{
    update([](OnboardingInput &s) {
        if (s.step != 0)
            --s.step;
    });
}

void OnboardingController::goToStep(int step)
{
    // Example: goToStep(7) shows step 4 and goToStep(-2) shows step 0; unlike next(), a blank name
    // does not stop it, so the last step can be reached without a name.
    update([step](OnboardingInput &s) { s.step = std::clamp(step, 0, lastStep); });
}

void OnboardingController::nameChanged(const QString &text)
{
    update([&text](OnboardingInput &s) {
        s.name = SettingsRepository::firstCharacters(text, SettingsRepository::maxUserNameLength);
    });
}

void OnboardingController::workMinutesChanged(int minutes)
{
    update([minutes](OnboardingInput &s) { s.workMinutes = minutes; });
}

void OnboardingController::modeChanged(BreakMode mode)
{
    update([mode](OnboardingInput &s) { s.mode = mode; });
}

void OnboardingController::waterEnabledChanged(bool on)
{
    update([on](OnboardingInput &s) { s.waterEnabled = on; });
}

void OnboardingController::waterIntervalChanged(int minutes)
{
    update([minutes](OnboardingInput &s) { s.waterIntervalMinutes = minutes; });
}

void OnboardingController::waterGoalChanged(int ml)
{
    update([ml](OnboardingInput &s) { s.waterGoalMl = ml; });
}

void OnboardingController::pauseWhenAwayChanged(bool on)
{
    update([on](OnboardingInput &s) { s.pauseWhenAway = on; });
}

void OnboardingController::holdDuringCallsChanged(bool on)
{
    update([on](OnboardingInput &s) { s.holdDuringCalls = on; });
}

void OnboardingController::headsUpChanged(bool on)
{
    update([on](OnboardingInput &s) { s.headsUp = on; });
}

void OnboardingController::launchAtLoginChanged(bool on)
{
    const auto *before = std::get_if<OnboardingInput>(&state());
    if (!before)
        return;
    // The answers are copied before asking the system; if the state has left OnboardingInput by
    // the time setEnabled returns, that copy is what the result is applied to.
    const OnboardingInput earlier = *before;
    const bool accepted = m_startup.setEnabled(on);
    if (isClosed())
        return;
    // The state is read again after setEnabled, so an answer changed during the call is kept
    // rather than overwritten by the copy.
    const auto *now = std::get_if<OnboardingInput>(&state());
    OnboardingInput next = now ? *now : earlier;
    if (accepted) {
        next.launchAtLogin = on;
        next.launchAtLoginFailed = false;
    } else {
        // A refusal leaves launchAtLogin as it was and only sets the flag that the screen turns
        // into its failure line; a later accepted answer clears it.
        next.launchAtLoginFailed = true;
    }
    emitState(next);
}

void OnboardingController::finish()
{
    const auto *input = std::get_if<OnboardingInput>(&state());
    // Finishing needs a non-blank name, because goToStep can open the last step without one.
    if (!input || input->trimmedName().isEmpty())
        return;
    // Starts from the stored settings so fields the walk-through does not ask about keep their
    // values; the name is saved trimmed.
    const Settings answers = m_settings.load().copyWith({
        .workMinutes = input->workMinutes,
        .breakMode = input->mode,
        .headsUpEnabled = input->headsUp,
        .pauseWhenAway = input->pauseWhenAway,
        .holdDuringCalls = input->holdDuringCalls,
        .launchAtLogin = input->launchAtLogin,
        .onboardingDone = true,
        .waterEnabled = input->waterEnabled,
        .waterIntervalMinutes = input->waterIntervalMinutes,
        .waterGoalMl = input->waterGoalMl,
        .userName = input->trimmedName(),
    });
    if (const auto saved = m_settings.save(answers); !saved) {
        // Stay on the last step: the user can try again, and nothing is half done.
        qCWarning(lcPresentation).noquote()
            << QStringLiteral("OnboardingController: cannot save the answers: ") + saved.error().message;
        return;
    }
    // Reached only after a successful save; if the controller was closed meanwhile, the timer is
    // not started and no state is emitted.
    if (isClosed())
        return;
    // The timer is started before OnboardingFinished is emitted.
    m_engine.start();
    emitState(OnboardingFinished{});
}

} // namespace nubo
