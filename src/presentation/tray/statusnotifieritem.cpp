// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/tray/statusnotifieritem.h"

#include <QTimer>

namespace nubo {

StatusNotifierItem::StatusNotifierItem(QString id, QString title, QDBusObjectPath menu, QObject *parent)
    : QObject(parent), m_id(std::move(id)), m_title(std::move(title)), m_menu(std::move(menu)), m_toolTip(m_title)
{
    registerStatusNotifierTypes();
}

void StatusNotifierItem::setIcon(const QString &key, const DBusImageList &images)
{
    if (key == m_iconKey)
        return;
    m_iconKey = key;
    m_icon = images;
    emit NewIcon();
}

void StatusNotifierItem::setToolTip(const QString &text)
{
    if (text == m_toolTip)
        return;
    m_toolTip = text;
    emit NewToolTip();
}

void StatusNotifierItem::setLabel(const QString &text)
{
    if (text == m_label)
        return;
    m_label = text;
    emit XAyatanaNewLabel(m_label, m_label);
}

// The reactions run after the call has been answered: they may open windows or
// remove this object from the bus.
void StatusNotifierItem::Activate(int x, int y)
{
    QTimer::singleShot(0, this, [this, x, y] { emit activateRequested(x, y); });
}

void StatusNotifierItem::SecondaryActivate(int, int) {}

void StatusNotifierItem::ContextMenu(int x, int y)
{
    QTimer::singleShot(0, this, [this, x, y] { emit contextMenuRequested(x, y); });
}

void StatusNotifierItem::Scroll(int, const QString &) {}

} // namespace nubo
