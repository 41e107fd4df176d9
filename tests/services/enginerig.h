// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/repositories/settingsrepository.h"
#include "data/repositories/statsrecorder.h"
#include "services/timerengine.h"
#include "support/fakepreferencesstore.h"
#include "support/fakestatsrecorder.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace nubo {
inline char *toString(const TimerState &s)
{
    return qstrdup(qPrintable(describe(s)));
}
inline char *toString(const BreakSession &b)
{
    return qstrdup(qPrintable(
        QStringLiteral("BreakSession(%1 to %2, %3, %4%5)")
            .arg(b.start.toIsoString(), b.end.toIsoString(),
                 b.outcome == BreakOutcome::completed ? QStringLiteral("completed") : QStringLiteral("skipped"),
                 breakTypeName(b.type), b.emergency ? QStringLiteral(", emergency") : QString())));
}
} // namespace nubo

namespace nubo::test {

/// An engine on in-memory settings, a fake recorder and clocks that move one
/// second per tick. Emitted states are collected in order.
class EngineRig {
public:
    explicit EngineRig(int workMinutes = 50, int breakMinutes = 5)
    {
        setLengths(workMinutes, breakMinutes);
        m_subscription = engine.states().listen([this](const TimerState &s) { m_emitted.push_back(s); });
    }

    void setLengths(int workMinutes, int breakMinutes)
    {
        store->values[prefkey::workMinutes] = qint64(workMinutes);
        store->values[prefkey::breakMinutes] = qint64(breakMinutes);
    }

    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            const std::chrono::seconds second(1);
            now = now + second;
            uptime.awake += second;
            uptime.sinceBoot += second;
            engine.tick();
        }
    }

    /// The machine sleeps: the wall clock and the time since boot run on, the
    /// awake time does not, and no tick comes.
    void sleep(Duration d)
    {
        now = now + d;
        uptime.sinceBoot += d;
    }

    /// The states emitted since the last call. Delivers posted events only (the
    /// broadcast's queued calls), never timer events, so the real ticker cannot
    /// add ticks.
    std::vector<TimerState> emitted()
    {
        QCoreApplication::sendPostedEvents();
        return std::exchange(m_emitted, {});
    }

    FakePreferencesStore *store = new FakePreferencesStore;
    PreferencesProvider provider{std::unique_ptr<PreferencesStore>(store)};
    SettingsRepository settings{provider};
    FakeStatsRecorder stats;
    LocalDateTime now = LocalDateTime::fromParts(2025, 3, 7, 9, 0, 0);
    Uptime uptime{std::chrono::hours(1), std::chrono::hours(1)};
    TimerEngine engine{settings, stats, [this] { return now; }, [this] { return uptime; }};

private:
    std::vector<TimerState> m_emitted;
    Subscription m_subscription;
};

} // namespace nubo::test
