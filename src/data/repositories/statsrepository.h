#pragma once

#include "core/clock.h"
#include "core/result.h"
#include "data/models/breaksession.h"
#include "data/models/dailystats.h"
#include "data/repositories/statsrecorder.h"

#include <QStringList>

#include <vector>

namespace nubo {

class StatsDatabase;

/// Turns finished breaks and worked minutes into day records and the break log,
/// and answers the statistics questions. Keeps no state of its own. A break
/// counts on the day it began.
class StatsRepository final : public StatsRecorder {
public:
    StatsRepository(StatsDatabase &db, Clock clock);

    /// Logs the session, then updates the counters of the day it began.
    Status recordBreak(const BreakSession &session) override;
    /// Adds one focus minute to the day of now.
    Status addFocusMinutes(const LocalDateTime &now) override;

    /// The day's record; all zeros when none is stored.
    [[nodiscard]] Result<DailyStats> getDailyStats(const LocalDateTime &date) const;
    [[nodiscard]] Result<DailyStats> getToday() const;
    /// Today's streak once today has a completed break, else yesterday's (0 when
    /// yesterday had none).
    [[nodiscard]] Result<int> currentStreak() const;
    /// Breaks skipped since the last completed one, over yesterday and today.
    [[nodiscard]] Result<int> skippedInARow() const;
    /// The sessions that began on the day, in the order written.
    [[nodiscard]] Result<std::vector<BreakSession>> getSessions(const LocalDateTime &date) const;

private:
    [[nodiscard]] Result<int> streakFor(const LocalDateTime &date) const;
    [[nodiscard]] Result<std::vector<BreakSession>> sessionsOn(const QStringList &days) const;
    [[nodiscard]] static QString key(const LocalDateTime &date) { return date.dayKey(); }
    [[nodiscard]] static LocalDateTime previousDay(const LocalDateTime &date);

    StatsDatabase &m_db;
    Clock m_clock;
};

} // namespace nubo
