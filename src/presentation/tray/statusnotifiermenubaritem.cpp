// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/tray/statusnotifiermenubaritem.h"

#include "presentation/log.h"
#include "presentation/tray/systemtraymenubaritem.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QScreen>
#include <QtEndian>

#include <atomic>

namespace nubo {

namespace {

// The id handed to the exported StatusNotifierItem together with the application name and the
// menu's object path.
const QString appId = QStringLiteral("app.nubo.Nubo");
const QString appName = QStringLiteral("Nubo");
// The error text that every setter, popUpContextMenu() and bounds() return while the item is off
// the bus, whether start() has not succeeded yet or destroy() has run.
const QString gone = QStringLiteral("the tray item was removed");

// Builds a bus name that is unique within this process from the pid and a counter that starts at
// 1, so two items never ask for the same name: pid 4242 gives "org.kde.StatusNotifierItem-4242-1",
// then "-4242-2".
QString nextServiceName()
{
    static std::atomic<int> count{0};
    return QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(QCoreApplication::applicationPid()).arg(++count);
}

} // namespace

// Only wires signals; nothing is on the bus until start() succeeds, and the service watcher
// follows the panel's watcher name appearing and disappearing.
StatusNotifierMenuBarItem::StatusNotifierMenuBarItem(QDBusConnection bus, QObject *parent)
    : MenuBarItem(parent), m_bus(std::move(bus)), m_service(nextServiceName()),
      m_item(appId, appName, QDBusObjectPath(menuPath)),
      m_watcher(watcherService, m_bus,
                QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration)
{
    connect(&m_item, &StatusNotifierItem::activateRequested, this, &StatusNotifierMenuBarItem::pressed);
    // A position of (0, 0) is read as "no position" and keeps the last known press, so bounds()
    // goes on answering from the earlier press.
    connect(&m_item, &StatusNotifierItem::contextMenuRequested, this, [this](int x, int y) {
        if (x != 0 || y != 0)
            m_press = QPoint(x, y);
        emit contextMenuRequested();
    });
    // Menu clicks arrive here from the dbusmenu object that the panel draws.
    connect(&m_menu, &DBusMenuExporter::triggered, this, &MenuBarItem::entryTriggered);
    // A panel that restarts brings up a new watcher, which knows no items yet.
    connect(&m_watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        // Before start() or after destroy() there is no name to offer, so a watcher appearing then
        // is ignored.
        if (m_onBus)
            registerWithWatcher();
    });
    // The item stays on the bus for the panel's return; it does not move to the XEmbed tray.
    connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        if (m_onBus)
            qCInfo(lcPresentation).noquote()
                << QStringLiteral("StatusNotifierMenuBarItem: the panel's watcher went away");
    });
}

// destroy() returns at once when the item is already off the bus, so an explicit destroy() before
// deletion does no harm.
StatusNotifierMenuBarItem::~StatusNotifierMenuBarItem()
{
    (void)destroy();
}

// Makes a blocking query to the bus daemon; a dropped connection, a missing daemon interface or a
// failed call all count as "no watcher".
bool StatusNotifierMenuBarItem::watcherPresent(const QDBusConnection &bus)
{
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<bool> reply = bus.interface()->isServiceRegistered(watcherService);
    return reply.isValid() && reply.value();
}

// Objects are registered before the name is taken, so by the time the watcher sees the name the
// paths already answer; any failure undoes what was done and leaves m_onBus false.
Status StatusNotifierMenuBarItem::start()
{
    if (!m_bus.isConnected())
        return Error{QStringLiteral("no session bus")};
    // Nothing but the item's own two interfaces: the object's C++ signals stay off the bus.
    const auto exported = QDBusConnection::ExportScriptableContents;
    // When the item registers but the menu fails, only itemPath needs undoing; the error text
    // comes from the connection's last error.
    if (!m_bus.registerObject(itemPath, &m_item, exported) || !m_bus.registerObject(menuPath, &m_menu, exported)) {
        m_bus.unregisterObject(itemPath);
        return Error{QStringLiteral("cannot put the tray item on the bus: %1").arg(m_bus.lastError().message())};
    }
    if (!m_bus.registerService(m_service)) {
        m_bus.unregisterObject(itemPath);
        m_bus.unregisterObject(menuPath);
        return Error{QStringLiteral("cannot take the name %1: %2").arg(m_service, m_bus.lastError().message())};
    }
    // Set before registering with the watcher so that a watcher restart from now on also
    // re-registers the item.
    m_onBus = true;
    registerWithWatcher();
    return ok();
}

// Asks the watcher to add the item by its bus name; this runs from start() and again each time a
// watcher registers on the bus.
void StatusNotifierMenuBarItem::registerWithWatcher()
{
    QDBusMessage call = QDBusMessage::createMethodCall(watcherService, QStringLiteral("/StatusNotifierWatcher"),
                                                       watcherService, QStringLiteral("RegisterStatusNotifierItem"));
    call << m_service;
    // Not waited for: a busy panel must not hold up the start.
    auto *pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<> reply = *w;
        // A refusal is only logged: the item stays on the bus, and a later watcher registration
        // tries again.
        if (reply.isError())
            qCWarning(lcPresentation).noquote()
                << QStringLiteral("StatusNotifierMenuBarItem: the panel did not take the item: %1")
                       .arg(reply.error().message());
        w->deleteLater();
    });
}

