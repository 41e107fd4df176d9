// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/repositories/statsrepository.h"

#include "data/log.h"
#include "data/sources/local/statsdatabase.h"

#include <algorithm>
#include <map>
#include <set>

namespace nubo {

// An empty `hours` is allowed; countedDayBefore() then uses a default WorkingHours.
StatsRepository::StatsRepository(StatsDatabase &db, Clock clock, HoursSource hours)
    : m_db(db), m_clock(std::move(clock)), m_hours(std::move(hours))
{
}

LocalDateTime StatsRepository::previousDay(const LocalDateTime &date)
{
    // Calendar arithmetic on the local date: no clock changes to trip over.
    return date.startOfDay() - std::chrono::days(1);
}

Result<DailyStats> StatsRepository::getDailyStats(const LocalDateTime &date) const
{
    // A read error is passed on; a missing record gives zeros; a stored record that fromJson
    // rejects is an error.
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
    // The key returned for the new log entry is what takeBackSession() needs if the day update
    // fails.
    const auto added = m_db.addSession(session.toJson());
    if (!added)
        return added.error();
    const Status st = countBreak(session);
    if (!st) {
        // The pair stays whole: without its day record the session goes too.
        if (const Status undone = m_db.takeBackSession(*added); !undone)
            qCWarning(lcData).noquote()
                << QStringLiteral("StatsRepository: cannot take back the break session after its day record "
                                  "failed (%1); it is counted at the next start")
                       .arg(undone.error().message);
    }
    return st;
}

Status StatsRepository::countBreak(const BreakSession &session)
{
    const auto current = getDailyStats(session.start);
    if (!current)
        return current.error();
    DailyStats day = *current;
    if (session.outcome == BreakOutcome::skipped) {
        day = day.withSkipsUsed(plusOne(day.skipsUsed));
        if (session.emergency)
            day = day.withEmergencySkipsUsed(plusOne(day.emergencySkipsUsed));
    } else {
        // The streak is fixed at the day's first break taken; later breaks that day leave it
        // alone. For example, if the previous counted day has breaks and a streak of 4, today's
        // streak is 5.
        if (day.breaksTaken == 0) {
            const auto streak = streakFor(session.start);
            if (!streak)
                return streak.error();
            day = day.withStreak(*streak);
        }
        day = day.withBreaksTaken(plusOne(day.breaksTaken));
    }
    return m_db.writeDaily(key(session.start), day.toJson());
}

namespace {

// Per-day counts rebuilt from the break log. Sessions other than completed count as skipped, and
// those marked emergency count once more.
struct Tally {
    int completed = 0;
    int skipped = 0;
    int emergency = 0;
};

std::optional<LocalDateTime> dayOfKey(const QString &key)
{
    const QStringList parts = key.split(u'-');
    if (parts.size() != 3)
        return std::nullopt;
    bool okY = false, okM = false, okD = false;
    const int y = parts[0].toInt(&okY);
    const unsigned m = parts[1].toUInt(&okM);
    const unsigned d = parts[2].toUInt(&okD);
    const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
    if (!okY || !okM || !okD || !date.ok())
        return std::nullopt;
    const LocalDateTime day = LocalDateTime::fromParts(y, m, d);
    return day.dayKey() == key ? std::optional(day) : std::nullopt;
}

} // namespace

Status StatsRepository::repair()
{
    using Json = nlohmann::ordered_json;

    // The break log first: the day records are rebuilt from it.
    std::map<QString, Tally> tallies;
    std::vector<quint32> unreadable;
    for (const auto &[logKey, text] : m_db.sessionTexts()) {
        const Json json = StatsDatabase::parseRecord(text);
        const auto session = json.is_object() ? BreakSession::fromJson(json)
                                              : Result<BreakSession>(Error{QStringLiteral("not a JSON object")});
        // A session text that is not an object, or that fromJson rejects, is set aside for
        // removal.
        if (!session) {
            unreadable.push_back(logKey);
            continue;
        }
        Tally &t = tallies[key(session->start)];
        if (session->outcome == BreakOutcome::completed) {
            ++t.completed;
        } else {
            ++t.skipped;
            t.emergency += session->emergency ? 1 : 0;
        }
    }
    if (!unreadable.empty()) {
        // The copy is made before any removal; if copying fails, the log is left untouched.
        const auto copy = m_db.keepSessionsCopy();
        if (!copy)
            return copy.error();
        for (quint32 logKey : unreadable)
            NUBO_TRY(m_db.removeSession(logKey));
        qCWarning(lcData).noquote()
            << QStringLiteral("StatsRepository: %1 break session(s) could not be read; kept a copy as %2 and "
                              "left them out")
                   .arg(unreadable.size())
                   .arg(*copy);
    }

    // An empty optional marks a record that exists but cannot be read, which is different from a
    // day with no record.
    std::map<QString, std::optional<DailyStats>> stored;
    for (const auto &[day, text] : m_db.dailyTexts()) {
        const Json json = StatsDatabase::parseRecord(text);
        auto stats = json.is_object() ? DailyStats::fromJson(json) : Result<DailyStats>(Error{QString()});
        stored[day] = stats ? std::optional(*stats) : std::nullopt;
    }
    std::optional<QString> copy;
    // A changed day with breaks moves the streak of the next day with breaks after it.
    bool streakMoved = false;
    std::set<QString> days;
    for (const auto &entry : stored)
        days.insert(entry.first);
    for (const auto &entry : tallies)
        days.insert(entry.first);
    // In date order, so a day's streak is taken from an already repaired day before it.
    for (const QString &day : days) {
        const auto found = stored.find(day);
        const bool damaged = found != stored.end() && !found->second;
        const DailyStats before = found != stored.end() && found->second ? *found->second : DailyStats{};
        const Tally t = tallies.count(day) ? tallies.at(day) : Tally{};
        DailyStats after = before;
        // Counts only ever rise. A record of 3 breaks with 5 completed sessions becomes 5; a
        // record of 6 with 5 sessions stays 6.
        after.breaksTaken = std::max(before.breaksTaken, t.completed);
        after.skipsUsed = std::max(before.skipsUsed, t.skipped);
        after.emergencySkipsUsed = std::max(before.emergencySkipsUsed, t.emergency);
        const std::optional<LocalDateTime> date = dayOfKey(day);
        // A day gaining its first break needs a streak, because countBreak() never set one for it.
        const bool firstBreakAdded = before.breaksTaken == 0 && after.breaksTaken > 0;
        // A key that dayOfKey() refuses gets its counts repaired but never a new streak.
        const bool hasBreaks = date && after.breaksTaken > 0;
        // streakFor() reads the earlier days from the database, which already holds their repaired
        // records because days are written in order.
        if (hasBreaks && (firstBreakAdded || streakMoved)) {
            const auto streak = streakFor(*date);
            if (!streak)
                return streak.error();
            after.streak = *streak;
        }
        // The next day with breaks has now been recomputed, so later days keep their stored
        // streaks unless this day is written and sets the flag again.
        if (hasBreaks)
            streakMoved = false;
        // A readable record that needs no change is not rewritten.
        if (after == before && !damaged)
            continue;
        // A single copy serves every damaged day and is taken before the first overwrite.
        if (damaged && !copy) {
            // The unreadable text stays in the copy; the box keeps only the rebuilt record.
            const auto kept = m_db.keepDailyCopy();
            if (!kept)
                return kept.error();
            copy = *kept;
        }
        NUBO_TRY(m_db.writeDaily(day, after.toJson()));
        streakMoved = streakMoved || hasBreaks;
        if (damaged)
            qCWarning(lcData).noquote()
                << QStringLiteral("StatsRepository: the day record of %1 could not be read; kept a copy as %2 and "
                                  "rebuilt it from the day's break sessions")
                       .arg(day, *copy);
        else
            qCWarning(lcData).noquote()
                << QStringLiteral("StatsRepository: the day record of %1 missed some of its break sessions; "
                                  "counted them")
                       .arg(day);
    }
    return ok();
}

Status StatsRepository::addFocusMinutes(const LocalDateTime &now)
{
    // Read, add one, write back; a read error leaves the record unwritten.
    const auto current = getDailyStats(now);
    if (!current)
        return current.error();
    return m_db.writeDaily(key(now), current->withFocusMinutes(plusOne(current->focusMinutes)).toJson());
}

Result<DailyStats> StatsRepository::countedDayBefore(const LocalDateTime &date) const
{
    // A year of days without hours ends the walk: the week then has none anywhere.
    constexpr int maxPassedOver = 366;
    // The hours are read once per question, so the walk applies one set of hours to every day it
    // visits.
    const WorkingHours hours = m_hours ? m_hours() : WorkingHours{};
    LocalDateTime day = previousDay(date);
    for (int i = 0; i < maxPassedOver; ++i, day = previousDay(day)) {
        auto stats = getDailyStats(day);
        // The walk stops at a read error, at a day with breaks, or at a day the hours count; a
        // counted day without breaks is returned so the caller can see the streak ended.
        if (!stats || stats->breaksTaken > 0 || hours.countsOn(day))
            return stats;
    }
    // After 366 skipped days the result is zeros, so streakFor() gives 1 and currentStreak() gives
    // 0.
    return DailyStats{};
}

Result<int> StatsRepository::streakFor(const LocalDateTime &date) const
{
    const auto previous = countedDayBefore(date);
    if (!previous)
        return previous.error();
    // For example, a previous counted day with no breaks gives 1 (a fresh streak); one with a
    // streak of 7 gives 8.
    return previous->breaksTaken < 1 ? 1 : plusOne(previous->streak);
}

Result<int> StatsRepository::currentStreak() const
{
    const LocalDateTime now = m_clock();
    const auto today = getDailyStats(now);
    if (!today)
        return today.error();
    // Today's stored streak applies only once today has a break; before that, yesterday's streak
    // still stands.
    if (today->breaksTaken > 0)
        return today->streak;
    const auto yesterday = countedDayBefore(now);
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
    // The whole log is read for each query, and a single session that fromJson rejects fails the
    // whole answer.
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
    // The stable sort keeps sessions with equal starts in the order they were written.
    std::stable_sort(all.begin(), all.end(), [](const auto &a, const auto &b) { return a.start < b.start; });

    int count = 0;
    // Counted backwards from the latest session: for the order completed, skipped, skipped the
    // result is 2, and it is 0 once the latest session is not a skip.
    for (auto it = all.rbegin(); it != all.rend() && it->outcome == BreakOutcome::skipped; ++it)
        ++count;
    return count;
}

} // namespace nubo
