// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/stats/statscontroller.h"

#include "data/repositories/settingsrepository.h"
#include "data/repositories/statsrepository.h"
#include "data/repositories/waterrepository.h"
#include "presentation/log.h"
#include "services/timerengine.h"

namespace nubo {

namespace {

using std::chrono::days;

// Reads with a fallback: a record that does not parse counts as empty, and the
// first error is kept for the log.
struct Reader {
    // Null means errors are not collected; otherwise only the first failure's message is kept,
    // because later failures find the string already non-empty.
    QString *error;

    template <typename T>
    T operator()(const Result<T> &result, T fallback)
    {
        // On success returns the stored value; on failure returns the caller's fallback, so for
        // example a day whose water total cannot be read counts as 0 ml.
        if (result)
            return result.value();
        if (error && error->isEmpty())
            *error = result.error().message;
        return fallback;
    }
};

// Midnight at the start of that calendar day.
LocalDateTime dayOf(const std::chrono::year_month_day &ymd)
{
    return LocalDateTime(LocalDateTime::TimePoint(std::chrono::local_days(ymd)));
}

unsigned lastDayOf(std::chrono::year year, std::chrono::month month)
{
    // The length of the month, for example 29 for February 2024 and 30 for April.
    return unsigned(std::chrono::year_month_day_last(year, std::chrono::month_day_last(month)).day());
}

// The nearest whole number, halves away from zero, in integers.
int roundedAverage(qint64 sum, qint64 count)
{
    if (count <= 0)
        return 0;
    // Rounds the magnitude by adding half the count before integer division, then restores the
    // sign, so halves go away from zero: sum 5 and count 2 give (10 + 2) / 4 = 3, and sum -5 gives
    // -3. A count of zero or less returns 0 so nothing is divided by zero.
    const qint64 magnitude = ((sum < 0 ? -sum : sum) * 2 + count) / (count * 2);
    return int(sum < 0 ? -magnitude : magnitude);
}

std::optional<WaterStats> waterStats(const WaterRepository &water, const Settings &settings, const LocalDateTime &today,
                                     Reader &read)
{
    WaterStats w;
    w.week.reserve(7);
    bool any = false;
    // Oldest day first: i = 6 is six days ago and the last entry is today, which the todayMl line
    // below relies on.
    for (int i = 6; i >= 0; --i) {
        const LocalDateTime date = today - days(i);
        const int ml = read(water.totalFor(date), 0);
        any = any || ml != 0;
        w.week.push_back({date, ml});
    }
    // The water section is left out only when reminders are off and the whole week reads as zero.
    if (!settings.waterEnabled && !any)
        return std::nullopt;

    const auto ymd = today.date();
    const unsigned todayMonth = unsigned(ymd.month());
    w.months.reserve(12);
    for (unsigned m = 1; m <= 12; ++m) {
        const std::chrono::month month{m};
        // Months before the current one count all their days, the current month counts up to
        // today, and later months count none, which gives an average of 0. On 15 March: January
        // 31, February 28 or 29, March 15, April to December 0.
        const unsigned counted = m < todayMonth    ? lastDayOf(ymd.year(), month)
                                 : m == todayMonth ? unsigned(ymd.day())
                                                   : 0;
        qint64 sum = 0;
        for (unsigned d = 1; d <= counted; ++d)
            sum += read(water.totalFor(dayOf(ymd.year() / month / std::chrono::day{d})), 0);
        w.months.push_back({int(m), roundedAverage(sum, counted)});
    }

    const auto entries = read(water.entriesFor(today), std::vector<WaterEntry>());
    w.todayMl = w.week.back().ml;
    w.goalMl = settings.waterGoalMl;
    w.answered = int(entries.size());
    if (!entries.empty())
        w.lastEntry = entries.back();
    w.skipped = water.skippedOn(today);
    // The streak is measured against the goal currently set.
    w.streak = read(water.currentStreak(w.goalMl), 0);
    return w;
}

} // namespace

StatsController::StatsController(TimerEngine &engine, SettingsRepository &settings, StatsRepository &stats,
                                 WaterRepository &water, Clock clock, QObject *parent)
    : StateHolder<StatsLoaded>(StatsLoaded{}, parent), m_settings(settings), m_stats(stats), m_water(water),
      m_clock(std::move(clock))
{
    // The first snapshot is computed before any subscription can fire.
    refresh();
    // Timer states pass through onTimer's throttle; water and settings changes refresh at once.
    m_engineSubscription = engine.states().listen([this](const TimerState &state) { onTimer(state); });
    m_waterSubscription = water.changes().listen([this](const WaterChange &) { refresh(); });
    m_settingsSubscription = settings.changes().listen([this](const Settings &) { refresh(); });
}

void StatsController::aboutToClose()
{
    // Cancelling stops all three callbacks after close; refresh also returns early once closed.
    m_engineSubscription.cancel();
    m_waterSubscription.cancel();
    m_settingsSubscription.cancel();
}

void StatsController::refresh()
{
    if (isClosed())
        return;
    // The stamp is taken before computing and is what onTimer compares against to throttle.
    m_lastRefresh = m_clock();
    QString error;
    StatsLoaded next = compute(m_stats, m_water, m_settings.load(), m_lastRefresh, &error);
    // Only the first read error of this refresh is logged, as one warning.
    if (!error.isEmpty())
        qCWarning(lcPresentation).noquote() << QStringLiteral("StatsController: %1").arg(error);
    emitState(std::move(next));
}

void StatsController::onTimer(const TimerState &state)
{
    // The variant's alternative index serves as the phase. On the first call m_lastKind is empty,
    // so it never matches and the refresh always runs.
    const std::size_t kind = state.index();
    const bool sameKind = m_lastKind == kind;
    m_lastKind = kind;
    // With refreshEvery at 30 seconds, a tick 10 seconds after the last refresh in the same phase
    // is dropped.
    if (sameKind && m_clock() - m_lastRefresh < refreshEvery)
        return;
    refresh();
}

void StatsController::undoLastWater()
{
    if (isClosed())
        return;
    // Does not refresh on success; the water log's change notice triggers the refresh.
    if (const auto undone = m_water.undoLast(m_clock()); !undone)
        qCWarning(lcPresentation).noquote()
            << QStringLiteral("StatsController: undo failed: %1").arg(undone.error().message);
}

StatsLoaded StatsController::compute(const StatsRepository &stats, const WaterRepository &water,
                                     const Settings &settings, const LocalDateTime &now, QString *error)
{
    Reader read{error};
    // Every date below is derived from today's midnight.
    const LocalDateTime today = now.startOfDay();
    StatsLoaded s;
    s.dailyGoal = settings.dailyBreakGoal;

    s.week.reserve(7);
    for (int i = 6; i >= 0; --i) {
        const LocalDateTime date = today - days(i);
        s.week.push_back({date, read(stats.getDailyStats(date), DailyStats{}).breaksTaken});
    }

    const auto ymd = today.date();
    const unsigned todayDay = unsigned(ymd.day());
    const unsigned last = lastDayOf(ymd.year(), ymd.month());
    s.month.reserve(last);
    for (unsigned d = 1; d <= last; ++d) {
        // Days after today stay upcoming; days up to and including today are read.
        MonthDay cell{int(d), MonthDayStatus::upcoming, d == todayDay};
        if (d <= todayDay) {
            const LocalDateTime date = dayOf(ymd.year() / ymd.month() / std::chrono::day{d});
            const int breaks = read(stats.getDailyStats(date), DailyStats{}).breaksTaken;
            // With a daily goal of 0, every read day counts as goal met, since breaks are never
            // below 0.
            cell.status = breaks >= s.dailyGoal ? MonthDayStatus::goalMet : MonthDayStatus::missed;
        }
        s.month.push_back(cell);
    }

    s.today = read(stats.getDailyStats(today), DailyStats{});
    s.streak = read(stats.currentStreak(), 0);
    s.monthName = monthName(int(unsigned(ymd.month())));
    // The water section shares this Reader, so the first error across both sections is the one
    // reported.
    s.water = waterStats(water, settings, today, read);
    return s;
}

} // namespace nubo
