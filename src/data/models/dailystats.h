// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/result.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace nubo {

/// One more on a counter, staying at the largest int instead of wrapping.
[[nodiscard]] constexpr int plusOne(int count)
{
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

/// One calendar day's counters, stored under the day key.
struct DailyStats {
    int breaksTaken = 0;
    int focusMinutes = 0;
    int skipsUsed = 0;
    int emergencySkipsUsed = 0;
    /// Days in the break streak as of this day; set at the day's first completed break.
    int streak = 0;

    bool operator==(const DailyStats &) const = default;

    [[nodiscard]] DailyStats withBreaksTaken(int v) const
    {
        auto c = *this;
        c.breaksTaken = v;
        return c;
    }
    [[nodiscard]] DailyStats withFocusMinutes(int v) const
    {
        auto c = *this;
        c.focusMinutes = v;
        return c;
    }
    [[nodiscard]] DailyStats withSkipsUsed(int v) const
    {
        auto c = *this;
        c.skipsUsed = v;
        return c;
    }
    [[nodiscard]] DailyStats withEmergencySkipsUsed(int v) const
    {
        auto c = *this;
        c.emergencySkipsUsed = v;
        return c;
    }
    [[nodiscard]] DailyStats withStreak(int v) const
    {
        auto c = *this;
        c.streak = v;
        return c;
    }

    /// The stored object, keys in their fixed order.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    /// Missing or null keys read as 0; a key of another type is an error.
    static Result<DailyStats> fromJson(const nlohmann::ordered_json &json);
};

} // namespace nubo
