// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/route/routename.h"

namespace nubo::routes {

QString path(RouteName route)
{
    return row(route).path.toString();
}

QString name(RouteName route)
{
    return row(route).name.toString();
}

std::optional<RouteName> fromPath(const QString &p)
{
    // The search scans linearly and compares exactly and case-sensitively, so "/Settings" and
    // "/settings/" match nothing.
    for (const RouteRow &r : table) {
        if (r.path == p)
            return r.route;
    }
    return std::nullopt;
}

bool isMainPath(const QString &p)
{
    const auto route = fromPath(p);
    // An unknown path is neither main nor resizable, so both tests return false for it.
    return route && row(*route).window == PageWindow::main;
}

bool isResizablePath(const QString &p)
{
    const auto route = fromPath(p);
    return route && row(*route).resizable;
}

} // namespace nubo::routes
