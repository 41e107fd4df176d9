// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

namespace nubo::host {

/// Follows the X server's active window and whether it is full screen, from
/// property change events on its own connection: the root window's
/// _NET_ACTIVE_WINDOW and the active window's _NET_WM_STATE and WM_CLASS. Nothing
/// is polled; between events it costs nothing. Windows of this process, and
/// moments without an active window, are passed over: the front stays the last
/// window of another application.
class FrontWindowWatch : public QObject {
    Q_OBJECT
public:
    struct Front {
        bool fullScreen = false;
        bool own = false;
        /// WM_CLASS: instance name, then class name.
        QStringList appNames;
        bool operator==(const Front &) const = default;
    };

    /// display: the X display to follow; empty for $DISPLAY.
    explicit FrontWindowWatch(QByteArray display = {}, qint64 ownPid = -1, QObject *parent = nullptr);
    ~FrontWindowWatch() override;

    /// Connects and reads the front window; false when no X server answers.
    bool start();
    [[nodiscard]] bool running() const { return m_connection != nullptr; }
    [[nodiscard]] const Front &front() const { return m_front; }
    /// The class name of every managed window of another process (panels and the
    /// desktop left out), sorted, once each.
    [[nodiscard]] QStringList runningApps();

signals:
    void changed();

private:
    void readEvents();
    void refresh();
    void follow(quint32 window);

    QByteArray m_display;
    qint64 m_ownPid;
    xcb_connection_t *m_connection = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
    quint32 m_root = 0;
    quint32 m_followed = 0;
    quint32 m_activeAtom = 0;
    quint32 m_stateAtom = 0;
    quint32 m_fullScreenAtom = 0;
    quint32 m_pidAtom = 0;
    quint32 m_clientListAtom = 0;
    quint32 m_typeAtom = 0;
    quint32 m_dockAtom = 0;
    quint32 m_desktopAtom = 0;
    Front m_front;
};

} // namespace nubo::host
