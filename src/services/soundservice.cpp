// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/soundservice.h"

#include "core/hostchannels.h"
#include "data/repositories/settingsrepository.h"
#include "services/log.h"
#include "services/timerengine.h"

namespace nubo {

SoundService::SoundService(TimerEngine &engine, SettingsRepository &settings, ChimePlayer player)
    : m_engine(engine), m_settings(settings), m_player(std::move(player))
{
}

void SoundService::start()
{
    // Seeding m_last from the engine's current state makes a break that is already running count
    // as the previous state, so it does not chime.
    m_last = m_engine.state();
    // The guard keeps a second start() from adding another listener; without it each break would
    // chime once per call.
    if (!m_subscription.active())
        m_subscription = m_engine.states().listen([this](const TimerState &s) { onState(s); });
}

void SoundService::onState(const TimerState &state)
{
    const TimerState previous = std::exchange(m_last, state);
    // Only the step into TimerOnBreak chimes. A tick from one TimerOnBreak to the next has a
    // previous state that is also on break, so it stays silent. The settings are read at each
    // change, so turning sounds off applies to the next break.
    if (holds<TimerOnBreak>(state) && !holds<TimerOnBreak>(previous) && m_settings.load().soundsEnabled)
        chime();
}

void SoundService::chime()
{
    // A player that fails is only logged; the state change that led here goes on unaffected.
    if (const Status st = m_player(); !st)
        qCWarning(lcServices).noquote() << QStringLiteral("SoundService: could not play the chime: ")
                                               + st.error().message;
}

Status SoundService::platformChime(HostChannels &channels)
{
    const auto reply = channels.call(channel::system, channelmethod::playChime);
    if (!reply.isSuccess())
        return Error{reply.describe()};
    if (reply.value != QVariant(true))
        qCWarning(lcServices).noquote() << QStringLiteral("SoundService: the chime did not start");
    return ok();
}

} // namespace nubo
