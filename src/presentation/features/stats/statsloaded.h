// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/localdatetime.h"
#include "data/models/dailystats.h"
#include "data/models/waterentry.h"

#include <QString>

#include <optional>
#include <vector>

namespace nubo {

/// One day of the week chart.
struct WeekDay {
    LocalDateTime date; // the day's midnight
    int breaks = 0;
    bool operator==(const WeekDay &) const = default;
};

enum class MonthDayStatus { goalMet, missed, upcoming };

/// One cell of the month grid.
struct MonthDay {
    int day = 1;
    MonthDayStatus status = MonthDayStatus::upcoming;
    bool isToday = false;
    bool operator==(const MonthDay &) const = default;
};

/// One day of the water week chart.
struct WaterDay {
    LocalDateTime date; // the day's midnight
    int ml = 0;
    bool operator==(const WaterDay &) const = default;
};

/// One month of the water year chart: the average over its counted days.
struct WaterMonth {
    int month = 1;
    int averageMl = 0;
    bool operator==(const WaterMonth &) const = default;
};

/// The water log as the statistics show it.
struct WaterStats {
    int todayMl = 0;
    int goalMl = 0;
    int answered = 0;
    int skipped = 0;
    int streak = 0;
    std::optional<WaterEntry> lastEntry;
    std::vector<WaterDay> week;
    std::vector<WaterMonth> months;

    // Drinks have no equality of their own; here the same time and amount is the
    // same last drink, so an unchanged log does not republish the screen.
    bool operator==(const WaterStats &other) const;
};

/// One snapshot of everything the statistics window shows.
struct StatsLoaded {
    DailyStats today;
    int streak = 0;
    std::vector<WeekDay> week;
    std::vector<MonthDay> month;
    QString monthName;
    int dailyGoal = 0;
    /// None when water reminders are off and no water was logged in the week.
    std::optional<WaterStats> water;
    bool operator==(const StatsLoaded &) const = default;
};

/// "January" to "December"; empty outside 1..12.
[[nodiscard]] QString monthName(int month);

} // namespace nubo
