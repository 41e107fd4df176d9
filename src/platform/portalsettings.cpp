// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/portalsettings.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>

namespace nubo::platform {

// Tries ReadOne, and falls back to Read only when the portal answers UnknownMethod. Any other
// error, a timeout included, ends with none.
std::optional<QVariant> readPortalSetting(const QDBusConnection &bus, const QString &group, const QString &key,
                                          int timeoutMs)
{
    if (!bus.isConnected())
        return std::nullopt;
    // ReadOne is the current method; Read is what older portals offer.
    for (const char *method : {"ReadOne", "Read"}) {
        QDBusMessage msg =
            QDBusMessage::createMethodCall(portalService, portalPath, portalSettingsInterface, QLatin1String(method));
        msg << group << key;
        // Blocks the caller for up to timeoutMs on each call.
        const QDBusMessage reply = bus.call(msg, QDBus::Block, timeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            return unwrapPortalValue(reply.arguments().constFirst());
        if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
            return std::nullopt;
    }
    return std::nullopt;
}

QVariant unwrapPortalValue(QVariant value)
{
    // Peels at most four layers, each either a demarshalled QDBusVariant or a raw QDBusArgument
    // holding one. Any other type stops the loop and is returned as it is.
    for (int depth = 0; depth < 4; ++depth) {
        if (value.metaType() == QMetaType::fromType<QDBusVariant>())
            value = value.value<QDBusVariant>().variant();
        else if (value.metaType() == QMetaType::fromType<QDBusArgument>())
            value = qdbus_cast<QDBusVariant>(value.value<QDBusArgument>()).variant();
        else
            break;
    }
    return value;
}

} // namespace nubo::platform
