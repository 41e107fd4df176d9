// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/tray/systemtraymenubaritem.h"

#include "presentation/tray/trayiconsizes.h"

#include <QCursor>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace nubo {

namespace {
const QString appName = QStringLiteral("Nubo");
} // namespace

SystemTrayMenuBarItem::SystemTrayMenuBarItem(QObject *parent)
    : MenuBarItem(parent), m_menu(std::make_unique<QMenu>()), m_icon(std::make_unique<QSystemTrayIcon>())
{
    m_icon->setToolTip(appName);
    // Set on the icon so that trays which draw the menu themselves get it too.
    m_icon->setContextMenu(m_menu.get());
    connect(m_icon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            emit activated();
        else if (reason == QSystemTrayIcon::Context)
            emit contextMenuRequested();
    });
    connect(&m_frames, &XEmbedIconFrames::fellBack, this, [this] {
        if (m_icon && m_icons.contains(m_iconPath))
            m_icon->setIcon(m_icons.value(m_iconPath));
    });
}

SystemTrayMenuBarItem::~SystemTrayMenuBarItem()
{
    if (m_icon)
        m_icon->hide();
}

bool SystemTrayMenuBarItem::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

QString SystemTrayMenuBarItem::resourcePath(const QString &assetPath)
{
    return QStringLiteral(":/") + assetPath;
}

Status SystemTrayMenuBarItem::setTitle(const QString &title)
{
    if (!m_icon)
        return Error{QStringLiteral("the tray item was removed")};
    m_title = title;
    m_icon->setToolTip(title.isEmpty() ? appName : appName + QStringLiteral(" ") + title);
    return ok();
}

QIcon SystemTrayMenuBarItem::iconFor(const QString &file)
{
    QIcon icon;
    if (QPixmap(file).isNull())
        return icon;
    // Full colour, not a mask: Nubo looks the same on light and dark panels. One
    // pixmap per size, so the host's slot gets a frame drawn for it, never a
    // resampled one.
    for (const int size : TrayIconSizes::all) {
        const QString sized =
            size == TrayIconSizes::base ? file : file.chopped(4) + QStringLiteral("-%1.png").arg(size);
        const QPixmap pixmap(sized);
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}

Status SystemTrayMenuBarItem::setIcon(const QString &assetPath)
{
    if (!m_icon)
        return Error{QStringLiteral("the tray item was removed")};
    if (assetPath == m_iconPath && m_icon->isVisible())
        return ok();
    auto it = m_icons.constFind(assetPath);
    const bool newPath = it == m_icons.constEnd();
    if (newPath) {
        const QIcon icon = iconFor(resourcePath(assetPath));
        if (icon.isNull())
            return Error{QStringLiteral("no icon at %1").arg(assetPath)};
        it = m_icons.insert(assetPath, icon);
    }
    m_iconPath = assetPath;
    if (m_icon->isVisible() && m_frames.showFrame(assetPath, *it)) {
        // Qt's own icon is only what it paints on exposes, before the frame is
        // drawn again: keeping it to the first frame of each new set costs one
        // repaint per new file, not one per frame.
        if (newPath)
            m_icon->setIcon(*it);
        return ok();
    }
    m_icon->setIcon(*it);
    if (!m_icon->isVisible())
        m_icon->show();
    return ok();
}

void SystemTrayMenuBarItem::addItems(QMenu *menu, const std::vector<MenuItem> &items)
{
    for (const MenuItem &item : items) {
        if (item.type == MenuItemType::separator) {
            menu->addSeparator();
            continue;
        }
        if (item.type == MenuItemType::submenu) {
            QMenu *sub = menu->addMenu(item.label);
            sub->setEnabled(!item.disabled);
            addItems(sub, item.submenu);
            continue;
        }
        QAction *action = menu->addAction(item.label);
        action->setEnabled(!item.disabled);
        if (item.type == MenuItemType::checkbox) {
            action->setCheckable(true);
            action->setChecked(item.checked);
        }
        const int id = m_nextId++;
        m_items.insert(id, item);
        connect(action, &QAction::triggered, this, [this, id] { clicked(id); });
    }
}

Status SystemTrayMenuBarItem::setContextMenu(const std::vector<MenuItem> &items)
{
    if (!m_menu)
        return Error{QStringLiteral("the tray item was removed")};
    // clear() deletes the actions the menu owns but not the submenus it made (their
    // entries belong to them), which would pile up with every rebuild. Later, not
    // now: the rebuild may come from a click on one of their entries.
    for (QMenu *sub : m_menu->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
        sub->deleteLater();
    m_menu->clear();
    m_items.clear();
    addItems(m_menu.get(), items);
    return ok();
}

void SystemTrayMenuBarItem::clicked(int id)
{
    const auto it = m_items.constFind(id);
    if (it == m_items.constEnd())
        return;
    // A copy: a receiver may rebuild the menu.
    const QString key = it->key;
    emit entryTriggered(key);
}

Status SystemTrayMenuBarItem::popUpContextMenu()
{
    if (!m_menu)
        return Error{QStringLiteral("the tray item was removed")};
    // The X11 tray has already opened it on the press.
    if (!m_menu->isVisible())
        m_menu->popup(QCursor::pos());
    return ok();
}

Result<std::optional<QRectF>> SystemTrayMenuBarItem::bounds() const
{
    if (!m_icon)
        return Error{QStringLiteral("the tray item was removed")};
    const QRect r = m_icon->geometry();
    if (!m_icon->isVisible() || r.isEmpty())
        return std::optional<QRectF>();
    return std::optional<QRectF>(QRectF(r));
}

Status SystemTrayMenuBarItem::destroy()
{
    if (m_icon) {
        m_icon->hide();
        m_icon.reset();
    }
    return ok();
}

} // namespace nubo
