#pragma once

#include "presentation/features/stats/statsloaded.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nubo {

/// The values one bar chart shows.
struct ChartValues {
    QString title;
    QStringList labels;
    QList<int> values;
    QStringList valueLabels;
    int goal = 0;
    bool operator==(const ChartValues &) const = default;
};

/// One cell of the month grid, ready to draw.
struct MonthCell {
    QString number;
    bool goalMet = false;
    bool upcoming = false;
    bool today = false;
    bool operator==(const MonthCell &) const = default;
};

/// Everything the statistics window shows, as display-ready values, for one
/// snapshot, the user's name and the water chart's range.
struct StatsScreen {
    enum class WaterRange { week, year };

    QString breaksToday;
    QString focusToday;
    QString streak;
    QString skipsToday;
    ChartValues week;
    QString monthTitle;
    std::vector<MonthCell> month;
    QString goalNote;

    bool waterVisible = false;
    double waterProgress = 0;
    QString waterPercent;
    QString waterAmount;
    QString waterStreak;
    QString waterCounts;
    QString waterLast;
    bool undoVisible = false;
    ChartValues waterChart;

    QString characterAnimation;
    QString message;

    [[nodiscard]] static StatsScreen of(const StatsLoaded &state, const std::optional<QString> &userName,
                                        WaterRange range);
    bool operator==(const StatsScreen &) const = default;
};

} // namespace nubo
