// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/timer/timersummarycontroller.h"

#include "data/repositories/settingsrepository.h"
#include "data/repositories/statsrepository.h"
#include "data/repositories/waterrepository.h"
#include "services/timerengine.h"

#include <algorithm>

namespace nubo {

// Reads the figures once before subscribing, so the state is current even if neither the engine
// nor the water log ever publishes. The day timer is single-shot and re-armed from its own
// timeout, so each wait is worked out from the clock at that moment.
TimerSummaryController::TimerSummaryController(StatsRepository &stats, SettingsRepository &settings,
                                               WaterRepository &water, TimerEngine &engine, Clock clock,
                                               QObject *parent)
    : StateHolder<TimerSummary>(TimerSummary{}, parent), m_stats(stats), m_settings(settings), m_water(water),
      m_clock(std::move(clock))
{
    // Replaces the default TimerSummary{} the holder was built with.
    emitState(read());
    m_engineSubscription = engine.states().listen([this](const TimerState &) { refresh(); });
    m_waterSubscription = water.changes().listen([this](const WaterChange &) { refresh(); });
    m_dayTimer.setSingleShot(true);
    // Qt's default coarse timers may fire a few percent of the interval late, which could land the
    // look well after midnight.
    m_dayTimer.setTimerType(Qt::PreciseTimer);
    // The refresh comes first, so the re-armed wait is measured from a clock that has already
    // passed midnight.
    connect(&m_dayTimer, &QTimer::timeout, this, [this] {
        refresh();
        armDayTimer();
    });
    armDayTimer();
}

// Cancelling both listeners and stopping the timer means nothing calls refresh() once the holder
// is closed.
void TimerSummaryController::aboutToClose()
{
    m_engineSubscription.cancel();
    m_waterSubscription.cancel();
    m_dayTimer.stop();
}

// Adding 36 hours to the start of today and taking the start of that day gives the next midnight
// whether the day is 23, 24 or 25 hours long. At 22:00 the next midnight is 2 hours away and the
// wait clamps to 10 minutes. At 23:55:30 it is 270000 ms.
std::chrono::milliseconds TimerSummaryController::untilNextDayLook(const LocalDateTime &now)
{
    using namespace std::chrono;
    // Noon or so of the next day, whatever this day's length, then back to its start.
    const LocalDateTime nextMidnight = (now.startOfDay() + hours(36)).startOfDay();
    // Rounding up keeps the timer from firing just before midnight: 0.4 ms left becomes 1 ms.
    const auto wait = ceil<milliseconds>(nextMidnight - now);
    // The 1 ms floor keeps the wait positive.
    return std::clamp<milliseconds>(wait, milliseconds(1), longestDayWait);
}

void TimerSummaryController::armDayTimer()
{
    m_dayTimer.start(untilNextDayLook(m_clock()));
}

void TimerSummaryController::refresh()
{
    emitState(read());
}

// Water is read only when it is enabled, and waterMl otherwise stays 0.
TimerSummary TimerSummaryController::read() const
{
    // A figure that cannot be read shows as 0; the screen has no failure paths.
    const auto today = m_stats.getToday();
    const auto streak = m_stats.currentStreak();
    const Settings settings = m_settings.load();
    TimerSummary s;
    if (today) {
        s.breaksTaken = today->breaksTaken;
        s.focusMinutes = today->focusMinutes;
    }
    s.streak = streak ? *streak : 0;
    s.workMinutes = settings.workMinutes;
    s.breakMode = settings.breakMode;
    s.waterEnabled = settings.waterEnabled;
    if (settings.waterEnabled) {
        const auto water = m_water.totalFor(m_clock());
        s.waterMl = water ? *water : 0;
    }
    return s;
}

} // namespace nubo
