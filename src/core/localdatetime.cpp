// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/localdatetime.h"

#include <QRegularExpression>

#include <ctime>

namespace nubo {

using namespace std::chrono;

namespace {

// Pads the magnitude and then puts the sign in front, so pad(-5, 4) gives "-0005"; wider values
// are not cut.
QString pad(long long v, int width)
{
    QString s = QString::number(v < 0 ? -v : v).rightJustified(width, u'0');
    return v < 0 ? u'-' + s : s;
}

// The offset of local time from UTC at a UTC instant, through the C library
// (libstdc++ 12 has no time zone database).
seconds localOffsetAt(sys_seconds utc)
{
    // tm_gmtoff is the offset east of UTC in seconds, including any daylight saving in force at t.
    const std::time_t t = utc.time_since_epoch().count();
    std::tm tm{};
    localtime_r(&t, &tm);
    return seconds(tm.tm_gmtoff);
}

// The form Nubo writes ("2025-03-05T09:30:00.250"), read without the regular
// expression: records hold thousands of these. Anything else goes the long way.
std::optional<LocalDateTime::TimePoint> parseWrittenForm(const QString &text)
{
    const qsizetype n = text.size();
    // Nineteen characters is "YYYY-MM-DDTHH:MM:SS"; shorter text is left to the regular
    // expression.
    if (n < 19)
        return std::nullopt;
    const auto digit = [&](qsizetype i) { return text[i] >= u'0' && text[i] <= u'9'; };
    const auto number = [&](qsizetype from, qsizetype count) {
        int v = 0;
        for (qsizetype i = from; i < from + count; ++i)
            v = v * 10 + (text[i].unicode() - u'0');
        return v;
    };
    // These are the digit positions of that form; the separators between them are checked next.
    for (qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
        if (!digit(i))
            return std::nullopt;
    if (text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':' || text[16] != u':')
        return std::nullopt;
    int micros = 0;
    if (n > 19) {
        // A dot must follow the seconds, and at least one digit must follow the dot.
        if (text[19] != u'.' || n == 20)
            return std::nullopt;
        for (qsizetype i = 20; i < n; ++i) {
            if (!digit(i))
                return std::nullopt;
            // Digits past the sixth are still checked but dropped, which truncates to
            // microseconds.
            if (i < 26)
                micros = micros * 10 + (text[i].unicode() - u'0');
        }
        // A short fraction is scaled up, so ".25" reads 25 and then ×10⁴ gives 250000 µs.
        for (qsizetype i = std::min<qsizetype>(n, 26); i < 26; ++i)
            micros *= 10;
    }
    const int hour = number(11, 2);
    const int minute = number(14, 2);
    const int second = number(17, 2);
    const year_month_day ymd{std::chrono::year(number(0, 4)), std::chrono::month(unsigned(number(5, 2))),
                             std::chrono::day(unsigned(number(8, 2)))};
    // Hour 24 passes only as 24:00:00.000000, which lands on the next day's midnight.
    if (!ymd.ok() || hour > 24 || minute > 59 || second > 59 || (hour == 24 && (minute || second || micros)))
        return std::nullopt;
    // The result counts wall time in local days; no zone is applied.
    return LocalDateTime::TimePoint(local_days(ymd).time_since_epoch()) + hours(hour) + minutes(minute)
           + seconds(second) + microseconds(micros);
}

} // namespace

LocalDateTime LocalDateTime::fromParts(int year, unsigned month, unsigned day, int hour, int minute, int second,
                                       int microsecond)
{
    // No range check is made here, unlike parseIso.
    const auto d = local_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day));
    return LocalDateTime(TimePoint(d.time_since_epoch()) + hours(hour) + minutes(minute) + seconds(second)
                         + microseconds(microsecond));
}

LocalDateTime LocalDateTime::now()
{
    // Truncates the system clock to microseconds before shifting it to local time.
    return fromUtc(time_point_cast<microseconds>(system_clock::now()));
}

LocalDateTime LocalDateTime::fromUtc(sys_time<microseconds> utc)
{
    // The offset is looked up for the whole second the instant falls in; the sub-second part
    // carries through unchanged.
    const auto offset = localOffsetAt(floor<seconds>(utc));
    return LocalDateTime(TimePoint(utc.time_since_epoch() + offset));
}

void LocalDateTime::reloadTimeZone()
{
    // localtime_r may keep the zone it read first; tzset reads it again.
    tzset();
}

year_month_day LocalDateTime::date() const
{
    // floor, not truncation, keeps days before 1970 on the right date.
    return year_month_day(floor<days>(m_tp));
}

LocalDateTime LocalDateTime::startOfDay() const
{
    return LocalDateTime(TimePoint(floor<days>(m_tp)));
}

