// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/clock.h"
#include "core/result.h"
#include "data/models/breaksession.h"
#include "data/models/dailystats.h"
#include "data/models/workinghours.h"
#include "data/repositories/statsrecorder.h"

#include <QStringList>

#include <vector>

namespace nubo {

class StatsDatabase;

/// Turns finished breaks and worked minutes into day records and the break log,
/// and answers the statistics questions. Keeps no state of its own. A break
/// counts on the day it began.
///
/// Streaks pass over the days that the working hours give no time at all (a
/// weekend without ranges) and that have no completed break: such a day neither
/// breaks a streak nor adds to it. The hours are read as they are at each question,
/// and a day's streak is stored at its first completed break, so changing the
/// hours never rewrites past streaks; it only decides how the days since the last
/// completed break are read.
class StatsRepository final : public StatsRecorder {
public:
    using HoursSource = std::function<WorkingHours()>;

    /// Without `hours`, every day counts (as with working hours off).
    StatsRepository(StatsDatabase &db, Clock clock, HoursSource hours = {});

    /// Logs the session, then updates the counters of the day it began. When the
    /// day record cannot be written the session is taken back out of the log, so a
    /// failed break leaves neither (and a session whose day record was lost anyway
    /// is counted by repair() at the next start).
    Status recordBreak(const BreakSession &session) override;
    /// Adds one focus minute to the day of now.
    Status addFocusMinutes(const LocalDateTime &now) override;

    /// The day's record; all zeros when none is stored.
    [[nodiscard]] Result<DailyStats> getDailyStats(const LocalDateTime &date) const;
    [[nodiscard]] Result<DailyStats> getToday() const;
    /// Today's streak once today has a completed break, else yesterday's (0 when
    /// yesterday had none); days passed over stand aside, so a weekend without
    /// hours keeps Friday's streak.
    [[nodiscard]] Result<int> currentStreak() const;
    /// Breaks skipped since the last completed one, over yesterday and today.
    [[nodiscard]] Result<int> skippedInARow() const;
    /// The sessions that began on the day, in the order written.
    [[nodiscard]] Result<std::vector<BreakSession>> getSessions(const LocalDateTime &date) const;

    /// Run once at start, before anything reads or writes: break sessions that
    /// cannot be read leave the log, day records that cannot be read are rebuilt
    /// from the day's sessions (focus minutes start again at 0), and a day whose
    /// counters miss some of its sessions gets them. Before anything unreadable is
    /// dropped or replaced, its box file is copied aside; each repair logs one line.
    Status repair();

private:
    Status countBreak(const BreakSession &session);
    [[nodiscard]] Result<int> streakFor(const LocalDateTime &date) const;
    /// The record of the last day before `date` that streaks look at (see the class).
    [[nodiscard]] Result<DailyStats> countedDayBefore(const LocalDateTime &date) const;
    [[nodiscard]] Result<std::vector<BreakSession>> sessionsOn(const QStringList &days) const;
    [[nodiscard]] static QString key(const LocalDateTime &date) { return date.dayKey(); }
    [[nodiscard]] static LocalDateTime previousDay(const LocalDateTime &date);

    StatsDatabase &m_db;
    Clock m_clock;
    HoursSource m_hours;
};

} // namespace nubo
