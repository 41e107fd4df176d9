// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/tray/dbusmenuexporter.h"

#include <QDBusError>
#include <QTimer>

namespace nubo {

namespace {

// The root's id; add never hands it out because m_nextId starts at 1, and setItems recreates the
// root each time.
constexpr int rootId = 0;

// Hosts read a single underscore as the mark before a mnemonic letter.
QString escapedLabel(const QString &label)
{
    // The copy is edited, not the stored label: "Save_File" goes out as "Save__File", which hosts
    // draw as a plain underscore.
    QString out = label;
    return out.replace(QLatin1Char('_'), QStringLiteral("__"));
}

} // namespace

DBusMenuExporter::DBusMenuExporter(QObject *parent) : QObject(parent)
{
    registerStatusNotifierTypes();
    // The root is an empty submenu entry, so properties and layout can serve id 0 before any
    // setItems call.
    m_entries.insert(rootId, Entry{MenuItem{{}, MenuItemType::submenu, {}, false, false, {}}, {}});
}

void DBusMenuExporter::setItems(const std::vector<MenuItem> &items)
{
    // Clearing drops every old id while m_nextId keeps counting, so an id from the replaced menu
    // no longer matches any entry.
    m_entries.clear();
    m_entries.insert(rootId, Entry{MenuItem{{}, MenuItemType::submenu, {}, false, false, {}}, {}});
    add(rootId, items);
    // The revision rises before the signal, so a host that calls GetLayout on hearing it gets the
    // new number back.
    ++m_revision;
    emit LayoutUpdated(m_revision, rootId);
}

void DBusMenuExporter::add(int parent, const std::vector<MenuItem> &items)
{
    for (const MenuItem &item : items) {
        // Ids go out depth-first in item order: items A, submenu B holding C and D, then E get 1,
        // 2, 3, 4, 5 on the first setItems.
        const int id = m_nextId++;
        Entry entry{item, {}};
        // The stored copy keeps no submenu; its children exist only as ids in the children list.
        entry.item.submenu.clear();
        m_entries.insert(id, entry);
        // The parent is always already stored, either the root or the submenu entry inserted just
        // before the recursive call, so operator[] adds nothing here.
        m_entries[parent].children.append(id);
        if (item.type == MenuItemType::submenu)
            add(id, item.submenu);
    }
}

QVariantMap DBusMenuExporter::properties(int id, const QStringList &names) const
{
    // Every caller passes an id that is known: the public methods check first, and layout walks
    // only stored children.
    const Entry &entry = *m_entries.constFind(id);
    QVariantMap props;
    if (id == rootId) {
        props.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (entry.item.type == MenuItemType::separator) {
        props.insert(QStringLiteral("type"), QStringLiteral("separator"));
    } else {
        props.insert(QStringLiteral("label"), escapedLabel(entry.item.label));
        props.insert(QStringLiteral("enabled"), !entry.item.disabled);
        if (entry.item.type == MenuItemType::checkbox) {
            props.insert(QStringLiteral("toggle-type"), QStringLiteral("checkmark"));
            props.insert(QStringLiteral("toggle-state"), entry.item.checked ? 1 : 0);
        } else if (entry.item.type == MenuItemType::submenu) {
            props.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
        }
    }
    // An empty name list asks for every property the entry has.
    if (names.isEmpty())
        return props;
    QVariantMap wanted;
    // Names the entry does not carry are skipped, so the reply may hold fewer keys than were asked
    // for.
    for (const QString &name : names) {
        if (const auto it = props.constFind(name); it != props.constEnd())
            wanted.insert(name, *it);
    }
    return wanted;
}

DBusMenuLayoutItem DBusMenuExporter::layout(int id, int depth, const QStringList &names) const
{
    DBusMenuLayoutItem item{id, properties(id, names), {}};
    // Depth 0 gives the entry alone; a negative depth passes down unchanged and so means no limit;
    // depth 1 from the root gives the root with its direct children, each without theirs.
    if (depth == 0)
        return item;
    for (const int child : m_entries.constFind(id)->children)
        item.children.append(layout(child, depth < 0 ? depth : depth - 1, names));
    return item;
}

void DBusMenuExporter::unknownId(int id)
{
    // Only a call arriving over the bus gets the error reply; a direct call just returns.
    if (calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no menu entry with id %1").arg(id));
}

uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                 DBusMenuLayoutItem &out)
{
    if (!m_entries.contains(parentId)) {
        unknownId(parentId);
        return m_revision;
    }
    out = layout(parentId, recursionDepth, propertyNames);
    return m_revision;
}

DBusMenuItemPropertiesList DBusMenuExporter::GetGroupProperties(const QList<int> &ids, const QStringList &propertyNames)
{
    DBusMenuItemPropertiesList out;
    // An empty id list means every entry, the root included; unknown ids are dropped silently
    // here, unlike GetProperty.
    const QList<int> wanted = ids.isEmpty() ? m_entries.keys() : ids;
    for (const int id : wanted) {
        if (m_entries.contains(id))
            out.append({id, properties(id, propertyNames)});
    }
    return out;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString &name)
{
    if (!m_entries.contains(id)) {
        unknownId(id);
        return {};
    }
    // A name the entry lacks yields an empty variant.
    return QDBusVariant(properties(id, {name}).value(name));
}

bool DBusMenuExporter::click(int id)
{
    const auto it = m_entries.constFind(id);
    if (it == m_entries.constEnd())
        return false;
    const MenuItem &item = it->item;
    // A known entry that cannot fire still counts as handled, so only unknown ids return false.
    if (item.disabled || item.type == MenuItemType::separator || item.type == MenuItemType::submenu)
        return true;
    // After the call has been answered: a receiver may replace the menu or remove the item.
    QTimer::singleShot(0, this, [this, key = item.key] { emit triggered(key); });
    return true;
}

void DBusMenuExporter::Event(int id, const QString &eventId, const QDBusVariant &, uint)
{
    if (!m_entries.contains(id)) {
        unknownId(id);
        return;
    }
    // Any other event id is accepted and ignored.
    if (eventId == u"clicked")
        click(id);
}

QList<int> DBusMenuExporter::EventGroup(const DBusMenuEventList &events)
{
    QList<int> errors;
    for (const DBusMenuEvent &event : events) {
        // Unknown ids are gathered and returned instead of failing the whole batch, so the known
        // ones still get clicked.
        if (!m_entries.contains(event.id))
            errors.append(event.id);
        else if (event.eventId == u"clicked")
            click(event.id);
    }
    return errors;
}

bool DBusMenuExporter::AboutToShow(int)
{
    // False tells the host the layout needs no refresh before showing.
    return false; // the menu is always current
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors)
{
    for (const int id : ids) {
        if (!m_entries.contains(id))
            idErrors.append(id);
    }
    // No id needs an update; the only output is the list of unknown ids.
    return {};
}

} // namespace nubo
