#pragma once

#include <QString>

#include <array>
#include <optional>

namespace nubo {

/// The screens of the one window, in route-table order. The member name is also
/// the route's name.
enum class RouteName { timer, onboarding, headsUp, welcomeBack, catchUp, water, breakSession, settings, stats, stepAway };

namespace routes {

inline constexpr std::array<RouteName, 10> all = {
    RouteName::timer,   RouteName::onboarding,   RouteName::headsUp,  RouteName::welcomeBack, RouteName::catchUp,
    RouteName::water,   RouteName::breakSession, RouteName::settings, RouteName::stats,       RouteName::stepAway,
};

/// "/", "/onboarding", "/heads-up", ...
[[nodiscard]] QString path(RouteName route);
/// "timer", "onboarding", "headsUp", ...
[[nodiscard]] QString name(RouteName route);
/// The route whose path is exactly `path` (no query).
[[nodiscard]] std::optional<RouteName> fromPath(const QString &path);

/// The window's main pages: "/", "/step-away", "/settings" and "/stats".
[[nodiscard]] bool isMainPath(const QString &path);
/// The pages the user may resize: "/settings" and "/stats".
[[nodiscard]] bool isResizablePath(const QString &path);

} // namespace routes

} // namespace nubo
