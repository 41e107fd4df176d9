// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/breakmode.h"
#include "core/clock.h"
#include "core/stateholder.h"
#include "core/subscription.h"

#include <QTimer>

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

/// Keeps today's figures current: re-read on every engine state, every change of
/// the water log and at local midnight (a paused or stopped timer publishes no
/// states), published only when a figure changed. Every read comes from memory
/// (the record store's index and the loaded preferences).
class TimerSummaryController : public StateHolder<TimerSummary> {
    Q_OBJECT
public:
    TimerSummaryController(StatsRepository &stats, SettingsRepository &settings, WaterRepository &water,
                           TimerEngine &engine, Clock clock = systemClock(), QObject *parent = nullptr);

    void refresh();

    /// The longest wait between two looks at the date: a time zone change or a
    /// clock step moves midnight, and is caught within this.
    static constexpr std::chrono::minutes longestDayWait{10};
    /// How long to wait from `now` for the next look at the date.
    [[nodiscard]] static std::chrono::milliseconds untilNextDayLook(const LocalDateTime &now);

protected:
    void aboutToClose() override;

private:
    [[nodiscard]] TimerSummary read() const;
    void armDayTimer();

    StatsRepository &m_stats;
    SettingsRepository &m_settings;
    WaterRepository &m_water;
    Clock m_clock;
    Subscription m_engineSubscription;
    Subscription m_waterSubscription;
    QTimer m_dayTimer;
};

} // namespace nubo
