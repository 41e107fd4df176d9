// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/onboarding/onboardingviewmodel.h"

#include "core/route/approuter.h"
#include "core/route/routename.h"
#include "core/servicelocator.h"
#include "presentation/common/breakmodechoices.h"
#include "presentation/common/choices.h"
#include "presentation/features/onboarding/onboardingcontroller.h"

namespace nubo {

using choices::at;

OnboardingViewModel::OnboardingViewModel(QObject *parent) : OnboardingViewModel(ServiceLocator::current(), parent) {}

OnboardingViewModel::OnboardingViewModel(ServiceLocator &locator, QObject *parent)
    : QObject(parent), m_controller(locator.create<OnboardingController>()), m_router(locator.get<AppRouter>())
{
    // A route that names a step opens the walk-through at that step, but only when the current
    // route is onboarding; goToStep clamps the step into 0 to 4.
    if (const auto step = m_router.current().step; step && m_router.current().route == RouteName::onboarding)
        m_controller->goToStep(*step);
    // The first screen and shown step are set before connecting, so the constructor emits nothing
    // and onState sees only later changes.
    m_screen = OnboardingScreen::of(m_controller->state(), m_modePicked);
    m_shownStep = m_screen.step;
    connect(m_controller.get(), &StateHolderBase::stateChanged, this, &OnboardingViewModel::onState);
}

OnboardingViewModel::~OnboardingViewModel()
{
    // The controller checks isClosed() after asking the system or saving, and then emits nothing,
    // so a call still under way does not reach a view model being destroyed.
    m_controller->close();
}

void OnboardingViewModel::onState()
{
    // The finished screen is published before routing to the timer, so the view shows it while it
    // leaves.
    if (std::holds_alternative<OnboardingFinished>(m_controller->state())) {
        update();
        m_router.go(routes::path(RouteName::timer));
        return;
    }
    // A card shown afresh starts over with its own looks.
    if (const auto *in = std::get_if<OnboardingInput>(&m_controller->state()); in->step != m_shownStep) {
        m_shownStep = in->step;
        m_modePicked = false;
    }
    update();
}

void OnboardingViewModel::update()
{
    OnboardingScreen next = OnboardingScreen::of(m_controller->state(), m_modePicked);
    // Equal screens emit nothing, so an answer that changes nothing visible does not notify QML.
    if (next == m_screen)
        return;
    m_screen = std::move(next);
    emit changed();
}

void OnboardingViewModel::primary()
{
    // Goes by the displayed step; on the last step finish() itself refuses a blank name.
    if (m_screen.step == OnboardingController::lastStep)
        m_controller->finish();
    else
        m_controller->next();
}

void OnboardingViewModel::back()
{
    m_controller->back();
}

void OnboardingViewModel::nameEntered()
{
    // next() itself refuses while the name is blank.
    if (m_screen.step == 1)
        m_controller->next();
}

void OnboardingViewModel::nameChanged(const QString &text)
{
    m_controller->nameChanged(text);
}

void OnboardingViewModel::chooseWork(int index)
{
    // An index for which at gives no value is ignored.
    if (const auto minutes = at(choices::workMinutes, index))
        m_controller->workMinutesChanged(*minutes);
}

void OnboardingViewModel::chooseMode(int index)
{
    const auto mode = BreakModeChoices::at(index);
    if (!mode)
        return;
    // Set before modeChanged, so the state change it causes already shows the mode's pose through
    // onState.
    m_modePicked = true;
    m_controller->modeChanged(*mode);
    // Picking the mode already chosen changes no answer, but the character still reacts.
    update();
}

void OnboardingViewModel::setWaterEnabled(bool on)
{
    m_controller->waterEnabledChanged(on);
}

void OnboardingViewModel::chooseWaterInterval(int index)
{
    if (const auto minutes = at(choices::waterIntervals, index))
        m_controller->waterIntervalChanged(*minutes);
}

void OnboardingViewModel::chooseWaterGoal(int index)
{
    if (const auto ml = at(choices::waterGoals, index))
        m_controller->waterGoalChanged(*ml);
}

void OnboardingViewModel::setPauseWhenAway(bool on)
{
    m_controller->pauseWhenAwayChanged(on);
}

void OnboardingViewModel::setHoldDuringCalls(bool on)
{
    m_controller->holdDuringCallsChanged(on);
}

void OnboardingViewModel::setHeadsUp(bool on)
{
    m_controller->headsUpChanged(on);
}

void OnboardingViewModel::setLaunchAtLogin(bool on)
{
    m_controller->launchAtLoginChanged(on);
}

} // namespace nubo
