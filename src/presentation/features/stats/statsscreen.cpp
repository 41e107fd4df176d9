// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/stats/statsscreen.h"

#include <QCoreApplication>

#include "core/timeformat.h"
#include "core/waterformat.h"
#include "presentation/features/stats/statstexts.h"

#include <QLocale>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <cmath>

namespace nubo {

namespace {

// The character celebrates a week-long streak with its own animation.
constexpr int streakAnimationFrom = 7;

QString clockTime(const LocalDateTime &t)
{
    // The time since that day's midnight; for example 14:07:59 shows as "14:07", with seconds
    // dropped and both fields zero-padded.
    const auto sinceMidnight = t.timePoint() - std::chrono::floor<std::chrono::days>(t.timePoint());
    const std::chrono::hh_mm_ss hms{std::chrono::duration_cast<std::chrono::seconds>(sinceMidnight)};
    return QStringLiteral("%1:%2")
        .arg(int(hms.hours().count()), 2, 10, QLatin1Char('0'))
        .arg(int(hms.minutes().count()), 2, 10, QLatin1Char('0'));
}

// Collects the date member of each day in order; works for WeekDay and WaterDay alike.
template <typename Day>
std::vector<LocalDateTime> datesOf(const std::vector<Day> &days)
{
    std::vector<LocalDateTime> dates;
    dates.reserve(days.size());
    for (const auto &d : days)
        dates.push_back(d.date);
    return dates;
}

ChartValues waterChartOf(const WaterStats &water, StatsScreen::WaterRange range)
{
    ChartValues c;
    c.goal = water.goalMl;
    // The week range labels bars by weekday with "Today" last; the year range has one bar per
    // month showing its average.
    if (range == StatsScreen::WaterRange::week) {
        c.title = QCoreApplication::translate("StatsScreen", "Water this week");
        c.labels = weekLabels(datesOf(water.week));
        for (const auto &d : water.week)
            c.values << d.ml;
    } else {
        c.title = QCoreApplication::translate("StatsScreen", "Water this year");
        for (const auto &m : water.months) {
            // The clamp keeps the month number within 1 to 12 before asking the locale for its
            // short name.
            c.labels << QLocale().standaloneMonthName(std::clamp(m.month, 1, 12), QLocale::ShortFormat);
            c.values << m.averageMl;
        }
    }
    // Value labels are built after either branch, so both ranges show their amounts through
    // litresNumber.
    for (int v : c.values)
        c.valueLabels << litresNumber(v);
    return c;
}

} // namespace

// When the snapshot has no water section, every water field keeps its default and waterVisible
// stays false.
StatsScreen StatsScreen::of(const StatsLoaded &state, const std::optional<QString> &userName, WaterRange range)
{
    StatsScreen s;
    s.breaksToday = QString::number(state.today.breaksTaken);
    s.focusToday = formatFocusMinutes(state.today.focusMinutes);
    s.streak = streakLabel(state.streak);
    s.skipsToday = QString::number(state.today.skipsUsed);

    s.week.title = QCoreApplication::translate("StatsScreen", "Breaks this week");
    s.week.labels = weekLabels(datesOf(state.week));
    for (const auto &d : state.week) {
        s.week.values << d.breaks;
        s.week.valueLabels << QString::number(d.breaks);
    }
    s.week.goal = state.dailyGoal;

    s.monthTitle = QCoreApplication::translate("StatsScreen", "%1 streak").arg(state.monthName);
    s.month.reserve(state.month.size());
    for (const auto &d : state.month)
        s.month.push_back({QString::number(d.day), d.status == MonthDayStatus::goalMet,
                           d.status == MonthDayStatus::upcoming, d.isToday});
    s.goalNote =
        QCoreApplication::translate("StatsScreen", "Filled days hit the daily break goal (%1).").arg(state.dailyGoal);

    if (const auto &w = state.water) {
        s.waterVisible = true;
        // A goal of nothing is met by anything at all.
        const double share = w->goalMl > 0 ? double(w->todayMl) / w->goalMl : (w->todayMl > 0 ? 1.0 : 0.0);
        s.waterProgress = std::clamp(share, 0.0, 1.0);
        s.waterPercent = QCoreApplication::translate("StatsScreen", "%1%").arg(std::lround(s.waterProgress * 100));
        s.waterAmount =
            QCoreApplication::translate("StatsScreen", "%1 of %2").arg(groupMl(w->todayMl), formatMl(w->goalMl));
        s.waterStreak = QCoreApplication::translate("StatsScreen", "Hydration streak: %1").arg(streakLabel(w->streak));
        s.waterCounts =
            QCoreApplication::translate("StatsScreen", "%1 answered · %2 skipped").arg(w->answered).arg(w->skipped);
        if (w->lastEntry) {
            s.waterLast = QCoreApplication::translate("StatsScreen", "Last: %1 at %2")
                              .arg(formatMl(w->lastEntry->ml), clockTime(w->lastEntry->time));
            // Undo is offered only when today has a last drink.
            s.undoVisible = true;
        } else {
            s.waterLast = QCoreApplication::translate("StatsScreen", "Nothing logged yet today");
        }
        s.waterChart = waterChartOf(*w, range);
    }

    // A streak of 7 days or more plays "streak"; anything shorter plays "thumbsUp".
    s.characterAnimation = state.streak >= streakAnimationFrom ? QStringLiteral("streak") : QStringLiteral("thumbsUp");
    s.message = mascotMessage(state, userName);
    return s;
}

// MonthCell is not a gadget, so each cell becomes a map whose keys must match the names QML reads.
QVariantList StatsScreen::monthCells() const
{
    QVariantList cells;
    cells.reserve(qsizetype(month.size()));
    for (const auto &c : month)
        cells << QVariantMap{{QStringLiteral("number"), c.number},
                             {QStringLiteral("goalMet"), c.goalMet},
                             {QStringLiteral("upcoming"), c.upcoming},
                             {QStringLiteral("today"), c.today}};
    return cells;
}

} // namespace nubo
