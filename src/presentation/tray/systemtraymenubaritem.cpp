#include "presentation/tray/systemtraymenubaritem.h"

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
    const QPixmap small(file);
    if (small.isNull())
        return {};
    // Full colour, not a mask: Nubo looks the same on light and dark panels.
    QIcon icon(small);
    const QString large = file.chopped(4) + QStringLiteral("@2x.png");
    if (QFile::exists(large))
        icon.addPixmap(QPixmap(large));
    return icon;
}

Status SystemTrayMenuBarItem::setIcon(const QString &assetPath)
{
    if (!m_icon)
        return Error{QStringLiteral("the tray item was removed")};
    if (assetPath == m_iconPath && m_icon->isVisible())
        return ok();
    auto it = m_icons.constFind(assetPath);
    if (it == m_icons.constEnd()) {
        const QIcon icon = iconFor(resourcePath(assetPath));
        if (icon.isNull())
            return Error{QStringLiteral("no icon at %1").arg(assetPath)};
        it = m_icons.insert(assetPath, icon);
    }
    m_iconPath = assetPath;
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
