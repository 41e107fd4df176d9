// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/tray/statusnotifiertypes.h"
#include "services/tray/menubaritem.h"

#include <QDBusContext>
#include <QHash>
#include <QObject>

#include <vector>

namespace nubo {

/// The tray item's context menu as a `com.canonical.dbusmenu` object: panel hosts
/// read the entries over the bus and draw the menu themselves. Ids are never reused,
/// so a click on an entry of a menu that was since replaced does nothing.
class DBusMenuExporter : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version CONSTANT)
    Q_PROPERTY(QString TextDirection READ textDirection CONSTANT)
    Q_PROPERTY(QString Status READ menuStatus CONSTANT)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath CONSTANT)
public:
    explicit DBusMenuExporter(QObject *parent = nullptr);

    /// Replaces the entries; hosts hear LayoutUpdated.
    void setItems(const std::vector<MenuItem> &items);
    [[nodiscard]] uint revision() const { return m_revision; }

    [[nodiscard]] uint version() const { return 3; }
    [[nodiscard]] QString textDirection() const { return QStringLiteral("ltr"); }
    [[nodiscard]] QString menuStatus() const { return QStringLiteral("normal"); }
    [[nodiscard]] QStringList iconThemePath() const { return {}; }

public slots:
    Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                nubo::DBusMenuLayoutItem &layout);
    Q_SCRIPTABLE nubo::DBusMenuItemPropertiesList GetGroupProperties(const QList<int> &ids,
                                                                     const QStringList &propertyNames);
    Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString &name);
    Q_SCRIPTABLE void Event(int id, const QString &eventId, const QDBusVariant &data, uint timestamp);
    Q_SCRIPTABLE QList<int> EventGroup(const nubo::DBusMenuEventList &events);
    Q_SCRIPTABLE bool AboutToShow(int id);
    Q_SCRIPTABLE QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors);

signals:
    Q_SCRIPTABLE void ItemsPropertiesUpdated(const nubo::DBusMenuItemPropertiesList &updatedProps,
                                             const nubo::DBusMenuItemKeysList &removedProps);
    Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);
    Q_SCRIPTABLE void ItemActivationRequested(int id, uint timestamp);

    /// An enabled entry was clicked in the host's menu.
    void triggered(const QString &key);

private:
    struct Entry {
        MenuItem item; // without its submenu: the children are listed by id
        QList<int> children;
    };

    void add(int parent, const std::vector<MenuItem> &items);
    [[nodiscard]] QVariantMap properties(int id, const QStringList &names) const;
    [[nodiscard]] DBusMenuLayoutItem layout(int id, int depth, const QStringList &names) const;
    bool click(int id);
    void unknownId(int id);

    QHash<int, Entry> m_entries;
    int m_nextId = 1;
    uint m_revision = 0;
};

} // namespace nubo
