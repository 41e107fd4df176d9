#include "presentation/features/stats/statsloaded.h"

#include <array>

namespace nubo {

bool WaterStats::operator==(const WaterStats &other) const
{
    const bool sameLast =
        lastEntry.has_value() == other.lastEntry.has_value()
        && (!lastEntry || (lastEntry->time == other.lastEntry->time && lastEntry->ml == other.lastEntry->ml));
    return sameLast && todayMl == other.todayMl && goalMl == other.goalMl && answered == other.answered
           && skipped == other.skipped && streak == other.streak && week == other.week && months == other.months;
}

QString monthName(int month)
{
    static const std::array<const char *, 12> names = {"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};
    if (month < 1 || month > 12)
        return {};
    return QString::fromLatin1(names[std::size_t(month - 1)]);
}

} // namespace nubo
