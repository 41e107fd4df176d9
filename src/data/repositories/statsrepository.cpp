#include "data/repositories/statsrepository.h"

#include "data/sources/local/statsdatabase.h"

#include <algorithm>

namespace nubo {

StatsRepository::StatsRepository(StatsDatabase &db, Clock clock) : m_db(db), m_clock(std::move(clock)) {}

LocalDateTime StatsRepository::previousDay(const LocalDateTime &date)
{
    // Calendar arithmetic on the local date: no clock changes to trip over.
    return date.startOfDay() - std::chrono::days(1);
}

Result<DailyStats> StatsRepository::getDailyStats(const LocalDateTime &date) const
{
    const auto json = m_db.readDaily(key(date));
    if (!json)
        return json.error();
    if (!*json)
        return DailyStats{};
    return DailyStats::fromJson(**json);
}

Result<DailyStats> StatsRepository::getToday() const
{
    return getDailyStats(m_clock());
}

Status StatsRepository::recordBreak(const BreakSession &session)
{
    if (const Status st = m_db.addSession(session.toJson()); !st)
        return st;
    const auto current = getDailyStats(session.start);
    if (!current)
        return current.error();
    DailyStats day = *current;
    if (session.outcome == BreakOutcome::skipped) {
        day = day.withSkipsUsed(day.skipsUsed + 1);
        if (session.emergency)
            day = day.withEmergencySkipsUsed(day.emergencySkipsUsed + 1);
    } else {
        if (day.breaksTaken == 0) {
            const auto streak = streakFor(session.start);
            if (!streak)
                return streak.error();
            day = day.withStreak(*streak);
        }
        day = day.withBreaksTaken(day.breaksTaken + 1);
    }
    return m_db.writeDaily(key(session.start), day.toJson());
}

Status StatsRepository::addFocusMinutes(const LocalDateTime &now)
{
    const auto current = getDailyStats(now);
    if (!current)
        return current.error();
    return m_db.writeDaily(key(now), current->withFocusMinutes(current->focusMinutes + 1).toJson());
}

Result<int> StatsRepository::streakFor(const LocalDateTime &date) const
{
    const auto previous = getDailyStats(previousDay(date));
    if (!previous)
        return previous.error();
    return previous->breaksTaken < 1 ? 1 : previous->streak + 1;
}

Result<int> StatsRepository::currentStreak() const
{
    const LocalDateTime now = m_clock();
    const auto today = getDailyStats(now);
    if (!today)
        return today.error();
    if (today->breaksTaken > 0)
        return today->streak;
    const auto yesterday = getDailyStats(previousDay(now));
    if (!yesterday)
        return yesterday.error();
    return yesterday->breaksTaken < 1 ? 0 : yesterday->streak;
}

Result<std::vector<BreakSession>> StatsRepository::getSessions(const LocalDateTime &date) const
{
    return sessionsOn({key(date)});
}

Result<std::vector<BreakSession>> StatsRepository::sessionsOn(const QStringList &days) const
{
    const auto all = m_db.readSessions();
    if (!all)
        return all.error();
    std::vector<BreakSession> out;
    for (const auto &json : *all) {
        auto session = BreakSession::fromJson(json);
        if (!session)
            return session.error();
        if (days.contains(key(session->start)))
            out.push_back(*session);
    }
    return out;
}

Result<int> StatsRepository::skippedInARow() const
{
    const LocalDateTime now = m_clock();
    // One pass over the log for both days; the order of writing does not matter
    // once sorted by start.
    auto sessions = sessionsOn({key(previousDay(now)), key(now)});
    if (!sessions)
        return sessions.error();
    std::vector<BreakSession> all = std::move(sessions).value();
    std::stable_sort(all.begin(), all.end(), [](const auto &a, const auto &b) { return a.start < b.start; });

    int count = 0;
    for (auto it = all.rbegin(); it != all.rend() && it->outcome == BreakOutcome::skipped; ++it)
        ++count;
    return count;
}

} // namespace nubo
