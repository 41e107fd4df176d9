// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/step_away/stepawayviewmodel.h"

#include "core/route/approuter.h"
#include "core/route/routename.h"
#include "core/servicelocator.h"
#include "presentation/features/step_away/stepawaycontroller.h"

namespace nubo {

StepAwayViewModel::StepAwayViewModel(QObject *parent) : StepAwayViewModel(ServiceLocator::current(), parent) {}

// Computes the first screen before connecting, so `screen` holds a value at once. Every later
// controller change arrives through onState.
StepAwayViewModel::StepAwayViewModel(ServiceLocator &locator, QObject *parent)
    : QObject(parent), m_controller(locator.create<StepAwayController>()), m_router(locator.get<AppRouter>())
{
    m_screen = StepAwayScreen::of(m_controller->state(), m_customEdited);
    connect(m_controller.get(), &StateHolderBase::stateChanged, this, &StepAwayViewModel::onState);
}

StepAwayViewModel::~StepAwayViewModel()
{
    // Closes the owned controller while it is still alive; the unique_ptr destroys it afterwards.
    m_controller->close();
}

void StepAwayViewModel::update()
{
    // Compares the whole value, so a state change that alters nothing shown emits no `changed`.
    StepAwayScreen next = StepAwayScreen::of(m_controller->state(), m_customEdited);
    if (next == m_screen)
        return;
    m_screen = std::move(next);
    emit changed();
}

void StepAwayViewModel::select(int index)
{
    // Indexes outside the tiles are ignored. Valid ones map through the same stepAwayTiles order
    // the screen uses for its labels.
    if (index >= 0 && index < int(stepAwayTiles.size()))
        m_controller->select(stepAwayTiles[std::size_t(index)]);
}

void StepAwayViewModel::customChanged(const QString &text)
{
    m_customEdited = true;
    m_controller->customChanged(text);
    // The first edit may show the error even when the minutes stay as they were.
    update();
}

void StepAwayViewModel::start()
{
    m_controller->start();
}

void StepAwayViewModel::back()
{
    m_router.go(routes::path(RouteName::timer));
}

// Refreshes the screen first, then returns to the timer route once the controller reports it has
// started.
void StepAwayViewModel::onState()
{
    update();
    if (std::holds_alternative<StepAwayStarted>(m_controller->state()))
        m_router.go(routes::path(RouteName::timer));
}

} // namespace nubo
