// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/welcome_back/welcomebackviewmodel.h"

#include "core/servicelocator.h"
#include "services/greeter.h"
#include "services/timerengine.h"
#include "services/window/windowservice.h"

namespace nubo {

WelcomeBackViewModel::WelcomeBackViewModel(QObject *parent) : WelcomeBackViewModel(ServiceLocator::current(), parent) {}

// The greeting is chosen here only; onState() reuses m_screen.greeting, so it never changes while
// the card is up.
WelcomeBackViewModel::WelcomeBackViewModel(ServiceLocator &locator, QObject *parent)
    : QObject(parent), m_locator(locator), m_engine(locator.get<TimerEngine>()), m_state(m_engine.state()),
      m_screen(
          WelcomeBackScreen::of(m_state, locator.get<Greeter>().line(tr("Welcome back!"), tr("Welcome back, {name}!"))))
{
    // Every engine state is stored first, so the rebuild sees the latest away time.
    m_subscription = m_engine.states().listen([this](const TimerState &s) {
        m_state = s;
        onState();
    });
}

WelcomeBackViewModel::~WelcomeBackViewModel() = default;

void WelcomeBackViewModel::startFocus()
{
    m_engine.start();
}

void WelcomeBackViewModel::notNow()
{
    m_engine.stop();
}

// The window service is looked up at call time, not at construction.
void WelcomeBackViewModel::close()
{
    m_locator.get<WindowService>().onWindowClose();
}

// The rebuild keeps the first greeting and emits only when the away line actually changed.
void WelcomeBackViewModel::onState()
{
    WelcomeBackScreen next = WelcomeBackScreen::of(m_state, m_screen.greeting);
    if (next == m_screen)
        return;
    m_screen = std::move(next);
    emit changed();
}

} // namespace nubo
