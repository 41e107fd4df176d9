// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/stats/statstexts.h"

#include <QCoreApplication>

namespace nubo {

QString streakLabel(int days)
{
    // One day gets a fixed singular; every other count uses the %n plural form, so 0 gives "0
    // days".
    return days == 1 ? QCoreApplication::translate("StatsTexts", "1 day")
                     : QCoreApplication::translate("StatsTexts", "%n days", nullptr, days);
}

QStringList weekLabels(const std::vector<LocalDateTime> &dates, const QLocale &locale)
{
    QStringList labels;
    labels.reserve(qsizetype(dates.size()));
    for (std::size_t i = 0; i < dates.size(); ++i) {
        // The last date is always labelled "Today", whatever its actual date.
        if (i + 1 == dates.size()) {
            labels << QCoreApplication::translate("StatsTexts", "Today");
            continue;
        }
        const std::chrono::weekday weekday{std::chrono::local_days(dates[i].date())};
        // iso_encoding numbers Monday 1 to Sunday 7, the same numbering QLocale::dayName uses.
        labels << locale.dayName(int(weekday.iso_encoding()), QLocale::ShortFormat);
    }
    return labels;
}

QString mascotMessage(const StatsLoaded &state, const std::optional<QString> &name)
{
    // The goal is checked first, so a goal of 0 always gives this line, even with no breaks. The
    // streak count appears only from 3 days on, and the name only before the first break and only
    // when it is non-empty.
    if (state.today.breaksTaken >= state.dailyGoal)
        return QCoreApplication::translate("StatsTexts", "Goal reached. Your back thanks you!");
    if (state.today.breaksTaken > 0) {
        if (state.streak < 3)
            return QCoreApplication::translate("StatsTexts", "Your back thanks you!");
        return QCoreApplication::translate("StatsTexts", "%n days in a row. Keep going!", nullptr, state.streak);
    }
    if (name && !name->isEmpty())
        return QCoreApplication::translate("StatsTexts", "Ready for your first stretch, %1?").arg(*name);
    return QCoreApplication::translate("StatsTexts", "Ready for your first stretch?");
}

} // namespace nubo
