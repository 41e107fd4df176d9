// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

namespace nubo {

/// What a host channel call came back with.
struct ChannelReply {
    enum class Kind { Success, Error, NotImplemented, Missing };

    Kind kind = Kind::Missing;
    QVariant value;  // Success
    QString code;    // Error
    QString message; // Error

    static ChannelReply success(QVariant v = {}) { return {Kind::Success, std::move(v), {}, {}}; }
    static ChannelReply error(QString code, QString message)
    {
        return {Kind::Error, {}, std::move(code), std::move(message)};
    }
    static ChannelReply notImplemented() { return {Kind::NotImplemented, {}, {}, {}}; }
    static ChannelReply missing() { return {Kind::Missing, {}, {}, {}}; }

    [[nodiscard]] bool isSuccess() const { return kind == Kind::Success; }
    /// A missing handler and a not-implemented method both mean the facility is absent.
    [[nodiscard]] bool isAbsent() const { return kind == Kind::NotImplemented || kind == Kind::Missing; }
    /// "code: message" for errors, a fixed word for the other failures; for log lines.
    [[nodiscard]] QString describe() const;
};

/// The request/reply channels between the library and the host. The host
/// registers one handler per channel before the app starts; tests register fakes.
/// Calls are answered synchronously on the calling (UI) thread. A channel may
/// also report what changed on its own side: the host notifies, and the one
/// listener the library set for that channel hears it at once.
class HostChannels {
public:
    using Handler = std::function<ChannelReply(const QString &method, const QVariantMap &arguments)>;
    using Listener = std::function<void(const QString &event, const QVariantMap &arguments)>;

    void setHandler(const QString &channel, Handler handler);
    void removeHandler(const QString &channel);

    /// Arguments are passed by value: the handler gets its own copy.
    ChannelReply call(const QString &channel, const QString &method, QVariantMap arguments = {}) const;

    void setListener(const QString &channel, Listener listener);
    void removeListener(const QString &channel);
    /// Tells the channel's listener, if any; nothing otherwise.
    void notify(const QString &channel, const QString &event, QVariantMap arguments = {}) const;

private:
    QHash<QString, Handler> m_handlers;
    QHash<QString, Listener> m_listeners;
};

namespace channel {
inline const QString idle = QStringLiteral("nubo/idle");
inline const QString system = QStringLiteral("nubo/system");
inline const QString meeting = QStringLiteral("nubo/meeting");
inline const QString screens = QStringLiteral("nubo/screens");
inline const QString launchAtStartup = QStringLiteral("launch_at_startup");
inline const QString windows = QStringLiteral("nubo/windows");
inline const QString desktop = QStringLiteral("nubo/desktop");
} // namespace channel

/// The channels' method names, shared by the library's callers and the host's handlers.
namespace channelmethod {
inline const QString getIdleSeconds = QStringLiteral("getIdleSeconds");
inline const QString playChime = QStringLiteral("playChime");
inline const QString getMediaActivity = QStringLiteral("getMediaActivity");
inline const QString coverOtherScreens = QStringLiteral("coverOtherScreens");
inline const QString uncoverScreens = QStringLiteral("uncoverScreens");
inline const QString clampToScreen = QStringLiteral("clampToScreen");
inline const QString trayYCorrection = QStringLiteral("trayYCorrection");
inline const QString updateMirror = QStringLiteral("updateMirror");
inline const QString launchAtStartupIsEnabled = QStringLiteral("launchAtStartupIsEnabled");
inline const QString launchAtStartupSetEnabled = QStringLiteral("launchAtStartupSetEnabled");
inline const QString getFrontWindow = QStringLiteral("getFrontWindow");
inline const QString listWindows = QStringLiteral("listWindows");
inline const QString getEnableAnimations = QStringLiteral("getEnableAnimations");
} // namespace channelmethod

/// What a channel reports on its own.
namespace channelevent {
inline const QString frontWindowChanged = QStringLiteral("frontWindowChanged");
inline const QString animationsChanged = QStringLiteral("animationsChanged");
} // namespace channelevent

} // namespace nubo
