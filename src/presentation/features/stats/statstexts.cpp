#include "presentation/features/stats/statstexts.h"

#include <array>

namespace nubo {

QString streakLabel(int days)
{
    return days == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(days);
}

QStringList weekLabels(const std::vector<LocalDateTime> &dates)
{
    static const std::array<const char *, 7> names = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    QStringList labels;
    labels.reserve(qsizetype(dates.size()));
    for (std::size_t i = 0; i < dates.size(); ++i) {
        if (i + 1 == dates.size()) {
            labels << QStringLiteral("Today");
            continue;
        }
        const std::chrono::weekday weekday{std::chrono::local_days(dates[i].date())};
        labels << QString::fromLatin1(names[weekday.c_encoding()]);
    }
    return labels;
}

QString mascotMessage(const StatsLoaded &state, const std::optional<QString> &name)
{
    if (state.today.breaksTaken >= state.dailyGoal)
        return QStringLiteral("Goal reached. Your back thanks you!");
    if (state.today.breaksTaken > 0) {
        if (state.streak < 3)
            return QStringLiteral("Your back thanks you!");
        return QStringLiteral("%1 days in a row. Keep going!").arg(state.streak);
    }
    if (name && !name->isEmpty())
        return QStringLiteral("Ready for your first stretch, %1?").arg(*name);
    return QStringLiteral("Ready for your first stretch?");
}

} // namespace nubo
