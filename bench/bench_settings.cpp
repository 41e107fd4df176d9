// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One settings save: the whole record set in memory, then preferences.json written
// once (temporary file, write, fsync, rename). Beside it, the 23 single-key
// rewrites a save used to cost. Results: docs/benchmarks.md.
//   bench_settings [folder to work in, default /tmp] [saves, default 200]

#include "data/repositories/settingsrepository.h"
#include "data/sources/local/jsonpreferencesstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace nubo;
using SteadyClock = std::chrono::steady_clock;

namespace {

// Both values are in milliseconds.
struct Figures {
    double median = 0;
    double p90 = 0;
};

// Sorts its own copy. The median is at index size/2 and p90 at min(size-1, floor(0.9·size)). For
// 200 runs that is index 100 and index 180; for 10 runs, index 5 and index 9.
Figures figures(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.9))]};
}

double millis(SteadyClock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    // At least 10 saves, so the percentile indices always pick from a real spread of runs.
    const int saves = argc > 2 ? std::max(10, atoi(argv[2])) : 200;
    // QTemporaryDir replaces the XXXXXX with a unique suffix and removes the folder when it goes
    // out of scope.
    QTemporaryDir dir(base + QStringLiteral("/bench_settings-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "bench_settings: cannot make a folder in %s\n", qPrintable(base));
        return 1;
    }
    auto opened = JsonPreferencesStore::open(dir.filePath(QStringLiteral("preferences.json")));
    if (!opened) {
        std::fprintf(stderr, "bench_settings: %s\n", qPrintable(opened.error().message));
        return 1;
    }
    PreferencesProvider prefs(std::move(opened).value());
    SettingsRepository repo(prefs);
    // This first save is untimed, so preferences.json already exists when the timed saves begin.
    Settings s = Settings{}.copyWith({.onboardingDone = true, .userName = QStringLiteral("Ada")});
    if (!repo.save(s))
        return 1;

    // A save, as a do-not-disturb toggle makes it.
    std::vector<double> one;
    for (int i = 0; i < saves; ++i) {
        // Flipping doNotDisturb makes every save carry a changed value.
        s = s.copyWith({.doNotDisturb = !s.doNotDisturb});
        const auto a = SteadyClock::now();
        if (!repo.save(s))
            return 1;
        one.push_back(millis(SteadyClock::now() - a));
    }

    // What the same save cost when every key was its own atomic rewrite.
    std::vector<double> perKey;
    // One round for every ten saves, but never fewer than 10; 200 saves give 20 rounds.
    for (int i = 0; i < std::max(10, saves / 10); ++i) {
        const auto a = SteadyClock::now();
        // 8 integer, 10 boolean and 5 string keys, 23 in all, each set through its own call.
        // Failures are ignored because only the time matters here.
        for (const QString &key :
             {prefkey::workMinutes, prefkey::breakMinutes, prefkey::idleThresholdMinutes, prefkey::emergencySkipsPerDay,
              prefkey::skipUnlockPercent, prefkey::dailyBreakGoal, prefkey::waterIntervalMinutes, prefkey::waterGoalMl})
            (void)prefs.setInt(key, 10);
        for (const QString &key :
             {prefkey::headsUpEnabled, prefkey::pauseWhenAway, prefkey::holdDuringCalls, prefkey::doNotDisturb,
              prefkey::showTimerInMenuBar, prefkey::soundsEnabled, prefkey::launchAtLogin, prefkey::onboardingDone,
              prefkey::waterEnabled, prefkey::modeSuggestionHandled})
            (void)prefs.setBool(key, true);
        for (const QString &key : {prefkey::breakMode, prefkey::disabledExerciseIds, prefkey::appearance,
                                   prefkey::waterPresetsMl, prefkey::userName})
            (void)prefs.setString(key, QStringLiteral("x"));
        perKey.push_back(millis(SteadyClock::now() - a));
    }

    const Figures f1 = figures(one);
    const Figures f23 = figures(perKey);
    std::printf("folder: %s\n", qPrintable(base));
    // The results print as a Markdown table, one row per kind of save.
    std::printf("| operation | runs | median | 90th percentile |\n|---|---:|---:|---:|\n");
    std::printf("| settings save (one write) | %zu | %.3f ms | %.3f ms |\n", one.size(), f1.median, f1.p90);
    std::printf("| 23 single-key writes (a save before) | %zu | %.3f ms | %.3f ms |\n", perKey.size(), f23.median,
                f23.p90);
    return 0;
}
