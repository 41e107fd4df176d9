// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/water/watercardscreen.h"

#include <QCoreApplication>

#include "core/waterformat.h"

namespace nubo {

// addEnabled uses the same parseTypedMl as addTyped(), so an enabled Add button always means a
// typed amount that will be logged. The labels come one per preset, in the state's order.
WaterCardScreen WaterCardScreen::of(const WaterCardState &state, const QString &greeting, bool otherOpen,
                                    const QString &typedText)
{
    WaterCardScreen s;
    s.greeting = greeting;
    s.todayText = QCoreApplication::translate("WaterCardScreen", "%1 of %2 today")
                      .arg(groupMl(state.todayMl), formatMl(state.goalMl));
    for (const int ml : state.presetsMl)
        s.presetLabels << formatMl(ml);
    s.otherOpen = otherOpen;
    s.typedText = typedText;
    s.addEnabled = parseTypedMl(typedText).has_value();
    return s;
}

} // namespace nubo
