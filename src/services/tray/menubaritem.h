#pragma once

#include "core/result.h"

#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace nubo {

enum class MenuItemType { normal, checkbox, submenu, separator };

/// One entry of the menu-bar item's context menu. The key is what click handlers match.
struct MenuItem {
    QString key;
    MenuItemType type = MenuItemType::normal;
    QString label;
    bool disabled = false;
    bool checked = false;
    std::vector<MenuItem> submenu;

    bool operator==(const MenuItem &) const = default;
};

/// Hears presses on the menu-bar icon and clicks on its menu entries.
class MenuBarListener {
public:
    virtual ~MenuBarListener() = default;
    virtual void onTrayIconMouseDown() = 0;
    virtual void onTrayIconRightMouseDown() = 0;
    virtual void onTrayMenuItemClick(const MenuItem &item) = 0;
};

/// The application's item in the desktop's tray: title, icon and context menu.
class MenuBarItem {
public:
    virtual ~MenuBarItem() = default;

    /// Whether the desktop has a tray to show the item in.
    [[nodiscard]] virtual bool isAvailable() const = 0;
    virtual Status setTitle(const QString &title) = 0;
    /// `assetPath` as delivered with the app ("assets/tray/base_1.png").
    virtual Status setIcon(const QString &assetPath) = 0;
    virtual Status setContextMenu(const std::vector<MenuItem> &items) = 0;
    virtual Status popUpContextMenu() = 0;
    /// The item's screen rectangle in window coordinates; none when the tray does not tell.
    [[nodiscard]] virtual Result<std::optional<QRectF>> bounds() const = 0;
    virtual void addListener(MenuBarListener *listener) = 0;
    virtual void removeListener(MenuBarListener *listener) = 0;
    virtual Status destroy() = 0;
};

} // namespace nubo
