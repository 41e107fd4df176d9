// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/tray/statusnotifiertypes.h"

#include <QDBusObjectPath>
#include <QObject>
#include <QString>

namespace nubo {

/// The `org.kde.StatusNotifierItem` object that panel hosts read: icon pixmaps,
/// tooltip, the text label beside the icon and where the menu is. It only holds
/// what the bus shows; each setter emits its change signal only on a change.
class StatusNotifierItem : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category CONSTANT)
    Q_PROPERTY(QString Id READ id CONSTANT)
    Q_PROPERTY(QString Title READ title CONSTANT)
    Q_PROPERTY(QString Status READ itemStatus CONSTANT)
    Q_PROPERTY(int WindowId READ windowId CONSTANT)
    Q_PROPERTY(QString IconThemePath READ emptyText CONSTANT)
    Q_PROPERTY(QString IconName READ emptyText CONSTANT)
    Q_PROPERTY(nubo::DBusImageList IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ emptyText CONSTANT)
    Q_PROPERTY(nubo::DBusImageList OverlayIconPixmap READ noImages CONSTANT)
    Q_PROPERTY(QString AttentionIconName READ emptyText CONSTANT)
    Q_PROPERTY(nubo::DBusImageList AttentionIconPixmap READ noImages CONSTANT)
    Q_PROPERTY(QString AttentionMovieName READ emptyText CONSTANT)
    Q_PROPERTY(nubo::DBusToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu CONSTANT)
    Q_PROPERTY(QDBusObjectPath Menu READ menu CONSTANT)
    Q_PROPERTY(QString XAyatanaLabel READ label)
    Q_PROPERTY(QString XAyatanaLabelGuide READ labelGuide)
public:
    StatusNotifierItem(QString id, QString title, QDBusObjectPath menu, QObject *parent = nullptr);

    [[nodiscard]] QString category() const { return QStringLiteral("ApplicationStatus"); }
    [[nodiscard]] QString id() const { return m_id; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString itemStatus() const { return QStringLiteral("Active"); }
    [[nodiscard]] int windowId() const { return 0; }
    [[nodiscard]] QString emptyText() const { return {}; }
    [[nodiscard]] DBusImageList noImages() const { return {}; }
    [[nodiscard]] DBusImageList iconPixmap() const { return m_icon; }
    [[nodiscard]] DBusToolTip toolTip() const { return {{}, {}, m_toolTip, {}}; }
    [[nodiscard]] bool itemIsMenu() const { return false; }
    [[nodiscard]] QDBusObjectPath menu() const { return m_menu; }
    [[nodiscard]] QString label() const { return m_label; }
    [[nodiscard]] QString labelGuide() const { return m_label; }

    /// The images of one icon, one per size; `key` names them, so handing over the
    /// icon already shown sends nothing.
    void setIcon(const QString &key, const DBusImageList &images);
    void setToolTip(const QString &text);
    /// The text beside the icon; its guide, the width hosts reserve, is the same text.
    void setLabel(const QString &text);

public slots:
    Q_SCRIPTABLE void Activate(int x, int y);
    Q_SCRIPTABLE void SecondaryActivate(int x, int y);
    Q_SCRIPTABLE void ContextMenu(int x, int y);
    Q_SCRIPTABLE void Scroll(int delta, const QString &orientation);

signals:
    Q_SCRIPTABLE void NewTitle();
    Q_SCRIPTABLE void NewIcon();
    Q_SCRIPTABLE void NewToolTip();
    Q_SCRIPTABLE void NewStatus(const QString &status);
    Q_SCRIPTABLE void XAyatanaNewLabel(const QString &label, const QString &guide);

    /// A primary press on the item, at screen coordinates (0, 0 when the host does not say).
    void activateRequested(int x, int y);
    /// The host asks the application for its context menu.
    void contextMenuRequested(int x, int y);

private:
    QString m_id;
    QString m_title;
    QDBusObjectPath m_menu;
    QString m_iconKey;
    DBusImageList m_icon;
    QString m_toolTip;
    QString m_label;
};

} // namespace nubo
