// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/stats/statsviewmodel.h"

#include "core/route/approuter.h"
#include "core/route/routename.h"
#include "core/servicelocator.h"
#include "presentation/features/stats/statscontroller.h"
#include "services/greeter.h"

#include <algorithm>

namespace nubo {

namespace {

// The padding and gaps subtracted from the card's width, and the largest cell side allowed.
constexpr double monthGridInset = 48;
constexpr double monthCellMax = 34;

} // namespace

StatsViewModel::StatsViewModel(QObject *parent) : StatsViewModel(ServiceLocator::current(), parent) {}

StatsViewModel::StatsViewModel(ServiceLocator &locator, QObject *parent)
    : QObject(parent), m_controller(locator.create<StatsController>()), m_router(locator.get<AppRouter>()),
      // The name is read once, when the window opens.
      m_name(locator.get<Greeter>().name())
{
    // The first screen is built at once, so QML has values before any state change arrives.
    m_screen = StatsScreen::of(m_controller->state(), m_name, m_range);
    connect(m_controller.get(), &StateHolderBase::stateChanged, this, &StatsViewModel::update);
}

StatsViewModel::~StatsViewModel()
{
    // Closing the controller cancels its subscriptions before the unique_ptr destroys it.
    m_controller->close();
}

void StatsViewModel::update()
{
    // The screen is always rebuilt; the comparison only suppresses the signal when nothing shown
    // differs.
    StatsScreen next = StatsScreen::of(m_controller->state(), m_name, m_range);
    if (next == m_screen)
        return;
    m_screen = std::move(next);
    emit changed();
}

void StatsViewModel::setWaterYear(bool year)
{
    const auto range = year ? StatsScreen::WaterRange::year : StatsScreen::WaterRange::week;
    if (range == m_range)
        return;
    m_range = range;
    // A range switch rebuilds from the current snapshot without recomputing it.
    update();
}

double StatsViewModel::monthCellSide(double width)
{
    // Width 300 gives 252 / 7 = 36, clamped to 34; width 200 gives about 21.7; widths below 48
    // give 0.
    return std::clamp((width - monthGridInset) / 7, 0.0, monthCellMax);
}

void StatsViewModel::back()
{
    m_router.go(routes::path(RouteName::timer));
}

void StatsViewModel::undoLastWater()
{
    m_controller->undoLastWater();
}

} // namespace nubo
