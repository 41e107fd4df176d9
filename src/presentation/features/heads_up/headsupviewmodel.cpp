// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/heads_up/headsupviewmodel.h"

#include "core/servicelocator.h"
#include "core/timeformat.h"
#include "presentation/features/heads_up/warningchainpicker.h"
#include "presentation/log.h"
#include "services/headsupwatcher.h"
#include "services/prompttracker.h"
#include "services/timerengine.h"
#include "services/window/windowservice.h"

namespace nubo {

HeadsUpViewModel::HeadsUpViewModel(QObject *parent) : HeadsUpViewModel(ServiceLocator::current(), parent) {}

HeadsUpViewModel::HeadsUpViewModel(ServiceLocator &locator, QObject *parent)
    : QObject(parent), m_locator(locator), m_engine(locator.get<TimerEngine>()), m_state(m_engine.state()),
      m_watcher(locator.get<HeadsUpWatcher>())
{
    // The watcher is told the heads-up is shown before the chain is picked or the first screen
    // built.
    m_watcher.shown();
    // The chain is picked once, from whether the prompt tracker reports weariness, and kept for
    // the card's whole life.
    m_chain = locator.get<WarningChainPicker>().pick(locator.get<PromptTracker>().isWeary());
    m_screen = HeadsUpScreen::of(m_state, m_chain, m_step);
    m_subscription = m_engine.states().listen([this](const TimerState &s) {
        m_state = s;
        update();
    });
    // Single-shot, so each step gets its own run; advance stops it and scheduleNext starts it
    // again with the next step's duration.
    m_stepTimer.setSingleShot(true);
    connect(&m_stepTimer, &QTimer::timeout, this, &HeadsUpViewModel::advance);
    // A first step without a duration leaves the timer idle, so the card stays on that step.
    scheduleNext();
}

HeadsUpViewModel::~HeadsUpViewModel() = default;

std::optional<std::chrono::milliseconds> HeadsUpViewModel::stepTimerInterval() const
{
    // Inactive means the current step has no duration or the chain has ended; the value reported
    // is the interval the timer was started with.
    if (!m_stepTimer.isActive())
        return std::nullopt;
    return std::chrono::milliseconds(m_stepTimer.interval());
}

void HeadsUpViewModel::gotIt()
{
    m_watcher.acknowledged();
    // A failed dismissal is only logged; the acknowledgement has already gone to the watcher.
    if (const Status st = m_locator.get<WindowService>().dismissHeadsUp(); !st)
        qCWarning(lcPresentation).noquote()
            << QStringLiteral("HeadsUpViewModel: could not close the card: ") + st.error().message;
}

void HeadsUpViewModel::startNow()
{
    m_engine.takeBreakNow();
}

void HeadsUpViewModel::advance()
{
    m_stepTimer.stop();
    // On the last step nothing moves: for a three-step chain at step 2, 3 >= 3 returns with the
    // timer stopped.
    if (m_step + 1 >= int(m_chain.steps.size()))
        return;
    ++m_step;
    update();
    scheduleNext();
}

void HeadsUpViewModel::scheduleNext()
{
    // A step whose duration is empty leaves the timer stopped.
    if (const auto duration = m_chain.steps[std::size_t(m_step)].duration)
        m_stepTimer.start(*duration);
}

void HeadsUpViewModel::update()
{
    // Rebuilt from both the latest state and the current step, so a new state and a step change
    // share one path to `changed`.
    HeadsUpScreen next = HeadsUpScreen::of(m_state, m_chain, m_step);
    if (next == m_screen)
        return;
    m_screen = std::move(next);
    emit changed();
}

} // namespace nubo
