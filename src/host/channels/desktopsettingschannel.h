// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/hostchannels.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

#include <functional>
#include <optional>

namespace nubo::host {

/// "nubo/desktop": the desktop's own settings that Nubo follows.
/// "getEnableAnimations" answers whether the desktop animates (a bool), from the
/// first place that says: the settings portal's org.gnome.desktop.interface
/// enable-animations, gsettings' value of the same key, then GTK's
/// gtk-enable-animations in gtk-3.0/settings.ini or gtk-4.0/settings.ini; not
/// implemented when none does. A change the portal announces is reported on the
/// channel as "animationsChanged".
class DesktopSettingsChannel : public QObject {
    Q_OBJECT
public:
    /// Each place the answer may come from; nothing when it does not say.
    struct Sources {
        std::function<std::optional<bool>()> portal;
        std::function<std::optional<bool>()> gsettings;
        std::function<std::optional<bool>()> gtk;
    };

    /// Reads the portal on `bus`, gsettings from PATH and the GTK files under
    /// $XDG_CONFIG_HOME; follows the portal's SettingChanged signal.
    DesktopSettingsChannel(HostChannels &channels, const QDBusConnection &bus, QObject *parent = nullptr);
    DesktopSettingsChannel(HostChannels &channels, Sources sources, QObject *parent = nullptr);

    ChannelReply handle(const QString &method, const QVariantMap &arguments);

    /// The first source's answer, in the order portal, gsettings, GTK.
    [[nodiscard]] static std::optional<bool> firstAnswer(const Sources &sources);
    /// What `gsettings get` prints for a boolean ("true", "false").
    [[nodiscard]] static std::optional<bool> parseGSettings(const QByteArray &output);
    /// gtk-enable-animations in a settings.ini's [Settings] group.
    [[nodiscard]] static std::optional<bool> parseGtkSettings(const QString &text);
    /// The GTK 3 file, then the GTK 4 one, under `configHome`.
    [[nodiscard]] static std::optional<bool> readGtkFiles(const QString &configHome);
    /// A portal reply's value; Read wraps it in one more variant than ReadOne.
    [[nodiscard]] static std::optional<bool> portalValue(const QVariant &value);

public slots:
    /// The portal's SettingChanged signal.
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    HostChannels &m_channels;
    Sources m_sources;
};

} // namespace nubo::host
