#include "core/route/routename.h"

#include "core/enumnames.h"

namespace nubo::routes {

namespace {

constexpr std::array<EnumName<RouteName>, 10> paths = {{
    {RouteName::timer, u"/"},
    {RouteName::onboarding, u"/onboarding"},
    {RouteName::headsUp, u"/heads-up"},
    {RouteName::welcomeBack, u"/welcome-back"},
    {RouteName::catchUp, u"/catch-up"},
    {RouteName::water, u"/water"},
    {RouteName::breakSession, u"/break"},
    {RouteName::settings, u"/settings"},
    {RouteName::stats, u"/stats"},
    {RouteName::stepAway, u"/step-away"},
}};

constexpr std::array<EnumName<RouteName>, 10> names = {{
    {RouteName::timer, u"timer"},
    {RouteName::onboarding, u"onboarding"},
    {RouteName::headsUp, u"headsUp"},
    {RouteName::welcomeBack, u"welcomeBack"},
    {RouteName::catchUp, u"catchUp"},
    {RouteName::water, u"water"},
    {RouteName::breakSession, u"breakSession"},
    {RouteName::settings, u"settings"},
    {RouteName::stats, u"stats"},
    {RouteName::stepAway, u"stepAway"},
}};

} // namespace

QString path(RouteName route)
{
    return nameOf(paths, route);
}

QString name(RouteName route)
{
    return nameOf(names, route);
}

std::optional<RouteName> fromPath(const QString &p)
{
    return fromName(paths, p);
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
