#pragma once

#include "core/subscription.h"

#include <QString>

#include <functional>

namespace nubo {

/// What the window service needs of the router: where it is, going somewhere,
/// and hearing every change of location.
class RouteNavigator {
public:
    virtual ~RouteNavigator() = default;
    /// The current location's path, without query.
    [[nodiscard]] virtual QString currentPath() const = 0;
    virtual void go(const QString &location) = 0;
    virtual Subscription listenLocation(std::function<void()> onChange) = 0;
};

} // namespace nubo
