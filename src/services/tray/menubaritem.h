// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/result.h"

#include <QObject>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace nubo {

enum class MenuItemType { normal, checkbox, submenu, separator };

/// One entry of the menu-bar item's context menu. The key is what a triggered entry reports.
struct MenuItem {
    QString key;
    MenuItemType type = MenuItemType::normal;
    QString label;
    bool disabled = false;
    bool checked = false;
    std::vector<MenuItem> submenu;

    bool operator==(const MenuItem &) const = default;
};

/// The application's item in the desktop's tray: title, icon and context menu.
/// Presses on the icon and chosen menu entries arrive as signals.
class MenuBarItem : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~MenuBarItem() override = default;

    /// Whether the desktop has a tray to show the item in.
    [[nodiscard]] virtual bool isAvailable() const = 0;
    virtual Status setTitle(const QString &title) = 0;
    /// `assetPath` as delivered with the app ("assets/tray/base_1.png").
    virtual Status setIcon(const QString &assetPath) = 0;
    virtual Status setContextMenu(const std::vector<MenuItem> &items) = 0;
    virtual Status popUpContextMenu() = 0;
    /// The item's screen rectangle in window coordinates; none when the tray does not tell.
    [[nodiscard]] virtual Result<std::optional<QRectF>> bounds() const = 0;
    virtual Status destroy() = 0;

signals:
    /// A press on the icon.
    void activated();
    /// A press that asks for the context menu.
    void contextMenuRequested();
    /// A menu entry was chosen.
    void entryTriggered(const QString &key);
};

} // namespace nubo
