// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/channels/idlechannel.h"

#include "host/log.h"

#include <QDBusMessage>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace nubo::host {

namespace {

// Each D-Bus call waits at most half a second, so a monitor that never answers delays one poll by
// at most this long per D-Bus source tried.
constexpr int dbusTimeoutMs = 500;

// Calls a method that takes no arguments and reads the first reply argument as an unsigned
// integer, scaled by unitMs into milliseconds. For example, GetSessionIdleTime answering 42 with
// unitMs 1000 gives 42000. A disconnected bus, an error reply, an empty reply or a non-numeric
// first argument all give nothing.
std::optional<quint64> askDBus(const QDBusConnection &bus, const QString &service, const QString &path,
                               const QString &interface, const QString &method, quint64 unitMs)
{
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

    // Opens the display named by DISPLAY. Available stays false when there is no display, when the
    // server lacks the screen saver extension, or when the info block cannot be allocated. The
    // destructor frees whichever of the two was obtained.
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

IdleChannel::IdleChannel()
    : m_x11(std::make_unique<X11>()), m_bus(QDBusConnection::sessionBus()),
      m_wayland(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
{
    // The lambda keeps a raw pointer to the X11 object owned by m_x11. It lives exactly as long as
    // this channel, and XScreenSaverInfo::idle is already in milliseconds.
    m_xIdle = [x = m_x11.get()]() -> std::optional<quint64> {
        if (x->available && XScreenSaverQueryInfo(x->display, DefaultRootWindow(x->display), x->info))
            return quint64(x->info->idle);
        return std::nullopt;
    };
}

// This constructor builds no X11 object, so m_x11 stays null and only the given callable is asked.
// An empty callable is treated as no answer when the sources are built below.
IdleChannel::IdleChannel(QDBusConnection bus, bool wayland, XIdleTime x11)
    : m_bus(std::move(bus)), m_wayland(wayland), m_xIdle(std::move(x11))
{
}

IdleChannel::~IdleChannel() = default;

std::optional<quint64> IdleChannel::idleMilliseconds()
{
    struct Source {
        QString name;
        std::function<std::optional<quint64>()> ask;
    };
    const Source mutter{QStringLiteral("org.gnome.Mutter.IdleMonitor"), [this] {
                            return askDBus(m_bus, QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                           QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                           QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                           QStringLiteral("GetIdletime"), 1);
                        }};
    const Source screenSaver{QStringLiteral("org.freedesktop.ScreenSaver"), [this] {
                                 return askDBus(m_bus, QStringLiteral("org.freedesktop.ScreenSaver"),
                                                QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                QStringLiteral("org.freedesktop.ScreenSaver"),
                                                QStringLiteral("GetSessionIdleTime"), 1000);
                             }};
    const Source x11{QStringLiteral("the XScreenSaver extension"),
                     [this] { return m_xIdle ? m_xIdle() : std::nullopt; }};

    // Sources are asked in this order and the first answer wins. A source that fails is simply
    // skipped, so on an X11 session a missing screen saver extension falls through to the D-Bus
    // monitors.
    const Source *order[3] = {&x11, &mutter, &screenSaver};
    if (m_wayland) {
        order[0] = &mutter;
        order[1] = &screenSaver;
        order[2] = &x11;
    }
    for (const Source *source : order) {
        const auto ms = source->ask();
        if (!ms)
            continue;
        // Logging only when the answering source changes keeps repeated polls from the same source
        // to a single log line.
        if (m_source != source->name) {
            m_source = source->name;
            qCInfo(lcHost).noquote() << QStringLiteral("nubo: idle time from %1").arg(m_source);
        }
        return ms;
    }
    return std::nullopt;
}

ChannelReply IdleChannel::handle(const QString &method, const QVariantMap &)
{
    if (method != channelmethod::getIdleSeconds)
        return ChannelReply::notImplemented();
    const auto ms = idleMilliseconds();
    if (!ms)
        return ChannelReply::notImplemented();
    // Milliseconds become fractional seconds, so 1500 ms is sent as 1.5. No answering source is
    // reported the same way as an unknown method.
    return ChannelReply::success(double(*ms) / 1000.0);
}

} // namespace nubo::host
