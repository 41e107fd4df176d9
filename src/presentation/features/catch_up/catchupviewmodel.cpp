// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/catch_up/catchupviewmodel.h"

#include "core/breakrules.h"
#include "core/servicelocator.h"
#include "data/repositories/settingsrepository.h"
#include "services/timerengine.h"
#include "services/window/windowservice.h"

namespace nubo {

// Delegates to the locator overload with the process-wide locator, so QML can create it without
// arguments.
CatchUpViewModel::CatchUpViewModel(QObject *parent) : CatchUpViewModel(ServiceLocator::current(), parent) {}

CatchUpViewModel::CatchUpViewModel(ServiceLocator &locator, QObject *parent)
    : QObject(parent), m_locator(locator), m_engine(locator.get<TimerEngine>()), m_state(m_engine.state())
{
    // Before the break has begun, only the mode decides whether it may be put off.
    const BreakMode mode = locator.get<SettingsRepository>().load().breakMode;
    // Permissions are asked with zero durations and a zero count, so only the mode can change the
    // answer; the result is stored in the screen and reused by onState, which keeps it fixed while
    // the card is up.
    const bool canLater = BreakRules::permissionsFor(Duration::zero(), 0, mode, Duration::zero()).canSnooze;
    m_screen = CatchUpScreen::of(m_state, canLater);
    // Each new engine state replaces m_state and rebuilds the screen through onState.
    m_subscription = m_engine.states().listen([this](const TimerState &s) {
        m_state = s;
        onState();
    });
}

CatchUpViewModel::~CatchUpViewModel() = default;

void CatchUpViewModel::stretchNow()
{
    m_engine.acceptCatchUp();
}

void CatchUpViewModel::later()
{
    // Checked again so a call from QML when no "Later" is offered leaves the engine untouched.
    if (m_screen.canLater)
        m_engine.declineCatchUp();
}

void CatchUpViewModel::close()
{
    m_locator.get<WindowService>().onWindowClose();
}

void CatchUpViewModel::onState()
{
    // Comparing the whole struct means a state that gives the same countdown text emits nothing.
    CatchUpScreen next = CatchUpScreen::of(m_state, m_screen.canLater);
    if (next == m_screen)
        return;
    m_screen = std::move(next);
    emit changed();
}

} // namespace nubo
