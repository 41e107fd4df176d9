// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/daypart.h"

namespace nubo {

DayPart dayPartOf(const LocalDateTime &time)
{
    // Whole hours since the day's start, rounded down, so 11:59 gives 11 and still counts as
    // morning.
    const auto hour = std::chrono::floor<std::chrono::hours>(time - time.startOfDay()).count();
    if (hour >= 5 && hour < 12)
        return DayPart::morning;
    if (hour >= 12 && hour < 17)
        return DayPart::afternoon;
    // Hours 17 to 23 and 0 to 4 both fall through to here.
    return DayPart::evening;
}

} // namespace nubo
