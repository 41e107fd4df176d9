// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/headsupwatcher.h"

#include "services/prompttracker.h"
#include "services/timerengine.h"

namespace nubo {

HeadsUpWatcher::HeadsUpWatcher(TimerEngine &engine, PromptTracker &tracker) : m_engine(engine), m_tracker(tracker) {}

void HeadsUpWatcher::start()
{
    // The subscription lives in m_subscription; checking active() keeps a second start() from
    // adding a second listener.
    if (!m_subscription.active())
        m_subscription = m_engine.states().listen([this](const TimerState &s) { onState(s); });
}

void HeadsUpWatcher::shown()
{
    m_pending = true;
}

void HeadsUpWatcher::acknowledged()
{
    // std::exchange clears the flag and returns its old value, so a second "Got it", or one
    // without shown(), records nothing.
    if (!std::exchange(m_pending, false))
        return;
    m_tracker.record(PromptKind::headsUp, PromptOutcome::answered);
}

void HeadsUpWatcher::onState(const TimerState &state)
{
    // The warning state is the card's own time on screen, so the card stays pending; every other
    // state ends it.
    if (!m_pending || holds<TimerWarning>(state))
        return;
    // The flag is cleared for every non-warning state, but only a break records an outcome, so a
    // snooze, a pause or going idle leaves the count untouched.
    m_pending = false;
    if (const auto *onBreak = std::get_if<TimerOnBreak>(&state)) {
        // A scheduled break that simply arrived found the card unanswered.
        m_tracker.record(PromptKind::headsUp,
                         onBreak->type == BreakType::scheduled ? PromptOutcome::ignored : PromptOutcome::answered);
    }
}

} // namespace nubo
