#pragma once

#include "core/breakmode.h"
#include "core/clock.h"
#include "core/stateholder.h"
#include "core/subscription.h"

namespace nubo {

class SettingsRepository;
class StatsRepository;
class TimerEngine;
class WaterRepository;

/// Today's figures under the timer.
struct TimerSummary {
    int breaksTaken = 0;
    int focusMinutes = 0;
    int streak = 0;
    int workMinutes = 50;
    BreakMode breakMode = BreakMode::medium;
    int waterMl = 0;
    bool waterEnabled = false;
    bool operator==(const TimerSummary &) const = default;
};

/// Keeps today's figures current: re-read on every engine state and every change
/// of the water log, published only when a figure changed. Every read comes from
/// memory (the record store's index and the loaded preferences).
class TimerSummaryCubit : public StateHolder<TimerSummary> {
    Q_OBJECT
public:
    TimerSummaryCubit(StatsRepository &stats, SettingsRepository &settings, WaterRepository &water,
                      TimerEngine &engine, Clock clock = systemClock(), QObject *parent = nullptr);

    void refresh();

protected:
    void aboutToClose() override;

private:
    [[nodiscard]] TimerSummary read() const;

    StatsRepository &m_stats;
    SettingsRepository &m_settings;
    WaterRepository &m_water;
    Clock m_clock;
    Subscription m_engineSubscription;
    Subscription m_waterSubscription;
};

} // namespace nubo
