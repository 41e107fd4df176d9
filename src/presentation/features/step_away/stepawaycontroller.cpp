// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/step_away/stepawaycontroller.h"

#include <QCoreApplication>

#include "core/stepawayinput.h"
#include "services/timerengine.h"

namespace nubo {

// Custom has no preset, so it yields nothing and the duration falls back to the typed minutes.
std::optional<int> presetMinutes(StepAwayChoice choice)
{
    switch (choice) {
    case StepAwayChoice::coffee: return 10;
    case StepAwayChoice::lunch: return 30;
    case StepAwayChoice::walk: return 60;
    case StepAwayChoice::custom: break;
    }
    return std::nullopt;
}

QString stepAwayLabel(StepAwayChoice choice)
{
    switch (choice) {
    case StepAwayChoice::coffee: return QCoreApplication::translate("StepAway", "Coffee");
    case StepAwayChoice::lunch: return QCoreApplication::translate("StepAway", "Lunch");
    case StepAwayChoice::walk: return QCoreApplication::translate("StepAway", "Walk or errands");
    case StepAwayChoice::custom: return QCoreApplication::translate("StepAway", "Custom");
    }
    return {};
}

QString minutesLabel(int minutes)
{
    // Exactly 60 reads "1 hour"; any other value, for example 10, reads "10 min".
    return minutes == 60 ? QCoreApplication::translate("StepAway", "1 hour")
                         : QCoreApplication::translate("StepAway", "%1 min").arg(minutes);
}

std::optional<Duration> StepAwayInput::duration() const
{
    // A preset wins over typed minutes: Coffee with 45 typed gives 10 minutes. Custom with text
    // that did not parse gives no duration, and start then does nothing.
    const auto minutes = presetMinutes(selected) ? presetMinutes(selected) : customMinutes;
    if (!minutes)
        return std::nullopt;
    return std::chrono::minutes(*minutes);
}

// Starts in the input state with its defaults.
StepAwayController::StepAwayController(TimerEngine &engine, QObject *parent)
    : StateHolder<StepAwayState>(StepAwayInput{}, parent), m_engine(engine)
{
}

void StepAwayController::select(StepAwayChoice choice)
{
    // select and customChanged act only while the input state is shown; after start they are
    // ignored.
    if (const auto *input = std::get_if<StepAwayInput>(&state())) {
        StepAwayInput next = *input;
        next.selected = choice;
        emitState(next);
    }
}

void StepAwayController::customChanged(const QString &text)
{
    if (const auto *input = std::get_if<StepAwayInput>(&state())) {
        StepAwayInput next = *input;
        // The parsed text is stored even while a preset is selected, so switching back to Custom
        // brings it back.
        next.customMinutes = parseStepAwayMinutes(text);
        emitState(next);
    }
}

void StepAwayController::start()
{
    const auto *input = std::get_if<StepAwayInput>(&state());
    if (!input)
        return;
    const auto duration = input->duration();
    if (!duration)
        return;
    // The engine is told first, then the state switches to started; without a duration neither
    // step happens.
    m_engine.stepAway(*duration);
    emitState(StepAwayStarted{});
}

} // namespace nubo
