// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/water/watercardcontroller.h"

#include "data/repositories/settingsrepository.h"
#include "data/repositories/waterrepository.h"
#include "presentation/log.h"
#include "services/waterreminderservice.h"

namespace nubo {

namespace {

// Reads settings and today's total once, and the result is never refreshed.
WaterCardState stateNow(SettingsRepository &settings, WaterRepository &water, const Clock &clock)
{
    const Settings s = settings.load();
    const auto today = water.totalFor(clock());
    // An unreadable day shows nothing drunk yet; the card can still log a drink.
    if (!today)
        qCWarning(lcPresentation).noquote()
            << QStringLiteral("WaterCardController: today's total is unreadable: ") + today.error().message;
    // The presets keep their stored order, and an unreadable total becomes 0.
    return WaterCardState{s.waterPresetsMl, s.waterGoalMl, today ? today.value() : 0};
}

} // namespace

// The state is built before the base, from arguments not kept afterwards. The settings and water
// repositories are not held, and nothing is subscribed.
WaterCardController::WaterCardController(WaterReminderService &reminders, SettingsRepository &settings,
                                         WaterRepository &water, Clock clock, QObject *parent)
    : StateHolder<WaterCardState>(stateNow(settings, water, clock), parent), m_reminders(reminders)
{
}

// Passes on the reminder service's Status unchanged.
Status WaterCardController::answer(int ml)
{
    return m_reminders.answer(ml);
}

void WaterCardController::skip()
{
    m_reminders.skip();
}

} // namespace nubo
