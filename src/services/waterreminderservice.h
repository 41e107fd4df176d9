// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/broadcast.h"
#include "core/clock.h"
#include "core/result.h"
#include "core/timerstate.h"
#include "services/meetingstatus.h"
#include "services/window/waterprompts.h"

#include <QObject>
#include <QTimer>

#include <optional>

namespace nubo {

class MeetingService;
class PromptTracker;
class SettingsRepository;
class TimerEngine;
class WaterRepository;

/// Asks the user to drink once a water interval has passed, but only at a clear
/// moment (work counting, paused or snoozed; no call, no do-not-disturb) that has
/// lasted a little while. A prompt nobody answers goes down by itself, counts as
/// ignored and pushes the next one further out.
class WaterReminderService : public QObject, public WaterPrompts {
    Q_OBJECT
public:
    static constexpr Duration settleTime = std::chrono::seconds(15);
    static constexpr Duration promptLifetime = std::chrono::seconds(600);
    static constexpr std::chrono::milliseconds tickPeriod = std::chrono::seconds(1);

    WaterReminderService(TimerEngine &engine, MeetingService &meeting, PromptTracker &tracker,
                         SettingsRepository &settings, WaterRepository &water, UptimeClock uptime = systemUptimeClock(),
                         QObject *parent = nullptr);

    /// Starts the one-second ticker; a second call does nothing. There is no stop.
    void start();
    /// One second passes.
    void tick();

    /// Only while the prompt is up: settles it as answered, then logs the drink.
    /// A failed write does not bring the prompt back; it is logged and returned.
    Status answer(int ml);
    /// Only while the prompt is up: settles it as skipped, then counts the skip.
    void skip();

    [[nodiscard]] bool isPromptShowing() const override { return m_showing; }
    [[nodiscard]] Broadcast<bool> &promptChanges() override { return m_changes; }
    [[nodiscard]] bool isTicking() const { return m_ticker.isActive(); }

    /// Whether a prompt may be up in this timer state and meeting status.
    [[nodiscard]] static bool isClear(const TimerState &state, const MeetingStatus &meeting);
    /// How far the next prompt is pushed out after n prompts ignored in a row.
    [[nodiscard]] static double backOffFactor(int ignoredInARow);

private:
    void settle(bool answered);
    void close();
    void switchOff();

    TimerEngine &m_engine;
    MeetingService &m_meeting;
    PromptTracker &m_tracker;
    SettingsRepository &m_settings;
    WaterRepository &m_water;
    UptimeClock m_uptime;
    QTimer m_ticker;
    Broadcast<bool> m_changes;

    bool m_showing = false;
    // Time since boot: wall clock steps neither stretch a prompt nor delay the next;
    // a suspend counts, as time away from the desk does.
    std::optional<Duration> m_shownAt;
    std::optional<Duration> m_nextDue;
    std::optional<Duration> m_clearSince;
};

} // namespace nubo
