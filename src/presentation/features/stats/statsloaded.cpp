// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/stats/statsloaded.h"

#include <QLocale>

#include <array>

namespace nubo {

bool WaterStats::operator==(const WaterStats &other) const
{
    // Two empty last drinks match; when both are present only time and amount are compared.
    const bool sameLast =
        lastEntry.has_value() == other.lastEntry.has_value()
        && (!lastEntry || (lastEntry->time == other.lastEntry->time && lastEntry->ml == other.lastEntry->ml));
    return sameLast && todayMl == other.todayMl && goalMl == other.goalMl && answered == other.answered
           && skipped == other.skipped && streak == other.streak && week == other.week && months == other.months;
}

QString monthName(int month)
{
    if (month < 1 || month > 12)
        return {};
    // Uses the default locale's standalone form, so the name follows the application's language.
    return QLocale().standaloneMonthName(month, QLocale::LongFormat);
}

} // namespace nubo
