// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/shell/approot.h"

#include "core/route/approuter.h"
#include "core/servicelocator.h"
#include "data/repositories/settingsrepository.h"
#include "services/motionpreference.h"

namespace nubo {

namespace {
MotionPreference *motionOf(ServiceLocator &locator)
{
    return locator.isRegistered<MotionPreference>() ? &locator.get<MotionPreference>() : nullptr;
}
} // namespace

AppRoot::AppRoot(QObject *parent)
    : AppRoot(ServiceLocator::current().get<SettingsRepository>(), ServiceLocator::current().get<AppRouter>(), parent,
              motionOf(ServiceLocator::current()))
{
}

AppRoot::AppRoot(SettingsRepository &settings, AppRouter &router, QObject *parent, MotionPreference *motion)
    : QObject(parent), m_settings(settings), m_router(router), m_motion(motion),
      m_appearance(settings.load().appearance)
{
    if (m_motion)
        connect(m_motion, &MotionPreference::reducedChanged, this, &AppRoot::reduceMotionChanged);
    m_subscription = m_settings.changes().listen([this](const Settings &s) {
        if (s.appearance == m_appearance)
            return;
        m_appearance = s.appearance;
        emit appearanceChanged();
    });
    connect(&m_router, &AppRouter::locationChanged, this, &AppRoot::onLocationChanged);
}

bool AppRoot::reduceMotion() const
{
    return m_motion && m_motion->reduced();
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

bool AppRoot::go(const QString &location)
{
    return m_router.go(location);
}

QUrl AppRoot::pageFor(RouteName route)
{
    return QUrl(QStringLiteral("qrc:/Nubo/features/") + routes::row(route).page.toString());
}

void AppRoot::setWindow(QWindow *window)
{
    if (window == m_window)
        return;
    disconnect(m_windowConnection);
    m_window = window;
    // QWindow's own signal: the QML Window's visible property does not follow a
    // show() or hide() made from C++.
    if (window)
        m_windowConnection = connect(window, &QWindow::visibleChanged, this, &AppRoot::setWindowVisible);
    emit windowChanged();
    setWindowVisible(window && window->isVisible());
}

void AppRoot::setWindowVisible(bool visible)
{
    if (visible == m_windowVisible)
        return;
    m_windowVisible = visible;
    emit windowVisibleChanged();
    if (visible) {
        buildPage();
    } else {
        // A hidden window keeps no page: no view models, timers or animations at rest.
        m_shownRoute.reset();
        setPage({}, {});
    }
}

void AppRoot::onLocationChanged()
{
    emit locationChanged();
    if (!m_windowVisible)
        return;
    if (m_shownRoute == RouteName::settings && m_router.current().route == RouteName::settings)
        return;
    buildPage();
}

void AppRoot::buildPage()
{
    const RouteName route = m_router.current().route;
    m_shownRoute = route;
    // The old page goes first, so the same screen at a new location is a new page.
    setPage({}, {});
    QVariantMap properties;
    // Onboarding is keyed by its step: the page knows the location it was built for.
    if (route == RouteName::onboarding)
        properties.insert(QStringLiteral("location"), m_router.location());
    setPage(pageFor(route), properties);
}

void AppRoot::setPage(const QUrl &source, const QVariantMap &properties)
{
    if (source == m_pageSource && properties == m_pageProperties)
        return;
    m_pageSource = source;
    m_pageProperties = properties;
    emit pageChanged();
}

} // namespace nubo
