// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/theme/systemcolorscheme.h"

#include "presentation/log.h"

#include "platform/portalsettings.h"

namespace nubo {

namespace {
// The portal's group and key for the colour scheme, used both for the first read and to filter
// SettingChanged.
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
// The answer is only a colour; never hold the first frame up for long.
constexpr int readTimeoutMs = 500;

} // namespace

SystemColorScheme::SystemColorScheme(const QDBusConnection &bus, QObject *parent) : QObject(parent)
{
    // Without a bus nothing is subscribed, m_dark stays false and prefersDarkChanged never fires.
    if (!bus.isConnected()) {
        qCWarning(lcPresentation).noquote() << QStringLiteral("SystemColorScheme: no session bus, using light");
        return;
    }
    // The bus is copied because connecting needs a non-const connection. The SettingChanged
    // subscription stays in place even when the read below fails, so a later change can still
    // switch to dark.
    QDBusConnection(bus).connect(platform::portalService, platform::portalPath, platform::portalSettingsInterface,
                                 QStringLiteral("SettingChanged"), this,
                                 SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    // The read blocks for at most readTimeoutMs. The first value is stored without a signal, since
    // nothing can be connected yet.
    if (const auto value = read(bus))
        m_dark = isDarkValue(*value);
    else
        qCWarning(lcPresentation).noquote() << QStringLiteral("SystemColorScheme: no desktop portal, using light");
}

std::optional<QVariant> SystemColorScheme::read(const QDBusConnection &bus) const
{
    return platform::readPortalSetting(bus, appearanceGroup, colorSchemeKey, readTimeoutMs);
}

bool SystemColorScheme::isDarkValue(const QVariant &value)
{
    // The portal can wrap the number in nested variants, so it is unwrapped first. A value that is
    // not a number, or any number but 1, counts as light.
    const QVariant v = platform::unwrapPortalValue(value);
    bool ok = false;
    const uint scheme = v.toUInt(&ok);
    return ok && scheme == 1;
}

void SystemColorScheme::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    // Other settings of the portal are ignored.
    if (group == appearanceGroup && key == colorSchemeKey)
        setDark(isDarkValue(value.variant()));
}

void SystemColorScheme::setDark(bool dark)
{
    // Emits only on a real change, so repeated identical values cause no redraw.
    if (m_dark == dark)
        return;
    m_dark = dark;
    emit prefersDarkChanged();
}

} // namespace nubo
