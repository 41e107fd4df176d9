#include "host/channels/idlechannel.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace nubo::host {

namespace {

constexpr int dbusTimeoutMs = 500;

std::optional<quint64> askDBus(const QString &service, const QString &path, const QString &interface,
                               const QString &method, quint64 unitMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    const QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    const QDBusMessage reply = bus.call(call, QDBus::Block, dbusTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    const quint64 value = reply.arguments().first().toULongLong(&ok);
    return ok ? std::optional(value * unitMs) : std::nullopt;
}

} // namespace

// An X connection of our own, so idle time works whatever Qt platform runs.
struct IdleChannel::X11 {
    Display *display = nullptr;
    XScreenSaverInfo *info = nullptr;
    bool available = false;

    X11()
    {
        display = XOpenDisplay(nullptr);
        if (!display)
            return;
        int event = 0, error = 0;
        if (!XScreenSaverQueryExtension(display, &event, &error))
            return;
        info = XScreenSaverAllocInfo();
        available = info != nullptr;
    }
    ~X11()
    {
        if (info)
            XFree(info);
        if (display)
            XCloseDisplay(display);
    }
};

IdleChannel::IdleChannel() : m_x11(std::make_unique<X11>()) {}

IdleChannel::~IdleChannel() = default;

std::optional<quint64> IdleChannel::idleMilliseconds()
{
    if (m_x11->available && XScreenSaverQueryInfo(m_x11->display, DefaultRootWindow(m_x11->display), m_x11->info))
        return quint64(m_x11->info->idle);

    if (auto ms = askDBus(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                          QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                          QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"), 1))
        return ms;
    return askDBus(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
                   QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetSessionIdleTime"), 1000);
}

ChannelReply IdleChannel::handle(const QString &method, const QVariantMap &)
{
    if (method != u"getIdleSeconds")
        return ChannelReply::notImplemented();
    const auto ms = idleMilliseconds();
    if (!ms)
        return ChannelReply::notImplemented();
    return ChannelReply::success(double(*ms) / 1000.0);
}

} // namespace nubo::host
