// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/subscription.h"
#include "core/timerstate.h"

namespace nubo {

class PromptTracker;
class TimerEngine;

/// Decides whether a heads-up card was answered or ignored. The card marks itself
/// shown; "Got it" or a manual break answers it, the scheduled break arriving
/// while it is still open ignores it, and any other end (a snooze, a pause,
/// going idle) counts for nothing.
class HeadsUpWatcher {
public:
    HeadsUpWatcher(TimerEngine &engine, PromptTracker &tracker);

    /// Follows the engine's states; a second call does nothing.
    void start();
    /// The card opened.
    void shown();
    /// "Got it": answers the open heads-up, once.
    void acknowledged();

    /// A card is up and not answered yet.
    [[nodiscard]] bool pending() const { return m_pending; }

private:
    void onState(const TimerState &state);

    TimerEngine &m_engine;
    PromptTracker &m_tracker;
    Subscription m_subscription;
    bool m_pending = false;
};

} // namespace nubo
