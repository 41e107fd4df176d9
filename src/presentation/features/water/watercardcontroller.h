// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/clock.h"
#include "core/result.h"
#include "core/stateholder.h"

#include <vector>

namespace nubo {

class SettingsRepository;
class WaterReminderService;
class WaterRepository;

/// What the water card shows, fixed when the card opens.
struct WaterCardState {
    std::vector<int> presetsMl;
    int goalMl = 0;
    /// Today's total when the card opened; not refreshed while it is open.
    int todayMl = 0;
    bool operator==(const WaterCardState &) const = default;
};

/// The water card's controller: reads the presets, goal and today's total once,
/// and passes the answer or the skip to the reminder service.
class WaterCardController : public StateHolder<WaterCardState> {
    Q_OBJECT
public:
    WaterCardController(WaterReminderService &reminders, SettingsRepository &settings, WaterRepository &water,
                        Clock clock = systemClock(), QObject *parent = nullptr);

    /// Logs the amount while the reminder is up; ignored once it is down.
    Status answer(int ml);
    void skip();

private:
    WaterReminderService &m_reminders;
};

} // namespace nubo
