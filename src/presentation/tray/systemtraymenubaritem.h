// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/tray/xembediconframes.h"
#include "services/tray/menubaritem.h"

#include <QHash>
#include <QIcon>
#include <QObject>

#include <memory>
#include <vector>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace nubo {

/// The tray item over QSystemTrayIcon with a QMenu. Linux trays show no text
/// beside the icon, so the title is the icon's tooltip.
class SystemTrayMenuBarItem : public MenuBarItem {
    Q_OBJECT
public:
    explicit SystemTrayMenuBarItem(QObject *parent = nullptr);
    ~SystemTrayMenuBarItem() override;

    [[nodiscard]] bool isAvailable() const override;
    Status setTitle(const QString &title) override;
    Status setIcon(const QString &assetPath) override;
    Status setContextMenu(const std::vector<MenuItem> &items) override;
    Status popUpContextMenu() override;
    [[nodiscard]] Result<std::optional<QRectF>> bounds() const override;
    Status destroy() override;

    [[nodiscard]] QSystemTrayIcon *icon() const { return m_icon.get(); }
    [[nodiscard]] QMenu *menu() const { return m_menu.get(); }
    [[nodiscard]] QString title() const { return m_title; }

    /// Where an asset path lives in the application's resources.
    [[nodiscard]] static QString resourcePath(const QString &assetPath);
    /// The icon for a tray frame file: its pixmap at every size drawn for it.
    [[nodiscard]] static QIcon iconFor(const QString &file);

private:
    void addItems(QMenu *menu, const std::vector<MenuItem> &items);
    void clicked(int id);

    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    QHash<int, MenuItem> m_items;
    int m_nextId = 1;
    QString m_title;
    // Each frame decoded once; an animation step only hands over a ready icon.
    QHash<QString, QIcon> m_icons;
    QString m_iconPath;
    // Frames shown on the X server while QSystemTrayIcon's own icon stays put.
    XEmbedIconFrames m_frames;
};

} // namespace nubo
