// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/broadcast.h"
#include "core/clock.h"
#include "core/result.h"
#include "core/subscription.h"
#include "core/timerstate.h"
#include "data/models/breaksession.h"
#include "data/models/workinghours.h"

#include <QObject>
#include <QTimer>

#include <optional>

namespace nubo {

class SettingsRepository;
class WorkingHoursRepository;
class StatsRecorder;

/// Counts work intervals and breaks a second at a time and publishes every new
/// TimerState. Owns the rules of the work/break cycle and records finished breaks
/// and focus minutes. Operations called in a state they do not act in do nothing.
class TimerEngine : public QObject {
    Q_OBJECT

public:
    static constexpr Duration tickPeriod = std::chrono::seconds(1);
    /// A work interval with this much or less left is a warning.
    static constexpr Duration warningLead = std::chrono::seconds(60);
    static constexpr Duration snoozeLength = std::chrono::seconds(300);
    static constexpr Duration catchUpLength = std::chrono::seconds(30);
    /// A held break starts anyway after being held this long.
    static constexpr Duration maxHold = std::chrono::seconds(7200);
    static constexpr int breakCompleteLingerTicks = 60;
    static constexpr int focusMinuteSeconds = 60;
    /// Shorter suspends are not told apart from a late tick.
    static constexpr Duration minSleep = tickPeriod;

    TimerEngine(SettingsRepository &settings, StatsRecorder &stats, Clock clock = systemClock(),
                UptimeClock uptime = systemUptimeClock(), QObject *parent = nullptr);

    [[nodiscard]] const TimerState &state() const { return m_state; }
    /// Every state the engine emits, in order.
    [[nodiscard]] Broadcast<TimerState> &states() { return m_states; }
    /// The outcome of writing the last finished (completed or skipped) break's
    /// record; writes are synchronous, so it is always already settled.
    [[nodiscard]] const Status &pendingWrite() const { return m_pendingWrite; }
    /// Whether the one-second ticker runs: from start to stop.
    [[nodiscard]] bool isTicking() const { return m_ticker.isActive(); }
    /// How long the work countdown has run since it last began: at a start, or
    /// on coming back from a break, pause, hold, step-away or absence. Time
    /// without input before then was not time away from work.
    [[nodiscard]] Duration workedFor() const { return m_workedFor; }

    /// Starts counting; outside the working hours the timer rests instead.
    void start();
    /// Starts counting even outside the working hours, until the end of the day.
    void startAnyway();
    void stop();
    void pause();
    void resume();
    void takeBreakNow();
    void snooze();
    void skipBreak(bool emergency = false);
    void continueWork();
    void stepAway(Duration duration);
    void endStepAway();
    void acceptCatchUp();
    void declineCatchUp();
    /// While on, a break that comes due is held back (a call or do-not-disturb).
    void setBreakHold(bool hold);
    void pauseForIdle(Duration idleFor = Duration::zero());
    void resumeFromIdle();
    /// One second passes. A suspend since the last tick is dealt with first,
    /// in place of the tick.
    void tick();
    /// Looks for a suspend since the last look (time that passed since boot but
    /// not while awake). Ticks look by themselves; the system's wake-up notice
    /// makes it look at once. Returns whether the machine had slept.
    bool checkForSleep();
    /// Takes the stored working hours and every later change; an unreadable stored
    /// value is kept aside (and means off).
    void followWorkingHours(WorkingHoursRepository &hours);
    /// The hours the timer counts in; applied at once.
    void setWorkingHours(const WorkingHours &hours);
    [[nodiscard]] const WorkingHours &workingHours() const { return m_hours; }
    /// Looks at the wall clock against the working hours now (ticks do so by
    /// themselves; a zone change makes it look at once).
    void checkWorkingHours() { (void)applyWorkingHours(); }

private:
    void emitState(const TimerState &state);
    [[nodiscard]] static TimerState workingState(Duration remaining);
    void beginWork();
    /// A fresh work interval, or rest when the hours say so.
    void beginWorkOrRest();
    /// Whether the timer counts at this wall-clock time.
    [[nodiscard]] bool counts(const LocalDateTime &now);
    /// When the stretch being counted at now ends; nothing when it does not end.
    [[nodiscard]] std::optional<LocalDateTime> countedEnd(const LocalDateTime &now) const;
    /// Rests, wakes from rest or starts afresh as the hours say; returns whether
    /// that took the place of this tick (ticked: a second of work just ended).
    bool applyWorkingHours(bool ticked = false);
    void countFocusSecond();
    void beginBreak(BreakType type);
    void finishBreak(BreakOutcome outcome, Duration elapsed, bool emergency = false, bool endByCount = false);
    void sleptFor(Duration slept);
    void welcomeBack(Duration awayFor);
    void startScheduledBreakOrHold();
    void holdBreak();
    void tickWork(Duration remaining);
    void startTicker();
    void stopTicker();
    Status recordBreak(const BreakSession &session);

    SettingsRepository &m_settings;
    StatsRecorder &m_stats;
    Clock m_clock;
    UptimeClock m_uptime;
    std::optional<Uptime> m_lastUptime;
    TimerState m_state = TimerIdle{};
    Broadcast<TimerState> m_states;
    QTimer m_ticker{this};
    qint64 m_focusSeconds = 0;
    Duration m_workedFor{};
    int m_completeTicks = 0;
    Status m_pendingWrite = ok();
    bool m_breakHold = false;
    int m_heldSeconds = 0;
    std::optional<LocalDateTime> m_breakStart;
    Duration m_breakStartUptime{};
    Duration m_breakLength{};
    BreakType m_breakType = BreakType::scheduled;
    WorkingHours m_hours;
    /// The day "start anyway" counts through.
    std::optional<LocalDateTime> m_anywayDay;
    /// Where the stretch of hours being counted ends; passing it starts afresh.
    std::optional<LocalDateTime> m_countedUntil;
    /// The day the resting state was last told on.
    LocalDateTime m_restingDay;
    Subscription m_hoursSubscription;
};

} // namespace nubo
