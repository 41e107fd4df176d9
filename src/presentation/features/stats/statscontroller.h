// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/clock.h"
#include "core/stateholder.h"
#include "core/subscription.h"
#include "core/timerstate.h"
#include "presentation/features/stats/statsloaded.h"

#include <QString>

#include <cstddef>
#include <optional>

namespace nubo {

class SettingsRepository;
class StatsRepository;
class TimerEngine;
class WaterRepository;
struct Settings;

/// The statistics window's state holder: computes one snapshot at creation and
/// again on every change of the water log or the settings, at once when the timer
/// changes phase, and at most every 30 seconds while the timer runs in one phase.
class StatsController : public StateHolder<StatsLoaded> {
    Q_OBJECT
public:
    StatsController(TimerEngine &engine, SettingsRepository &settings, StatsRepository &stats, WaterRepository &water,
                    Clock clock = systemClock(), QObject *parent = nullptr);

    /// Recomputes now and publishes the result (when it differs).
    void refresh();
    /// Takes back today's last drink; the water log's change notice refreshes.
    void undoLastWater();

    /// The whole snapshot for `now`. A record that cannot be read counts as
    /// empty; the first such error is put in `error` when given.
    [[nodiscard]] static StatsLoaded compute(const StatsRepository &stats, const WaterRepository &water,
                                             const Settings &settings, const LocalDateTime &now,
                                             QString *error = nullptr);

    static constexpr std::chrono::seconds refreshEvery{30};

protected:
    void aboutToClose() override;

private:
    /// At once on a change of phase, else at most every refreshEvery.
    void onTimer(const TimerState &state);

    SettingsRepository &m_settings;
    StatsRepository &m_stats;
    WaterRepository &m_water;
    Clock m_clock;
    LocalDateTime m_lastRefresh;
    std::optional<std::size_t> m_lastKind;
    Subscription m_engineSubscription;
    Subscription m_waterSubscription;
    Subscription m_settingsSubscription;
};

} // namespace nubo
