// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/route/approuter.h"

#include "core/log.h"

#include <QUrl>
#include <QUrlQuery>

namespace nubo {

namespace {

// Path and query of a location text; a location must be an absolute path.
std::optional<std::pair<QString, QUrlQuery>> split(const QString &location)
{
    const QUrl url(location, QUrl::StrictMode);
    if (!url.isValid() || !url.isRelative() || url.path().isEmpty() || !url.path().startsWith(u'/')
        || !url.host().isEmpty())
        return std::nullopt;
    // The query is kept as a QUrlQuery so match() can read single items from it.
    return std::make_pair(url.path(), QUrlQuery(url));
}

} // namespace

AppRouter::AppRouter(OnboardingTest isOnboardingDone) : m_isOnboardingDone(std::move(isOnboardingDone)) {}

std::unique_ptr<AppRouter> AppRouter::create(OnboardingTest isOnboardingDone)
{
    // Plain new because the constructor is private, which std::make_unique cannot reach.
    std::unique_ptr<AppRouter> router(new AppRouter(std::move(isOnboardingDone)));
    const QString initial = routes::path(RouteName::timer);
    // Dereferencing is fine here because the redirect of "/" is always "/" or "/onboarding", and
    // both are in the table; m_current is set directly, so no locationChanged is emitted for the
    // initial page.
    router->m_current = *match(router->redirect(initial));
    return router;
}

QString AppRouter::redirect(const QString &location) const
{
    const auto parts = split(location);
    // Only the path is compared, so "/onboarding?step=2" also counts as being at onboarding, and
    // unparsable text counts as not.
    const bool at = parts && parts->first == routes::path(RouteName::onboarding);
    // A missing test counts as not done, so every navigation then leads to onboarding.
    const bool done = m_isOnboardingDone ? m_isOnboardingDone() : false;
    // Example: not done, "/settings" gives "/onboarding"; done, "/onboarding?step=1" gives "/" and
    // drops the query; any other case returns the text unchanged, and match() then rejects it if
    // it is unparsable.
    if (!done && !at)
        return routes::path(RouteName::onboarding);
    if (done && at)
        return routes::path(RouteName::timer);
    return location;
}

bool AppRouter::go(const QString &location)
{
    const auto target = match(redirect(location));
    if (!target) {
        // The warning names the requested location, not the redirected one.
        qCWarning(lcCore).noquote() << QStringLiteral("AppRouter: no route for %1").arg(location);
        return false;
    }
    // RouteMatch equality covers route, path, location, step and pane, so navigating to the page
    // already shown returns true without a signal.
    if (*target == m_current)
        return true;
    m_current = *target;
    emit locationChanged(m_current.location);
    return true;
}

std::optional<RouteMatch> AppRouter::match(const QString &location)
{
    const auto parts = split(location);
    if (!parts)
        return std::nullopt;
    const auto route = routes::fromPath(parts->first);
    if (!route)
        return std::nullopt;

    RouteMatch m;
    m.route = *route;
    m.path = parts->first;
    // The location is rebuilt from the path and the fully encoded query; an empty query gives the
    // bare path, so "/stats?" is keyed as "/stats".
    const QString query = parts->second.query(QUrl::FullyEncoded);
    m.location = query.isEmpty() ? m.path : m.path + u'?' + query;
    const QUrlQuery &q = parts->second;
    // A non-numeric step leaves step empty, but the location still carries it.
    if (m.route == RouteName::onboarding && q.hasQueryItem(QStringLiteral("step")))
        m.step = parseStep(q.queryItemValue(QStringLiteral("step"), QUrl::FullyDecoded));
    if (m.route == RouteName::settings && q.hasQueryItem(QStringLiteral("pane"))) {
        const QString pane = q.queryItemValue(QStringLiteral("pane"), QUrl::FullyDecoded);
        // An unknown pane is dropped silently; the route still matches.
        if (settingsPanes().contains(pane))
            m.pane = pane;
    }
    return m;
}

std::optional<int> AppRouter::parseStep(const QString &value)
{
    bool ok = false;
    // Example: " 3 " gives 3, "-1" gives -1 since toInt accepts a sign, and "3a" or "" give none.
    const int step = value.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(step) : std::nullopt;
}

const QStringList &AppRouter::settingsPanes()
{
    static const QStringList panes = {
        QStringLiteral("timer"), QStringLiteral("breakMode"),    QStringLiteral("exercises"),
        QStringLiteral("water"), QStringLiteral("smartPausing"), QStringLiteral("general"),
    };
    return panes;
}

} // namespace nubo
