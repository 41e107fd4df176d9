// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/timeformat.h"

#include <QCoreApplication>
#include <QLocale>

namespace nubo {

namespace {

qint64 wholeSeconds(Duration d)
{
    // Zero and negative both give 0; duration_cast truncates, so 59.9 s gives 59.
    return d <= Duration::zero() ? 0 : std::chrono::duration_cast<std::chrono::seconds>(d).count();
}

QString two(qint64 v)
{
    // Pads only, never cuts: 240 stays "240".
    return QString::number(v).rightJustified(2, u'0');
}

} // namespace

QString formatClock(Duration d)
{
    const qint64 s = wholeSeconds(d);
    // Example: 3905 s splits into 65 and 5, giving "65:05".
    return two(s / 60) + u':' + two(s % 60);
}

QString formatShortClock(Duration d)
{
    const qint64 s = wholeSeconds(d);
    return QString::number(s / 60) + u':' + two(s % 60);
}

QString formatFocusMinutes(int minutes)
{
    const int m = std::max(minutes, 0);
    if (m < 60)
        return QCoreApplication::translate("TimeFormat", "%1m").arg(m);
    if (m % 60 == 0)
        return QCoreApplication::translate("TimeFormat", "%1h").arg(m / 60);
    // Example: 125 minutes gives "2h 05m".
    return QCoreApplication::translate("TimeFormat", "%1h %2m").arg(m / 60).arg(two(m % 60));
}

QString formatWhen(const LocalDateTime &at, const LocalDateTime &now)
{
    // Minutes since midnight, truncated: 09:30:59 gives 570, shown as "09:30".
    const auto sinceMidnight = std::chrono::duration_cast<std::chrono::minutes>(at - at.startOfDay()).count();
    const QString clock = two(sinceMidnight / 60) + u':' + two(sinceMidnight % 60);
    if (at.startOfDay() == now.startOfDay())
        return clock;
    // iso_encoding numbers Monday 1 through Sunday 7, which matches the numbering that
    // QLocale::dayName expects.
    const std::chrono::weekday wd{std::chrono::sys_days(at.date())};
    return QLocale().dayName(int(wd.iso_encoding()), QLocale::ShortFormat) + u' ' + clock;
}

} // namespace nubo
