// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QString>
#include <QVariant>

#include <optional>

namespace nubo::platform {

// The desktop portal's settings interface, where desktops publish their
// appearance and animation choices.
inline const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
inline const QString portalSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

/// One setting, its variant layers taken off; none when there is no portal, it
/// does not know the key, or it does not answer within timeoutMs.
[[nodiscard]] std::optional<QVariant> readPortalSetting(const QDBusConnection &bus, const QString &group,
                                                        const QString &key, int timeoutMs);

/// A portal value without its D-Bus variant layers (Read adds one more than ReadOne).
[[nodiscard]] QVariant unwrapPortalValue(QVariant value);

} // namespace nubo::platform
