#include "core/localdatetime.h"

#include <QRegularExpression>

#include <ctime>

namespace nubo {

using namespace std::chrono;

namespace {

QString pad(long long v, int width)
{
    QString s = QString::number(v < 0 ? -v : v).rightJustified(width, u'0');
    return v < 0 ? u'-' + s : s;
}

// The offset of local time from UTC at a UTC instant, through the C library
// (libstdc++ 12 has no time zone database).
seconds localOffsetAt(sys_seconds utc)
{
    const std::time_t t = utc.time_since_epoch().count();
    std::tm tm{};
    localtime_r(&t, &tm);
    return seconds(tm.tm_gmtoff);
}

} // namespace

LocalDateTime LocalDateTime::fromParts(int year, unsigned month, unsigned day, int hour, int minute, int second,
                                       int microsecond)
{
    const auto d = local_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day));
    return LocalDateTime(TimePoint(d.time_since_epoch()) + hours(hour) + minutes(minute) + seconds(second)
                         + microseconds(microsecond));
}

LocalDateTime LocalDateTime::now()
{
    return fromUtc(time_point_cast<microseconds>(system_clock::now()));
}

LocalDateTime LocalDateTime::fromUtc(sys_time<microseconds> utc)
{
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
    return year_month_day(floor<days>(m_tp));
}

LocalDateTime LocalDateTime::startOfDay() const
{
    return LocalDateTime(TimePoint(floor<days>(m_tp)));
}

QString LocalDateTime::dayKey() const
{
    const auto ymd = date();
    return pad(int(ymd.year()), 4) + u'-' + pad(unsigned(ymd.month()), 2) + u'-' + pad(unsigned(ymd.day()), 2);
}

QString LocalDateTime::toIsoString() const
{
    const auto day = floor<days>(m_tp);
    const hh_mm_ss<microseconds> tod(m_tp - day);
    const long long micros = tod.subseconds().count();
    QString s = dayKey() + u'T' + pad(tod.hours().count(), 2) + u':' + pad(tod.minutes().count(), 2) + u':'
        + pad(tod.seconds().count(), 2) + u'.' + pad(micros / 1000, 3);
    if (micros % 1000 != 0)
        s += pad(micros % 1000, 3);
    return s;
}

std::optional<LocalDateTime> LocalDateTime::parseIso(const QString &text)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^([+-]?\d{4,6})-(\d{2})-(\d{2})(?:[T ](\d{2})(?::?(\d{2})(?::?(\d{2})(?:[.,](\d+))?)?)?)?)"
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
    const QString fraction = m.captured(7).left(6).leftJustified(6, u'0');
    const int micros = fraction.toInt();

    const year_month_day ymd{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    if (!ymd.ok() || hour > 24 || minute > 59 || second > 59 || (hour == 24 && (minute || second || micros)))
        return std::nullopt;

    auto tp = TimePoint(local_days(ymd).time_since_epoch()) + hours(hour) + minutes(minute) + seconds(second)
        + microseconds(micros);

    const QString zone = m.captured(8);
    if (zone.isEmpty())
        return LocalDateTime(tp);

    seconds zoneOffset{0};
    if (zone.compare(u"z", Qt::CaseInsensitive) != 0) {
        const QString digits = QString(zone.mid(1)).remove(u':');
        zoneOffset = hours(digits.left(2).toInt()) + minutes(digits.mid(2, 2).toInt());
        if (zone.startsWith(u'-'))
            zoneOffset = -zoneOffset;
    }
    const sys_time<microseconds> utc(tp.time_since_epoch() - zoneOffset);
    return fromUtc(utc);
}

} // namespace nubo
