// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/models/workinghours.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace nubo {

namespace {

using Json = nlohmann::ordered_json;
using std::chrono::hours;
using std::chrono::minutes;

/// The range's end counted from its own day's midnight: past 1440 when it runs into the next day.
int extendedEnd(const WorkRange &r)
{
    // E.g. 22:00–02:00 is start 1320 and end 120, giving 1560; an end equal to the start also
    // reads as a whole day further on.
    return r.end > r.start ? r.end : r.end + WorkingHours::minutesPerDay;
}

int weekdayIndex(const LocalDateTime &t)
{
    // ISO weekdays run from Monday = 1 to Sunday = 7, so subtracting 1 gives the Monday-first
    // index of days.
    const std::chrono::weekday wd{std::chrono::sys_days(t.date())};
    return int(wd.iso_encoding()) - 1;
}

/// Whether the clock shows this local time: not so inside the hour skipped when
/// the clocks go forward, where converting to UTC and back lands elsewhere.
bool occurs(const LocalDateTime &t)
{
    // Subtracting the offset turns the wall time into UTC; converting back must give the same wall
    // time for it to occur.
    const auto utc = std::chrono::sys_time<Duration>(t.timePoint().time_since_epoch() - t.utcOffset());
    return LocalDateTime::fromUtc(utc) == t;
}

} // namespace

WorkingHours WorkingHours::defaults()
{
    // enabled stays false; indices 0 to 4 are Monday to Friday, at 540–750 and 810–1080 minutes.
    WorkingHours h;
    for (int d = 0; d < 5; ++d)
        h.days[d] = {{9 * 60, 12 * 60 + 30}, {13 * 60 + 30, 18 * 60}};
    return h;
}

WorkingHours WorkingHours::normalised() const
{
    WorkingHours n;
    n.enabled = enabled;
    for (std::size_t d = 0; d < days.size(); ++d) {
        QList<WorkRange> ranges;
        for (WorkRange r : days[d]) {
            // Both ends are clamped to 0–1439, so no stored minute can reach 1440.
            r.start = std::clamp(r.start, 0, minutesPerDay - 1);
            r.end = std::clamp(r.end, 0, minutesPerDay - 1);
            // A start equal to the end is dropped rather than read as a whole day, and the join
            // below never produces one, so no kept range has end == start.
            if (r.start != r.end)
                ranges << r;
        }
        // Ascending by start, with the longer range first on equal starts, so the first of such a
        // pair already covers the other.
        std::sort(ranges.begin(), ranges.end(), [](const WorkRange &a, const WorkRange &b) {
            return a.start != b.start ? a.start < b.start : extendedEnd(a) > extendedEnd(b);
        });
        QList<WorkRange> joined;
        for (const WorkRange &r : ranges) {
            // Ranges that merely touch join too: an end of 12:00 and a start of 12:00 become one
            // range.
            if (!joined.isEmpty() && r.start <= extendedEnd(joined.back())) {
                WorkRange &last = joined.back();
                // A whole day and more is capped a minute short of the next day's same start.
                const int end = std::min(std::max(extendedEnd(last), extendedEnd(r)), last.start + minutesPerDay - 1);
                last.end = end % minutesPerDay;
                continue;
            }
            joined << r;
        }
        // Surplus ranges are cut from the end, so the earliest ones by start are kept.
        if (joined.size() > maxRangesPerDay)
            joined.resize(maxRangesPerDay);
        n.days[d] = joined;
    }
    return n;
}

bool WorkingHours::contains(const LocalDateTime &t) const
{
    if (!enabled)
        return true;
    return currentEnd(t).has_value();
}

std::optional<LocalDateTime> WorkingHours::currentEnd(const LocalDateTime &t) const
{
    const LocalDateTime midnight = t.startOfDay();
    const Duration sinceMidnight = t - midnight;
    const int today = weekdayIndex(t);
    // Today's ranges are tried first; for one running past midnight, the end found lies on the
    // next day.
    for (const WorkRange &r : days[today]) {
        if (sinceMidnight >= minutes(r.start) && sinceMidnight < minutes(extendedEnd(r)))
            return midnight + minutes(extendedEnd(r));
    }
    // Only yesterday's ranges that wrap reach into today, covering [0, end); an end of 0
    // (midnight) covers nothing today.
    for (const WorkRange &r : days[(today + 6) % 7]) {
        if (r.end <= r.start && sinceMidnight < minutes(r.end))
            return midnight + minutes(r.end);
    }
    return std::nullopt;
}

