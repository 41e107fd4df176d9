// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/hostchannels.h"

#include <QDBusConnection>

#include <functional>
#include <memory>
#include <optional>

namespace nubo::host {

/// "nubo/idle": seconds since the last input event. In an X11 session the
/// XScreenSaver extension answers first, then the desktop's D-Bus idle monitors.
/// In a Wayland session the X server sees only input to X11 windows, so the
/// compositor's monitors come first (GNOME's, then the freedesktop screen
/// saver's) and the X server last. With none, the facility is missing.
class IdleChannel {
public:
    /// Milliseconds since the last input as the X server counts them, or nothing.
    using XIdleTime = std::function<std::optional<quint64>()>;

    /// The session bus and the X server of DISPLAY; a Wayland session when
    /// WAYLAND_DISPLAY is set.
    IdleChannel();
    IdleChannel(QDBusConnection bus, bool wayland, XIdleTime x11);
    ~IdleChannel();
    IdleChannel(const IdleChannel &) = delete;
    IdleChannel &operator=(const IdleChannel &) = delete;

    ChannelReply handle(const QString &method, const QVariantMap &arguments);

    /// Milliseconds since the last input, or nothing when no source answers.
    [[nodiscard]] std::optional<quint64> idleMilliseconds();
    /// The source that answered last, empty before any answered.
    [[nodiscard]] const QString &source() const { return m_source; }

private:
    struct X11;
    std::unique_ptr<X11> m_x11;
    QDBusConnection m_bus;
    bool m_wayland;
    XIdleTime m_xIdle;
    QString m_source;
};

} // namespace nubo::host
