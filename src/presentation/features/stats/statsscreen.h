// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/features/stats/statsloaded.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace nubo {

/// The values one bar chart shows.
struct ChartValues {
    // A value type with constant properties: QML receives a copy, and a change replaces the whole
    // value.
    Q_GADGET
    QML_VALUE_TYPE(chartValues)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QStringList labels MEMBER labels CONSTANT)
    Q_PROPERTY(QList<int> values MEMBER values CONSTANT)
    Q_PROPERTY(QStringList valueLabels MEMBER valueLabels CONSTANT)
    Q_PROPERTY(int goal MEMBER goal CONSTANT)
public:
    QString title;
    QStringList labels;
    // Parallel to labels and valueLabels: one entry per bar at the same index.
    QList<int> values;
    QStringList valueLabels;
    // Uses the same unit as values: breaks for the week chart, millilitres for the water chart.
    int goal = 0;
    bool operator==(const ChartValues &) const = default;
};

/// One cell of the month grid, ready to draw.
struct MonthCell {
    // The day of the month as text.
    QString number;
    bool goalMet = false;
    // Set for days after today; such days are never goalMet.
    bool upcoming = false;
    bool today = false;
    bool operator==(const MonthCell &) const = default;
};

/// Everything the statistics window shows, as display-ready values, for one
/// snapshot, the user's name and the water chart's range; QML reads it as the
/// view model's `screen`.
struct StatsScreen {
    Q_GADGET
    QML_VALUE_TYPE(statsScreen)
    Q_PROPERTY(QString breaksToday MEMBER breaksToday CONSTANT)
    Q_PROPERTY(QString focusToday MEMBER focusToday CONSTANT)
    Q_PROPERTY(QString streak MEMBER streak CONSTANT)
    Q_PROPERTY(QString skipsToday MEMBER skipsToday CONSTANT)
    Q_PROPERTY(nubo::ChartValues week MEMBER week CONSTANT)
    Q_PROPERTY(QString monthTitle MEMBER monthTitle CONSTANT)
    Q_PROPERTY(QString goalNote MEMBER goalNote CONSTANT)
    Q_PROPERTY(bool waterVisible MEMBER waterVisible CONSTANT)
    Q_PROPERTY(double waterProgress MEMBER waterProgress CONSTANT)
    Q_PROPERTY(QString waterPercent MEMBER waterPercent CONSTANT)
    Q_PROPERTY(QString waterAmount MEMBER waterAmount CONSTANT)
    Q_PROPERTY(QString waterStreak MEMBER waterStreak CONSTANT)
    Q_PROPERTY(QString waterCounts MEMBER waterCounts CONSTANT)
    Q_PROPERTY(QString waterLast MEMBER waterLast CONSTANT)
    Q_PROPERTY(bool undoVisible MEMBER undoVisible CONSTANT)
    Q_PROPERTY(nubo::ChartValues waterChart MEMBER waterChart CONSTANT)
    Q_PROPERTY(QString characterAnimation MEMBER characterAnimation CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(int ringSize MEMBER ringSize CONSTANT)
    Q_PROPERTY(int characterSize MEMBER characterSize CONSTANT)
    /// One map per day: number (text), goalMet, upcoming, today.
    Q_PROPERTY(QVariantList monthCells READ monthCells CONSTANT)
public:
    // StatsViewModel starts on week.
    enum class WaterRange { week, year };

    QString breaksToday;
    QString focusToday;
    QString streak;
    QString skipsToday;
    ChartValues week;
    QString monthTitle;
    // One cell per day of the current month, starting from day 1.
    std::vector<MonthCell> month;
    QString goalNote;

    // False when the snapshot has no water section; the water fields then stay empty.
    bool waterVisible = false;
    // The fraction of the goal drunk today, clamped to 0 to 1.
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
    // Fixed sizes that of() never changes.
    int ringSize = 96;
    int characterSize = 64;

    [[nodiscard]] QVariantList monthCells() const;

    [[nodiscard]] static StatsScreen of(const StatsLoaded &state, const std::optional<QString> &userName,
                                        WaterRange range);
    // StatsViewModel::update compares the whole screen with this, including the month cells, to
    // skip unchanged updates.
    bool operator==(const StatsScreen &) const = default;
};

} // namespace nubo