bool WorkingHours::countsOn(const LocalDateTime &day) const
{
    if (!enabled)
        return true;
    const LocalDateTime midnight = day.startOfDay();
    const int today = weekdayIndex(day);
    // The day's share of the week's ranges, in minutes after its midnight.
    QList<WorkRange> pieces;
    for (const WorkRange &r : days[today])
        pieces << WorkRange{r.start, std::min(extendedEnd(r), minutesPerDay)};
    for (const WorkRange &r : days[(today + 6) % 7])
        if (r.end < r.start && r.end > 0)
            pieces << WorkRange{0, r.end};
    if (pieces.isEmpty())
        return false;
    const LocalDateTime nextMidnight = midnight + hours(24);
    // The same offset at both midnights means no clock change that day, so any piece has minutes
    // the clock shows.
    if (midnight.utcOffset() == nextMidnight.utcOffset())
        return true;
    // A clock change that day skips at most one stretch of time: a piece is
    // missing only when both its first and its last minute are.
    return std::any_of(pieces.begin(), pieces.end(), [&](const WorkRange &p) {
        // E.g. with the clocks skipping from 02:00 to 03:00, a lone piece 02:00–03:00 fails on
        // both 02:00 and 02:59, so the day does not count.
        return occurs(midnight + minutes(p.start)) || occurs(midnight + minutes(p.end - 1));
    });
}

std::optional<LocalDateTime> WorkingHours::nextStart(const LocalDateTime &t) const
{
    if (!enabled)
        return std::nullopt;
    const LocalDateTime midnight = t.startOfDay();
    const int today = weekdayIndex(t);
    // Eight days, not seven: with a single Monday 09:00 range and t on Monday at 10:00, only k = 7
    // finds next Monday.
    for (int k = 0; k <= 7; ++k) {
        const LocalDateTime day = midnight + hours(24 * k);
        // A day's ranges are sorted by start, so the first start after t is that day's earliest,
        // and earlier days are tried first.
        for (const WorkRange &r : days[(today + k) % 7]) {
            const LocalDateTime start = day + minutes(r.start);
            if (start > t)
                return start;
        }
    }
    return std::nullopt;
}

QString WorkingHours::minuteText(int minute)
{
    // Clamped first, so -5 gives "00:00" and 750 gives "12:30", each part padded to two digits.
    minute = std::clamp(minute, 0, minutesPerDay - 1);
    return QStringLiteral("%1:%2").arg(minute / 60, 2, 10, QLatin1Char('0')).arg(minute % 60, 2, 10, QLatin1Char('0'));
}

std::optional<int> WorkingHours::parseMinute(const QString &text)
{
    // One or two hour digits, exactly two minute digits, surrounding spaces allowed; the
    // expression is static, so it is compiled once.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int h = m.captured(1).toInt();
    const int min = m.captured(2).toInt();
    // "24:00" reads as midnight; anything else out of range is clamped, e.g. "25:75" and "24:30"
    // both give 1439.
    if (h == 24 && min == 0)
        return 0;
    return std::min(h, 23) * 60 + std::min(min, 59);
}

QString WorkingHours::toText() const
{
    Json j = Json::object();
    j["version"] = version;
    j["enabled"] = enabled;
    Json week = Json::array();
    // Seven arrays, Monday first, each range a pair of "HH:MM" texts from minuteText.
    for (const QList<WorkRange> &day : days) {
        Json ranges = Json::array();
        for (const WorkRange &r : day)
            ranges.push_back(Json::array({minuteText(r.start).toStdString(), minuteText(r.end).toStdString()}));
        week.push_back(std::move(ranges));
    }
    j["days"] = std::move(week);
    return QString::fromStdString(j.dump());
}

std::optional<WorkingHours> WorkingHours::fromText(const QString &text)
{
    const Json json = Json::parse(text.toStdString(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    const auto v = json.find("version");
    if (v == json.end() || !v->is_number_integer() || v->get<qint64>() != version)
        return std::nullopt;
    WorkingHours out;
    const auto e = json.find("enabled");
    if (e != json.end() && !e->is_null()) {
        if (!e->is_boolean())
            return std::nullopt;
        out.enabled = e->get<bool>();
    }
    const auto week = json.find("days");
    // Exactly seven days are required; a shorter or longer week rejects the whole text.
    if (week == json.end() || !week->is_array() || week->size() != out.days.size())
        return std::nullopt;
    for (std::size_t d = 0; d < out.days.size(); ++d) {
        const Json &day = (*week)[d];
        if (!day.is_array())
            return std::nullopt;
        for (const Json &range : day) {
            // Each range must be a pair of strings; any bad entry rejects the whole text rather
            // than being skipped.
            if (!range.is_array() || range.size() != 2 || !range[0].is_string() || !range[1].is_string())
                return std::nullopt;
            const auto start = parseMinute(QString::fromStdString(range[0].get<std::string>()));
            const auto end = parseMinute(QString::fromStdString(range[1].get<std::string>()));
            if (!start || !end)
                return std::nullopt;
            out.days[d] << WorkRange{*start, *end};
        }
    }
    // Normalising here means overlapping, unsorted or surplus ranges in the text are repaired
    // instead of rejected.
    return out.normalised();
}

} // namespace nubo
