// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/result.h"
#include "core/subscription.h"
#include "core/timerstate.h"

#include <functional>

namespace nubo {

class HostChannels;
class SettingsRepository;
class TimerEngine;

/// Plays the chime once at the start of every break, when sounds are on.
class SoundService {
public:
    using ChimePlayer = std::function<Status()>;

    SoundService(TimerEngine &engine, SettingsRepository &settings, ChimePlayer player);

    /// Follows the engine from its current state on; a break already running
    /// does not chime.
    void start();

    /// Asks the host to play the chime; logs when it did not start.
    static Status platformChime(HostChannels &channels);

private:
    void onState(const TimerState &state);
    void chime();

    TimerEngine &m_engine;
    SettingsRepository &m_settings;
    ChimePlayer m_player;
    Subscription m_subscription;
    TimerState m_last = TimerIdle{};
};

} // namespace nubo
