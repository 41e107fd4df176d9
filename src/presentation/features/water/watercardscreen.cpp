#include "presentation/features/water/watercardscreen.h"

#include "core/waterformat.h"

namespace nubo {

WaterCardScreen WaterCardScreen::of(const WaterCardState &state, const QString &greeting, bool otherOpen,
                                    const QString &typedText)
{
    WaterCardScreen s;
    s.greeting = greeting;
    s.todayText = groupMl(state.todayMl) + QStringLiteral(" of ") + formatMl(state.goalMl) + QStringLiteral(" today");
    for (const int ml : state.presetsMl)
        s.presetLabels << formatMl(ml);
    s.otherOpen = otherOpen;
    s.typedText = typedText;
    s.addEnabled = parseTypedMl(typedText).has_value();
    return s;
}

} // namespace nubo
