// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

#include <optional>

namespace nubo {

/// The desktop's colour-scheme preference, read from the freedesktop settings
/// portal (org.freedesktop.appearance color-scheme) and followed when it changes.
/// Without a portal the preference is light.
class SystemColorScheme : public QObject {
    Q_OBJECT
public:
    /// Reads the preference once (briefly blocking) and listens for changes on `bus`.
    explicit SystemColorScheme(const QDBusConnection &bus, QObject *parent = nullptr);

    [[nodiscard]] bool prefersDark() const { return m_dark; }

    /// The portal's value: 1 prefers dark; 0 (no preference), 2 (light) and
    /// anything unreadable are light. Nested variants are unwrapped.
    [[nodiscard]] static bool isDarkValue(const QVariant &value);

public slots:
    /// The portal's SettingChanged signal.
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

signals:
    void prefersDarkChanged();

private:
    void setDark(bool dark);
    [[nodiscard]] std::optional<QVariant> read(const QDBusConnection &bus) const;

    bool m_dark = false;
};

} // namespace nubo