QString LocalDateTime::dayKey() const
{
    const auto ymd = date();
    // March 5, 2025 gives "2025-03-05".
    return pad(int(ymd.year()), 4) + u'-' + pad(unsigned(ymd.month()), 2) + u'-' + pad(unsigned(ymd.day()), 2);
}

QString LocalDateTime::toIsoString() const
{
    const auto day = floor<days>(m_tp);
    const hh_mm_ss<microseconds> tod(m_tp - day);
    const long long micros = tod.subseconds().count();
    // Milliseconds are always written, so 250000 µs gives ".250".
    QString s = dayKey() + u'T' + pad(tod.hours().count(), 2) + u':' + pad(tod.minutes().count(), 2) + u':'
                + pad(tod.seconds().count(), 2) + u'.' + pad(micros / 1000, 3);
    // The three microsecond digits are added only when non-zero, so 250125 µs gives ".250125".
    if (micros % 1000 != 0)
        s += pad(micros % 1000, 3);
    return s;
}

seconds LocalDateTime::utcOffset() const
{
    const auto day = floor<days>(m_tp);
    const year_month_day ymd(day);
    // The local wall time is split back into calendar fields for mktime.
    const hh_mm_ss<seconds> tod(floor<seconds>(m_tp - day));
    std::tm tm{};
    tm.tm_year = int(ymd.year()) - 1900;
    tm.tm_mon = int(unsigned(ymd.month())) - 1;
    tm.tm_mday = int(unsigned(ymd.day()));
    tm.tm_hour = int(tod.hours().count());
    tm.tm_min = int(tod.minutes().count());
    tm.tm_sec = int(tod.seconds().count());
    // -1 lets the C library decide whether daylight saving applies at that local time.
    tm.tm_isdst = -1;
    if (mktime(&tm) == std::time_t(-1))
        return localOffsetAt(sys_seconds(floor<seconds>(m_tp.time_since_epoch())));
    return seconds(tm.tm_gmtoff);
}

QString LocalDateTime::toIsoStringWithOffset() const
{
    const long long offset = utcOffset().count();
    // An offset of −19800 s is 330 minutes, which is written as "-05:30".
    const long long minutesEast = (offset < 0 ? -offset : offset) / 60;
    return toIsoString() + (offset < 0 ? u'-' : u'+') + pad(minutesEast / 60, 2) + u':' + pad(minutesEast % 60, 2);
}

std::optional<LocalDateTime> LocalDateTime::parseIso(const QString &text)
{
    // The fast form is tried first; only other text pays for the regular expression.
    if (const auto written = parseWrittenForm(text))
        return LocalDateTime(*written);
    // Also accepts a space for T, times without colons, a comma fraction, signed years of up to
    // six digits, and a trailing Z or ±HH[:MM].
    static const QRegularExpression re(
        QStringLiteral(R"(^([+-]?\d{4,6})-(\d{2})-(\d{2})(?:[T ](\d{2})(?::?(\d{2})(?::?(\d{2})(?:[.,](\d+))?)?)?)?)"
                       R"(\s*(Z|[+-]\d{2}(?::?\d{2})?)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;

    const int year = m.captured(1).toInt();
    const unsigned month = m.captured(2).toUInt();
    const unsigned day = m.captured(3).toUInt();
    const int hour = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const int minute = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    const int second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    // Keeps the first six fraction digits and pads them right with zeros: "5" becomes "500000" µs,
    // and no fraction becomes 0.
    const QString fraction = m.captured(7).left(6).leftJustified(6, u'0');
    const int micros = fraction.toInt();

    const year_month_day ymd{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    if (!ymd.ok() || hour > 24 || minute > 59 || second > 59 || (hour == 24 && (minute || second || micros)))
        return std::nullopt;

    auto tp = TimePoint(local_days(ymd).time_since_epoch()) + hours(hour) + minutes(minute) + seconds(second)
              + microseconds(micros);

    const QString zone = m.captured(8);
    // Without a zone the text is taken as local wall time, unchanged.
    if (zone.isEmpty())
        return LocalDateTime(tp);

    seconds zoneOffset{0};
    if (zone.compare(u"z", Qt::CaseInsensitive) != 0) {
        const QString digits = QString(zone.mid(1)).remove(u':');
        // "+0530" and "+05:30" both give the digits "0530", which is 5 h 30 min; "+02" gives 2 h.
        zoneOffset = hours(digits.left(2).toInt()) + minutes(digits.mid(2, 2).toInt());
        if (zone.startsWith(u'-'))
            zoneOffset = -zoneOffset;
    }
    // Subtracting the zone's offset yields UTC, and fromUtc moves that into the machine's own
    // zone, so a "Z" time comes back shifted to local time.
    const sys_time<microseconds> utc(tp.time_since_epoch() - zoneOffset);
    return fromUtc(utc);
}

} // namespace nubo