bool StatusNotifierMenuBarItem::isAvailable() const
{
    // This says nothing about whether a panel is listening; it is true only between a successful
    // start() and destroy().
    return m_onBus;
}

Status StatusNotifierMenuBarItem::setTitle(const QString &title)
{
    if (!m_onBus)
        return Error{gone};
    m_item.setLabel(title);
    // "3 files" gives the label "3 files" and the tooltip "Nubo 3 files"; an empty title leaves
    // the tooltip at "Nubo".
    m_item.setToolTip(title.isEmpty() ? appName : appName + QStringLiteral(" ") + title);
    return ok();
}

DBusImageList StatusNotifierMenuBarItem::imagesFor(const QIcon &icon)
{
    DBusImageList images;
    QList<QSize> seen;
    // Each size drawn for the icon, once; a size the icon would have to scale is
    // left out.
    for (const QSize &size : icon.availableSizes()) {
        // For a 24×24 size this tries 24×24 and 48×48, the second only if the icon really draws
        // it.
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage image = icon.pixmap(size, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
            // The exact-size test drops pixmaps the icon only scaled. The seen check means that a
            // 48 size at ratio 1 and a 24 size at ratio 2, which both give 48×48, are sent once.
            if (image.isNull() || image.size() != size * ratio || seen.contains(image.size()))
                continue;
            seen.append(image.size());
            QByteArray pixels(qsizetype(image.width()) * image.height() * 4, Qt::Uninitialized);
            auto *out = reinterpret_cast<quint32 *>(pixels.data());
            for (int y = 0; y < image.height(); ++y) {
                const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    *out++ = qToBigEndian(row[x]);
            }
            images.append({image.width(), image.height(), pixels});
        }
    }
    return images;
}

Status StatusNotifierMenuBarItem::setIcon(const QString &assetPath)
{
    if (!m_onBus)
        return Error{gone};
    // Images are cached per asset path. A failed load caches nothing, so the next call for that
    // path tries again.
    auto it = m_icons.constFind(assetPath);
    if (it == m_icons.constEnd()) {
        const QIcon icon = SystemTrayMenuBarItem::iconFor(SystemTrayMenuBarItem::resourcePath(assetPath));
        const DBusImageList images = imagesFor(icon);
        if (images.isEmpty())
            return Error{QStringLiteral("no icon at %1").arg(assetPath)};
        it = m_icons.insert(assetPath, images);
    }
    // The asset path goes along with the images.
    m_item.setIcon(assetPath, *it);
    return ok();
}

Status StatusNotifierMenuBarItem::setContextMenu(const std::vector<MenuItem> &items)
{
    if (!m_onBus)
        return Error{gone};
    // Replaces the exported layout; the panel reads it from the menu object when it opens the
    // menu.
    m_menu.setItems(items);
    return ok();
}

Status StatusNotifierMenuBarItem::popUpContextMenu()
{
    // The panel opens the menu itself, from the dbusmenu object.
    return m_onBus ? ok() : Status(Error{gone});
}

void StatusNotifierMenuBarItem::pressed(int x, int y)
{
    // The same (0, 0) rule as for context-menu requests.
    if (x != 0 || y != 0)
        m_press = QPoint(x, y);
    emit activated();
}

Result<std::optional<QRectF>> StatusNotifierMenuBarItem::bounds() const
{
    if (!m_onBus)
        return Error{gone};
    // The protocol tells no rectangle, only where the last press was. Under a panel
    // at the top, the rectangle reaches down to the panel's lower edge.
    if (!m_press)
        return std::optional<QRectF>();
    // Example: a top panel whose available area starts at y = 32 and a press at (1800, 10) give a
    // zero-width rectangle from y = 10 down to 32. A press inside the area, or on no known screen,
    // gives a zero-size rectangle at the press.
    QRectF rect(*m_press, QSizeF(0, 0));
    if (const QScreen *screen = QGuiApplication::screenAt(*m_press)) {
        const QRect area = screen->availableGeometry();
        if (m_press->y() < area.top())
            rect.setBottom(area.top());
    }
    return std::optional<QRectF>(rect);
}

// Running it twice is harmless. m_onBus is cleared first, so the setters fail and watcher restarts
// no longer re-register the item.
Status StatusNotifierMenuBarItem::destroy()
{
    if (!m_onBus)
        return ok();
    m_onBus = false;
    // Giving up the name is what tells the watcher the item is gone.
    m_bus.unregisterService(m_service);
    // The objects come off after the name, the reverse of start().
    m_bus.unregisterObject(itemPath);
    m_bus.unregisterObject(menuPath);
    return ok();
}

} // namespace nubo
