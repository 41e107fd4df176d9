// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/settings/settingsviewmodel.h"

#include "core/route/approuter.h"
#include "core/route/routename.h"
#include "core/servicelocator.h"
#include "data/repositories/settingsrepository.h"
#include "presentation/common/breakmodechoices.h"
#include "presentation/common/choices.h"
#include "presentation/features/settings/settingscontroller.h"

#include <cmath>

namespace nubo {

using choices::at;
namespace sc = settingschoices;

// Uses the locator returned by ServiceLocator::current(), for instances QML creates without
// arguments.
SettingsViewModel::SettingsViewModel(QObject *parent) : SettingsViewModel(ServiceLocator::current(), parent) {}

// Each view model gets its own controller; the router is shared. The screen is built before the
// connections are made, so the initial state emits no `changed`.
SettingsViewModel::SettingsViewModel(ServiceLocator &locator, QObject *parent)
    : QObject(parent), m_controller(locator.create<SettingsController>()), m_router(locator.get<AppRouter>())
{
    // A pane name in the route selects that pane, and an unknown name falls back to the timer
    // pane.
    if (const auto &pane = m_router.current().pane)
        m_pane = settingspanes::fromName(*pane).value_or(SettingsPane::timer);
    m_screen = SettingsScreen::of(m_controller->state(), m_pane, m_customClicked);
    connect(m_controller.get(), &StateHolderBase::stateChanged, this, &SettingsViewModel::update);
    connect(&m_router, &AppRouter::locationChanged, this, &SettingsViewModel::followRoute);
}

SettingsViewModel::~SettingsViewModel()
{
    // The controller is closed here so that its later callbacks, such as a slow launch-at-login
    // answer, see isClosed and publish nothing.
    m_controller->close();
}

void SettingsViewModel::update()
{
    // The whole screen is rebuilt each time. `changed` fires only when some field differs, so QML
    // is not refreshed for identical states.
    SettingsScreen next = SettingsScreen::of(m_controller->state(), m_pane, m_customClicked);
    if (next == m_screen)
        return;
    m_screen = std::move(next);
    emit changed();
}

void SettingsViewModel::followRoute()
{
    // Shown again with a pane named: that pane. Without one the selection stays.
    const RouteMatch &at = m_router.current();
    // Other routes, and settings shown without a pane, leave the selection alone. An unknown name
    // is ignored as well.
    if (at.route != RouteName::settings || !at.pane)
        return;
    if (const auto pane = settingspanes::fromName(*at.pane))
        selectPane(int(*pane));
}

void SettingsViewModel::selectPane(int index)
{
    // `at` gives nothing for an index outside `all`. Reselecting the current pane does nothing, so
    // it keeps its custom-field state.
    const auto pane = at(settingspanes::all, index);
    if (!pane || *pane == m_pane)
        return;
    m_pane = *pane;
    // A pane is built afresh each time it is shown.
    m_customClicked = false;
    update();
}

// --- timer ---

void SettingsViewModel::chooseWork(int index)
{
    // The custom chip only opens the field and saves nothing; the rebuild runs only the first time
    // it is clicked.
    if (index == sc::customChip) {
        if (!m_customClicked) {
            m_customClicked = true;
            update();
        }
        return;
    }
    const auto minutes = at(choices::workMinutes, index);
    if (!minutes)
        return;
    // The field is closed and the screen rebuilt before saving, so the chip choice shows even when
    // saving fails or leaves the state unchanged.
    m_customClicked = false;
    update();
    m_controller->setWorkMinutes(*minutes);
}

void SettingsViewModel::customWorkChanged(const QString &text)
{
    m_controller->customWorkChanged(text);
}

void SettingsViewModel::customWorkTyped(const QString &text)
{
    m_controller->customWorkTyped(text);
}

void SettingsViewModel::chooseBreak(int index)
{
    // This is the pattern for all the choose* methods: an index outside the chip list is ignored.
    if (const auto minutes = at(sc::breakMinutes, index))
        m_controller->setBreakMinutes(*minutes);
}

void SettingsViewModel::setHeadsUp(bool on)
{
    m_controller->setHeadsUp(on);
}

void SettingsViewModel::chooseGoal(int index)
{
    if (const auto count = at(sc::dailyGoals, index))
        m_controller->setDailyBreakGoal(*count);
}

// --- break mode ---

void SettingsViewModel::acceptSuggestion()
{
    m_controller->acceptModeSuggestion();
}

void SettingsViewModel::dismissSuggestion()
{
    m_controller->dismissModeSuggestion();
}

void SettingsViewModel::chooseMode(int index)
{
    if (const auto mode = BreakModeChoices::at(index))
        m_controller->setBreakMode(*mode);
}

void SettingsViewModel::setSkipUnlockPercent(double value)
{
    // std::lround rounds halves away from zero, e.g. 33.5 gives 34. percentText rounds the same
    // way, so the label matches the saved value.
    m_controller->setSkipUnlockPercent(int(std::lround(value)));
}

QString SettingsViewModel::percentText(double value) const
{
    return tr("%1%").arg(std::lround(value));
}

void SettingsViewModel::chooseEmergency(int index)
{
    if (const auto count = at(sc::emergencySkips, index))
        m_controller->setEmergencySkips(*count);
}

// --- exercises ---

void SettingsViewModel::setExerciseEnabled(const QString &id, bool on)
{
    m_controller->setExerciseEnabled(id, on);
}

// --- water ---

void SettingsViewModel::setWaterEnabled(bool on)
{
    m_controller->setWaterEnabled(on);
}

void SettingsViewModel::chooseWaterInterval(int index)
{
    if (const auto minutes = at(choices::waterIntervals, index))
        m_controller->setWaterInterval(*minutes);
}

void SettingsViewModel::chooseWaterGoal(int index)
{
    if (const auto ml = at(choices::waterGoals, index))
        m_controller->setWaterGoal(*ml);
}

void SettingsViewModel::setWaterPreset(int position, int ml)
{
    m_controller->setWaterPreset(position, ml);
}

QString SettingsViewModel::presetError(const QString &text) const
{
    bool ok = false;
    // The text is trimmed and read in base 10. Empty or non-numeric text fails `ok`, and "2001"
    // fails the range, so both get the message. A valid amount gets an empty string.
    const int ml = text.trimmed().toInt(&ok, 10);
    if (ok && ml >= SettingsController::minPresetMl && ml <= SettingsController::maxPresetMl)
        return {};
    return tr("Enter 50 to 2000");
}

// --- smart pausing ---

void SettingsViewModel::setPauseWhenAway(bool on)
{
    m_controller->setPauseWhenAway(on);
}

void SettingsViewModel::setHoldDuringCalls(bool on)
{
    m_controller->setHoldDuringCalls(on);
}

void SettingsViewModel::setDoNotDisturb(bool on)
{
    m_controller->setDoNotDisturb(on);
}

void SettingsViewModel::chooseIdle(int index)
{
    if (const auto minutes = at(sc::idleMinutes, index))
        m_controller->setIdleThreshold(*minutes);
}

// --- general ---

void SettingsViewModel::setUserName(const QString &name)
{
    m_controller->setUserName(name);
}

QString SettingsViewModel::cutName(const QString &text) const
{
    // This is the same limit the screen reports as maxNameLength.
    return SettingsRepository::firstCharacters(text, SettingsRepository::maxUserNameLength);
}

void SettingsViewModel::setLaunchAtLogin(bool on)
{
    m_controller->setLaunchAtLogin(on);
}

void SettingsViewModel::setShowTimerInMenuBar(bool on)
{
    m_controller->setShowTimerInMenuBar(on);
}

void SettingsViewModel::setSounds(bool on)
{
    m_controller->setSounds(on);
}

void SettingsViewModel::chooseAppearance(int index)
{
    if (const auto appearance = at(sc::appearances, index))
        m_controller->setAppearance(*appearance);
}

void SettingsViewModel::setReduceMotion(bool on)
{
    m_controller->setReduceMotion(on);
}

void SettingsViewModel::back()
{
    // Leaves the settings screen for the timer route's path.
    m_router.go(routes::path(RouteName::timer));
}

} // namespace nubo
