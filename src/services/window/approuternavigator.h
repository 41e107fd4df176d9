/*
 * Adapts AppRouter to RouteNavigator by forwarding the path and navigation, and turning its
 * locationChanged signal into a Subscription.
 */
#pragma once

#include "core/route/approuter.h"
#include "services/window/routenavigator.h"

namespace nubo {

/// The app router as the window service sees it.
class AppRouterNavigator final : public RouteNavigator {
public:
    explicit AppRouterNavigator(AppRouter &router) : m_router(router) {}

    [[nodiscard]] QString currentPath() const override { return m_router.path(); }
    void go(const QString &location) override { m_router.go(location); }
    Subscription listenLocation(std::function<void()> onChange) override
    {
        // The router is the connection's context, so Qt drops it with the router; the new path is
        // ignored and only the change is reported.
        const auto connection = QObject::connect(&m_router, &AppRouter::locationChanged, &m_router,
                                                 [onChange = std::move(onChange)](const QString &) { onChange(); });
        // Cancelling the returned Subscription disconnects the callback.
        return Subscription([connection] { QObject::disconnect(connection); });
    }

private:
    AppRouter &m_router;
};

} // namespace nubo
