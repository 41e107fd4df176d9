#include "core/route/routename.h"

namespace nubo::routes {

QString path(RouteName route)
{
    switch (route) {
    case RouteName::timer: return QStringLiteral("/");
    case RouteName::onboarding: return QStringLiteral("/onboarding");
    case RouteName::headsUp: return QStringLiteral("/heads-up");
    case RouteName::welcomeBack: return QStringLiteral("/welcome-back");
    case RouteName::catchUp: return QStringLiteral("/catch-up");
    case RouteName::water: return QStringLiteral("/water");
    case RouteName::breakSession: return QStringLiteral("/break");
    case RouteName::settings: return QStringLiteral("/settings");
    case RouteName::stats: return QStringLiteral("/stats");
    case RouteName::stepAway: return QStringLiteral("/step-away");
    }
    return {};
}

QString name(RouteName route)
{
    switch (route) {
    case RouteName::timer: return QStringLiteral("timer");
    case RouteName::onboarding: return QStringLiteral("onboarding");
    case RouteName::headsUp: return QStringLiteral("headsUp");
    case RouteName::welcomeBack: return QStringLiteral("welcomeBack");
    case RouteName::catchUp: return QStringLiteral("catchUp");
    case RouteName::water: return QStringLiteral("water");
    case RouteName::breakSession: return QStringLiteral("breakSession");
    case RouteName::settings: return QStringLiteral("settings");
    case RouteName::stats: return QStringLiteral("stats");
    case RouteName::stepAway: return QStringLiteral("stepAway");
    }
    return {};
}

std::optional<RouteName> fromPath(const QString &p)
{
    for (const RouteName r : all) {
        if (path(r) == p)
            return r;
    }
    return std::nullopt;
}

bool isMainPath(const QString &p)
{
    return p == path(RouteName::timer) || p == path(RouteName::stepAway) || p == path(RouteName::settings)
        || p == path(RouteName::stats);
}

bool isResizablePath(const QString &p)
{
    return p == path(RouteName::settings) || p == path(RouteName::stats);
}

} // namespace nubo::routes
