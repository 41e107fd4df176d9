// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/tray/menubaritemfactory.h"

#include "presentation/log.h"
#include "presentation/tray/statusnotifiermenubaritem.h"
#include "presentation/tray/systemtraymenubaritem.h"

namespace nubo {

std::unique_ptr<MenuBarItem> createMenuBarItem(const QDBusConnection &bus)
{
    // A watcher on the bus is tried first; if start fails, its error message is logged and the
    // XEmbed tray is used instead.
    if (StatusNotifierMenuBarItem::watcherPresent(bus)) {
        auto item = std::make_unique<StatusNotifierMenuBarItem>(bus);
        const Status st = item->start();
        if (st)
            return item;
        qCInfo(lcPresentation).noquote()
            << QStringLiteral("StatusNotifierMenuBarItem: %1; using the XEmbed tray").arg(st.error().message);
    }
    // Reached when no watcher is present or the StatusNotifierItem could not start.
    return std::make_unique<SystemTrayMenuBarItem>();
}

} // namespace nubo
