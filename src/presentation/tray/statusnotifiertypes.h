// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace nubo {

/// One icon image on the bus, (iiay): ARGB32 pixels in network byte order.
struct DBusImage {
    int width = 0;
    int height = 0;
    QByteArray pixels;
};
using DBusImageList = QList<DBusImage>;

/// The item's tooltip, (sa(iiay)ss).
struct DBusToolTip {
    QString iconName;
    DBusImageList image;
    QString title;
    QString description;
};

/// One menu entry with its children, (ia{sv}av); the children travel as variants.
struct DBusMenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};

/// An entry's properties, (ia{sv}).
struct DBusMenuItemProperties {
    int id = 0;
    QVariantMap properties;
};
using DBusMenuItemPropertiesList = QList<DBusMenuItemProperties>;

/// Properties an entry no longer has, (ias).
struct DBusMenuItemKeys {
    int id = 0;
    QStringList keys;
};
using DBusMenuItemKeysList = QList<DBusMenuItemKeys>;

/// One event of a batch, (isvu).
struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using DBusMenuEventList = QList<DBusMenuEvent>;

QDBusArgument &operator<<(QDBusArgument &arg, const DBusImage &image);
const QDBusArgument &operator>>(const QDBusArgument &arg, DBusImage &image);
QDBusArgument &operator<<(QDBusArgument &arg, const DBusToolTip &tip);
const QDBusArgument &operator>>(const QDBusArgument &arg, DBusToolTip &tip);
QDBusArgument &operator<<(QDBusArgument &arg, const DBusMenuLayoutItem &item);
const QDBusArgument &operator>>(const QDBusArgument &arg, DBusMenuLayoutItem &item);
QDBusArgument &operator<<(QDBusArgument &arg, const DBusMenuItemProperties &item);
const QDBusArgument &operator>>(const QDBusArgument &arg, DBusMenuItemProperties &item);
QDBusArgument &operator<<(QDBusArgument &arg, const DBusMenuItemKeys &item);
const QDBusArgument &operator>>(const QDBusArgument &arg, DBusMenuItemKeys &item);
QDBusArgument &operator<<(QDBusArgument &arg, const DBusMenuEvent &event);
const QDBusArgument &operator>>(const QDBusArgument &arg, DBusMenuEvent &event);

/// Makes the types above known to QtDBus; safe to call more than once.
void registerStatusNotifierTypes();

} // namespace nubo

Q_DECLARE_METATYPE(nubo::DBusImage)
Q_DECLARE_METATYPE(nubo::DBusToolTip)
Q_DECLARE_METATYPE(nubo::DBusMenuLayoutItem)
Q_DECLARE_METATYPE(nubo::DBusMenuItemProperties)
Q_DECLARE_METATYPE(nubo::DBusMenuItemKeys)
Q_DECLARE_METATYPE(nubo::DBusMenuEvent)
