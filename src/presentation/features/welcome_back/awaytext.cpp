#include "presentation/features/welcome_back/awaytext.h"

namespace nubo {

QString awayText(Duration away)
{
    const auto minutes = std::chrono::floor<std::chrono::minutes>(away).count();
    if (minutes < 1)
        return QStringLiteral("a moment");
    if (minutes == 1)
        return QStringLiteral("1 minute");
    return QStringLiteral("%1 minutes").arg(minutes);
}

} // namespace nubo
