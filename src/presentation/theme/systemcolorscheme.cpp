// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/theme/systemcolorscheme.h"

#include "presentation/log.h"

#include <QDBusArgument>
#include <QDBusMessage>

namespace nubo {

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
// The answer is only a colour; never hold the first frame up for long.
constexpr int readTimeoutMs = 500;

QVariant unwrap(QVariant v)
{
    for (int depth = 0; depth < 4; ++depth) {
        if (v.metaType() == QMetaType::fromType<QDBusVariant>())
            v = v.value<QDBusVariant>().variant();
        else if (v.metaType() == QMetaType::fromType<QDBusArgument>())
            v = qdbus_cast<QDBusVariant>(v.value<QDBusArgument>()).variant();
        else
            break;
    }
    return v;
}
} // namespace

SystemColorScheme::SystemColorScheme(const QDBusConnection &bus, QObject *parent) : QObject(parent)
{
    if (!bus.isConnected()) {
        qCWarning(lcPresentation).noquote() << QStringLiteral("SystemColorScheme: no session bus, using light");
        return;
    }
    QDBusConnection(bus).connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                                 SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    if (const auto value = read(bus))
        m_dark = isDarkValue(*value);
    else
        qCWarning(lcPresentation).noquote() << QStringLiteral("SystemColorScheme: no desktop portal, using light");
}

std::optional<QVariant> SystemColorScheme::read(const QDBusConnection &bus) const
{
    // ReadOne is the current method; Read (one variant deeper) is what older portals offer.
    for (const char *method : {"ReadOne", "Read"}) {
        QDBusMessage msg =
            QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QLatin1String(method));
        msg << appearanceGroup << colorSchemeKey;
        const QDBusMessage reply = bus.call(msg, QDBus::Block, readTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            return reply.arguments().constFirst();
        if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
            return std::nullopt;
    }
    return std::nullopt;
}

bool SystemColorScheme::isDarkValue(const QVariant &value)
{
    const QVariant v = unwrap(value);
    bool ok = false;
    const uint scheme = v.toUInt(&ok);
    return ok && scheme == 1;
}

void SystemColorScheme::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group == appearanceGroup && key == colorSchemeKey)
        setDark(isDarkValue(value.variant()));
}

void SystemColorScheme::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    emit prefersDarkChanged();
}

} // namespace nubo
