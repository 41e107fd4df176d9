// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/step_away/stepawayscreen.h"

#include <QCoreApplication>

namespace nubo {

// Builds every shown value from the controller state in one pass. `customEdited` only gates the
// error, so an untouched custom field never shows it.
StepAwayScreen StepAwayScreen::of(const StepAwayState &state, bool customEdited)
{
    const auto *input = std::get_if<StepAwayInput>(&state);
    // Once started the screen is leaving: it shows the defaults.
    const StepAwayInput in = input ? *input : StepAwayInput{};

    StepAwayScreen s;
    s.selected = int(in.selected);
    s.customSelected = in.selected == StepAwayChoice::custom;
    for (const StepAwayChoice choice : stepAwayTiles) {
        const auto preset = presetMinutes(choice);
        // The custom tile gets "Custom" because presetMinutes gives none for it. Its small label
        // shows the typed minutes instead, for example 45 gives "45 min" and 60 gives "1 hour".
        s.mainLabels << (preset ? minutesLabel(*preset) : QCoreApplication::translate("StepAway", "Custom"));
        if (choice != StepAwayChoice::custom)
            s.smallLabels << stepAwayLabel(choice);
        else
            s.smallLabels << (in.customMinutes ? minutesLabel(*in.customMinutes)
                                               : QCoreApplication::translate("StepAway", "Set minutes"));
    }
    s.customText = in.customMinutes ? QString::number(*in.customMinutes) : QString();
    s.startEnabled = input && input->duration().has_value();
    // The error needs all of these together: the user has typed, custom is selected, and the typed
    // text gave no valid minutes.
    s.customError = customEdited && input && input->selected == StepAwayChoice::custom && !input->customMinutes;
    s.customHint = s.customError ? QCoreApplication::translate("StepAway", "Enter 1 to 480")
                                 : QCoreApplication::translate("StepAway", "1 to 480");
    return s;
}

} // namespace nubo
