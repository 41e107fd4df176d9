// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/tray/menubaritem.h"

#include <QDBusConnection>

#include <memory>

namespace nubo {

/// The tray item for this desktop: a StatusNotifierItem when a panel's watcher is
/// on `bus` (its panel can show the title beside the icon), else the XEmbed tray icon.
[[nodiscard]] std::unique_ptr<MenuBarItem> createMenuBarItem(const QDBusConnection &bus);

} // namespace nubo
