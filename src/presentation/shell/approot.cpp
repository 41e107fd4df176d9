#include "presentation/shell/approot.h"

#include "core/route/approuter.h"
#include "data/repositories/settingsrepository.h"
#include "core/servicelocator.h"

namespace nubo {

AppRoot::AppRoot(QObject *parent)
    : AppRoot(ServiceLocator::current().get<SettingsRepository>(), ServiceLocator::current().get<AppRouter>(), parent)
{
}

AppRoot::AppRoot(SettingsRepository &settings, AppRouter &router, QObject *parent)
    : QObject(parent), m_settings(settings), m_router(router), m_appearance(settings.load().appearance)
{
    m_subscription = m_settings.changes().listen([this](const Settings &s) {
        if (s.appearance == m_appearance)
            return;
        m_appearance = s.appearance;
        emit appearanceChanged();
    });
    connect(&m_router, &AppRouter::locationChanged, this, &AppRoot::locationChanged);
}

QString AppRoot::location() const
{
    return m_router.location();
}

QString AppRoot::path() const
{
    return m_router.path();
}

QString AppRoot::routeName() const
{
    return routes::name(m_router.current().route);
}

bool AppRoot::mainPath() const
{
    return routes::isMainPath(m_router.path());
}

bool AppRoot::resizablePath() const
{
    return routes::isResizablePath(m_router.path());
}

bool AppRoot::go(const QString &location)
{
    return m_router.go(location);
}

} // namespace nubo
