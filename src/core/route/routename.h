// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSizeF>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

namespace nubo {

/// The screens of the one window, in route-table order. The member name is also
/// the route's name.
enum class RouteName {
    timer,
    onboarding,
    headsUp,
    welcomeBack,
    catchUp,
    water,
    breakSession,
    settings,
    stats,
    stepAway
};

/// How the window stands while it shows a page: a popover (under the tray icon or
/// centred, above other windows), a card (shown without taking the keyboard), a
/// main window (window buttons, an ordinary window) or the break's full screen.
enum class PageWindow { popover, card, main, fullScreen };

/// One screen of the window: everything the router, the root view and the window
/// service need to know of it.
struct RouteRow {
    RouteName route;
    /// "/", "/onboarding", "/heads-up", ...
    QStringView path;
    /// "timer", "onboarding", "headsUp", ...
    QStringView name;
    /// The page's QML file, under the QML module's features/ folder.
    QStringView page;
    PageWindow window;
    /// The window's size in logical points; the break leaves with it.
    QSizeF size;
    /// Whether the user may resize the window, and how small it may get (below it
    /// the page no longer fits); only main pages are resizable.
    bool resizable;
    QSizeF minimumSize;
};

namespace routes {

// A new screen is a folder under presentation/features/ and a row here.
inline constexpr std::array<RouteRow, 10> table = {{
    {RouteName::timer, u"/", u"timer", u"timer/TimerPage.qml", PageWindow::main, {360, 600}, false, {}},
    {RouteName::onboarding,
     u"/onboarding",
     u"onboarding",
     u"onboarding/OnboardingPage.qml",
     PageWindow::popover,
     {720, 560},
     false,
     {}},
    {RouteName::headsUp,
     u"/heads-up",
     u"headsUp",
     u"heads_up/HeadsUpPage.qml",
     PageWindow::card,
     {440, 150},
     false,
     {}},
    {RouteName::welcomeBack,
     u"/welcome-back",
     u"welcomeBack",
     u"welcome_back/WelcomeBackPage.qml",
     PageWindow::popover,
     {360, 420},
     false,
     {}},
    {RouteName::catchUp,
     u"/catch-up",
     u"catchUp",
     u"catch_up/CatchUpPage.qml",
     PageWindow::popover,
     {360, 420},
     false,
     {}},
    {RouteName::water, u"/water", u"water", u"water/WaterCard.qml", PageWindow::card, {360, 310}, false, {}},
    {RouteName::breakSession,
     u"/break",
     u"breakSession",
     u"break/BreakSessionPage.qml",
     PageWindow::fullScreen,
     {360, 600},
     false,
     {}},
    {RouteName::settings,
     u"/settings",
     u"settings",
     u"settings/SettingsPage.qml",
     PageWindow::main,
     {800, 600},
     true,
     {720, 480}},
    {RouteName::stats, u"/stats", u"stats", u"stats/StatsPage.qml", PageWindow::main, {840, 640}, true, {720, 560}},
    {RouteName::stepAway,
     u"/step-away",
     u"stepAway",
     u"step_away/StepAwayPage.qml",
     PageWindow::main,
     {360, 480},
     false,
     {}},
}};

/// Every route, in table order.
inline constexpr std::array<RouteName, table.size()> all = [] {
    std::array<RouteName, table.size()> out{};
    for (std::size_t i = 0; i < table.size(); ++i)
        out[i] = table[i].route;
    return out;
}();

// RouteName's members index the table.
static_assert([] {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].route != RouteName(i) || (table[i].resizable && table[i].window != PageWindow::main))
            return false;
    }
    return true;
}());

[[nodiscard]] constexpr const RouteRow &row(RouteName route)
{
    return table[std::size_t(route)];
}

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
