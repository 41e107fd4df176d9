// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/tray/dbusmenuexporter.h"
#include "presentation/tray/statusnotifieritem.h"
#include "services/tray/menubaritem.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QHash>
#include <QPoint>

#include <optional>

class QIcon;

namespace nubo {

/// The tray item as a StatusNotifierItem on the session bus, for panels that host
/// such items. Unlike the XEmbed tray, these panels can show the title as a text
/// label beside the icon, and they draw the menu themselves from a dbusmenu object.
class StatusNotifierMenuBarItem : public MenuBarItem {
    Q_OBJECT
public:
    static inline const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
    static inline const QString itemPath = QStringLiteral("/StatusNotifierItem");
    static inline const QString menuPath = QStringLiteral("/MenuBar");

    explicit StatusNotifierMenuBarItem(QDBusConnection bus, QObject *parent = nullptr);
    ~StatusNotifierMenuBarItem() override;

    /// Whether a panel's watcher is on the bus to register items with.
    [[nodiscard]] static bool watcherPresent(const QDBusConnection &bus);
    /// Puts the item and its menu on the bus under a name of their own and
    /// registers the item with the watcher.
    Status start();
    /// The item's own bus name, "org.kde.StatusNotifierItem-<pid>-<n>".
    [[nodiscard]] QString serviceName() const { return m_service; }

    [[nodiscard]] bool isAvailable() const override;
    Status setTitle(const QString &title) override;
    Status setIcon(const QString &assetPath) override;
    Status setContextMenu(const std::vector<MenuItem> &items) override;
    Status popUpContextMenu() override;
    [[nodiscard]] Result<std::optional<QRectF>> bounds() const override;
    Status destroy() override;

    /// An icon's images as the bus carries them: ARGB32 in network byte order, one per size.
    [[nodiscard]] static DBusImageList imagesFor(const QIcon &icon);

private:
    void registerWithWatcher();
    void pressed(int x, int y);

    QDBusConnection m_bus;
    QString m_service;
    StatusNotifierItem m_item;
    DBusMenuExporter m_menu;
    QDBusServiceWatcher m_watcher;
    // Each frame converted once; an animation step only hands over ready images.
    QHash<QString, DBusImageList> m_icons;
    std::optional<QPoint> m_press;
    bool m_onBus = false;
};

} // namespace nubo
