// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One engine tick runs every second all day: measure its cost in a working interval.
#include "data/repositories/settingsrepository.h"
#include "data/repositories/statsrecorder.h"
#include "services/timerengine.h"
#include "support/fakepreferencesstore.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace nubo;

namespace {

class NullRecorder final : public StatsRecorder {
public:
    Status recordBreak(const BreakSession &) override { return ok(); }
    Status addFocusMinutes(const LocalDateTime &) override { return ok(); }
};

void BM_EngineTickWorking(benchmark::State &state)
{
    auto *store = new test::FakePreferencesStore;
    // Long enough that a million ticks stay inside one working interval.
    store->values[prefkey::workMinutes] = qint64(20000);
    PreferencesProvider provider{std::unique_ptr<PreferencesStore>(store)};
    SettingsRepository settings{provider};
    NullRecorder stats;
    const LocalDateTime now = LocalDateTime::fromParts(2025, 3, 7, 9);
    TimerEngine engine{settings, stats, [now] { return now; }};
    engine.start();

    for (auto _ : state)
        engine.tick();

    if (!holds<TimerWorking>(engine.state()))
        state.SkipWithError("left the working interval");
}
BENCHMARK(BM_EngineTickWorking)->Iterations(1000000)->Repetitions(5)->Unit(benchmark::kNanosecond);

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
