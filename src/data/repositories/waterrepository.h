// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/broadcast.h"
#include "core/clock.h"
#include "core/result.h"
#include "data/models/waterentry.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace nubo {

class StatsDatabase;

/// A change of the water log; carries nothing.
struct WaterChange {
    bool operator==(const WaterChange &) const = default;
};

/// The water log: drinks per day, skipped reminders per day, totals and the
/// streak of days that met the goal. Announces every completed change.
class WaterRepository {
public:
    WaterRepository(StatsDatabase &db, Clock clock);

    /// Logs a drink now; amounts below 1 ml log nothing and give nothing.
    Result<std::optional<WaterEntry>> add(int ml);
    [[nodiscard]] Result<std::vector<WaterEntry>> entriesFor(const LocalDateTime &date) const;
    [[nodiscard]] Result<int> totalFor(const LocalDateTime &date) const;
    /// Takes back the day's last drink; nothing on a day without drinks.
    Result<std::optional<WaterEntry>> undoLast(const LocalDateTime &date);
    Status recordSkip();
    [[nodiscard]] int skippedOn(const LocalDateTime &date) const;
    /// Days in a row meeting the goal, counting back from today (366 at most);
    /// today below the goal does not break the streak.
    [[nodiscard]] Result<int> currentStreak(int goalMl) const;

    /// Every day whose list cannot be read is set aside (a copy of the water box)
    /// and stored again with the drinks that can still be read. A drink logged on
    /// such a day does the same first.
    Status repair();

    [[nodiscard]] Broadcast<WaterChange> &changes() { return m_changes; }

    static constexpr int maxStreakDays = 366;

    /// One stored drink: {"time": ISO text, "ml": integer}.
    [[nodiscard]] static Result<WaterEntry> entryFromJson(const nlohmann::ordered_json &json);

private:
    Status writeEntries(const LocalDateTime &date, const std::vector<WaterEntry> &entries);
    Status writeEntries(const QString &dayKey, const std::vector<WaterEntry> &entries);
    /// The day's drinks; an unreadable list is first repaired.
    Result<std::vector<WaterEntry>> entriesMending(const LocalDateTime &date);
    Result<std::vector<WaterEntry>> rebuildDay(const QString &dayKey, const QByteArray &text,
                                               std::optional<QString> &copy);

    StatsDatabase &m_db;
    Clock m_clock;
    Broadcast<WaterChange> m_changes;
};

} // namespace nubo
