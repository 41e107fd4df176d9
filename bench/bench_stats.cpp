// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics window recomputes its whole snapshot on every refresh: measure
// it over a year of history (365 day records, 2,000 break sessions, 2,500 drinks).
// Two histories: every day at the water goal, so the hydration streak walks back
// the whole year (the worst case), and the goal met only on the last five days.
#include "data/repositories/settingsrepository.h"
#include "data/repositories/statsrepository.h"
#include "data/repositories/waterrepository.h"
#include "data/sources/local/statsdatabase.h"
#include "presentation/features/stats/statscontroller.h"
#include "presentation/features/stats/statsscreen.h"
#include "support/fakepreferencesstore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace nubo;
using std::chrono::days;
using std::chrono::minutes;

namespace {

constexpr int dayRecords = 365;
constexpr int sessions = 2000;
constexpr int drinks = 2500;

struct YearOfHistory {
    QTemporaryDir dir;
    test::FakePreferencesStore *store = new test::FakePreferencesStore;
    PreferencesProvider prefs{std::unique_ptr<PreferencesStore>(store)};
    SettingsRepository settings{prefs};
    StatsDatabase db;
    // The last day of the year: every month counts whole days.
    const LocalDateTime today = LocalDateTime::fromParts(2025, 12, 31, 17, 0);
    LocalDateTime now = today;
    std::unique_ptr<StatsRepository> stats;
    std::unique_ptr<WaterRepository> water;
    bool ready = false;

    explicit YearOfHistory(bool goalEveryDay)
    {
        Settings s;
        s.waterEnabled = true;
        s.waterGoalMl = 2000;
        s.dailyBreakGoal = 6;
        if (!settings.save(s).ok() || !db.open(dir.path()).ok())
            return;
        stats = std::make_unique<StatsRepository>(db, [this] { return now; });
        water = std::make_unique<WaterRepository>(db, [this] { return now; });
        const LocalDateTime first = today.startOfDay() - days(dayRecords - 1);
        for (int d = 0; d < dayRecords; ++d) {
            const DailyStats day = DailyStats{}
                                       .withBreaksTaken(d % 9)
                                       .withFocusMinutes(200 + d % 90)
                                       .withSkipsUsed(d % 3)
                                       .withStreak(d + 1);
            if (!db.writeDaily((first + days(d)).dayKey(), day.toJson()).ok())
                return;
        }
        for (int i = 0; i < sessions; ++i) {
            const LocalDateTime start =
                first + days(i * dayRecords / sessions) + std::chrono::hours(9) + minutes(i % 7 * 50);
            const BreakSession session{start, start + minutes(5),
                                       i % 5 ? BreakOutcome::completed : BreakOutcome::skipped, BreakType::scheduled,
                                       false};
            if (!db.addSession(session.toJson()).ok())
                return;
        }
        // About seven drinks a day: 350 ml reach the goal, 250 ml fall short.
        for (int i = 0; i < drinks; ++i) {
            const int d = i * dayRecords / drinks;
            now = first + days(d) + std::chrono::hours(8) + minutes(i % 7 * 70);
            if (!water->add(goalEveryDay || d >= dayRecords - 5 ? 350 : 250).ok())
                return;
        }
        now = today;
        ready = true;
    }
};

YearOfHistory &history(bool goalEveryDay)
{
    static YearOfHistory longStreak(true);
    static YearOfHistory shortStreak(false);
    return goalEveryDay ? longStreak : shortStreak;
}

// Argument 1: the hydration streak covers the year; 0: it is five days long.
void BM_StatsCompute(benchmark::State &state)
{
    const bool goalEveryDay = state.range(0) != 0;
    auto &h = history(goalEveryDay);
    if (!h.ready) {
        state.SkipWithError("cannot build the history");
        return;
    }
    for (auto _ : state) {
        StatsLoaded s = StatsController::compute(*h.stats, *h.water, h.settings.load(), h.now);
        benchmark::DoNotOptimize(s);
    }
    const StatsLoaded s = StatsController::compute(*h.stats, *h.water, h.settings.load(), h.now);
    if (!s.water || s.water->streak != (goalEveryDay ? dayRecords : 5))
        state.SkipWithError("the history is not what the benchmark means to measure");
}
BENCHMARK(BM_StatsCompute)->Arg(1)->Arg(0)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// The snapshot and the screen's display values, as one refresh of an open window.
void BM_StatsRefresh(benchmark::State &state)
{
    auto &h = history(state.range(0) != 0);
    if (!h.ready) {
        state.SkipWithError("cannot build the history");
        return;
    }
    for (auto _ : state) {
        StatsScreen screen = StatsScreen::of(StatsController::compute(*h.stats, *h.water, h.settings.load(), h.now),
                                             QStringLiteral("Sam"), StatsScreen::WaterRange::year);
        benchmark::DoNotOptimize(screen);
    }
}
BENCHMARK(BM_StatsRefresh)->Arg(1)->Arg(0)->Repetitions(5)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
