// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/channels/frontwindowwatch.h"

#include "host/log.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace nubo::host {

namespace {

// XCB replies and events are allocated with malloc, so they are released with free through this
// deleter.
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// A blocking round trip; only_if_exists is 0, so the server creates the atom if needed, and
// XCB_ATOM_NONE comes back when no reply arrives.
quint32 internAtom(xcb_connection_t *c, const char *name)
{
    const auto cookie = xcb_intern_atom(c, 0, quint16(std::strlen(name)), name);
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
    return reply ? reply->atom : quint32(XCB_ATOM_NONE);
}

// longs counts 32-bit units, so the default 1024 reads at most 4096 bytes; a reply whose type
// differs from type carries no value.
Reply<xcb_get_property_reply_t> readProperty(xcb_connection_t *c, quint32 window, quint32 atom, quint32 type,
                                             quint32 longs = 1024)
{
    const auto cookie = xcb_get_property(c, 0, window, atom, type, 0, longs);
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(c, cookie, nullptr));
}

QStringList wmClass(xcb_connection_t *c, quint32 window)
{
    // At most 256 longs, i.e. 1024 bytes; only 8-bit string data is read.
    const auto reply = readProperty(c, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 256);
    if (!reply || reply->format != 8)
        return {};
    const auto *data = static_cast<const char *>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    QStringList names;
    // WM_CLASS holds NUL-terminated strings one after another: "xterm\0XTerm\0" splits into
    // "xterm", "XTerm" and an empty tail, which is dropped.
    for (const QByteArray &part : QByteArray(data, length).split('\0'))
        if (!part.isEmpty())
            names << QString::fromLocal8Bit(part);
    return names;
}

// Reads a single 32-bit value; nothing when the property is missing, of another type or shorter
// than 4 bytes.
std::optional<quint32> cardinal(xcb_connection_t *c, quint32 window, quint32 atom, quint32 type)
{
    const auto reply = readProperty(c, window, atom, type, 1);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
}

} // namespace

// A negative ownPid means this process.
FrontWindowWatch::FrontWindowWatch(QByteArray display, qint64 ownPid, QObject *parent)
    : QObject(parent), m_display(std::move(display)), m_ownPid(ownPid < 0 ? qint64(::getpid()) : ownPid)
{
}

FrontWindowWatch::~FrontWindowWatch()
{
    // The notifier goes first, so it no longer watches the socket that xcb_disconnect closes.
    m_notifier.reset();
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool FrontWindowWatch::start()
{
    // Calling start again on a live connection does nothing.
    if (m_connection)
        return true;
    int screenNumber = 0;
    // A null display name makes xcb use $DISPLAY, and screenNumber receives the display's default
    // screen.
    xcb_connection_t *c = xcb_connect(m_display.isEmpty() ? nullptr : m_display.constData(), &screenNumber);
    // xcb_connect returns a connection object even on failure, which still has to be disconnected.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Steps to the requested screen; a number past the last screen leaves rem at 0, and start
    // fails.
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        return false;
    }
    m_connection = c;
    m_root = it.data->root;
    m_activeAtom = internAtom(c, "_NET_ACTIVE_WINDOW");
    m_stateAtom = internAtom(c, "_NET_WM_STATE");
    m_fullScreenAtom = internAtom(c, "_NET_WM_STATE_FULLSCREEN");
    m_pidAtom = internAtom(c, "_NET_WM_PID");
    m_clientListAtom = internAtom(c, "_NET_CLIENT_LIST");
    m_typeAtom = internAtom(c, "_NET_WM_WINDOW_TYPE");
    m_dockAtom = internAtom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    m_desktopAtom = internAtom(c, "_NET_WM_WINDOW_TYPE_DESKTOP");

    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Property-change events on the root are what announce a new _NET_ACTIVE_WINDOW.
    xcb_change_window_attributes(c, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &FrontWindowWatch::readEvents);
    // Reads the current front at once, so front() holds a value before any event arrives.
    refresh();
    // The replies may have queued events that the socket will not announce again.
    QMetaObject::invokeMethod(this, &FrontWindowWatch::readEvents, Qt::QueuedConnection);
    qCInfo(lcHost).noquote() << QStringLiteral("nubo: following the front window on the X server");
    return true;
}

void FrontWindowWatch::readEvents()
{
    if (!m_connection)
        return;
    if (xcb_connection_has_error(m_connection)) {
        // The X server went away; nothing more will come.
        m_notifier.reset();
        return;
    }
    bool dirty = true;
    // refresh makes round trips whose replies can bring new events with them, so the queue is read
    // again, for at most 8 rounds, until a round brings nothing relevant.
    for (int round = 0; dirty && round < 8; ++round) {
        dirty = false;
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_connection)) {
            // The high bit marks events sent with SendEvent; it is masked off so those count as
            // well.
            if ((e->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
                const auto *p = reinterpret_cast<xcb_property_notify_event_t *>(e);
                if ((p->window == m_root && p->atom == m_activeAtom)
                    || (p->window == m_followed && (p->atom == m_stateAtom || p->atom == XCB_ATOM_WM_CLASS)))
                    dirty = true;
            }
            // Errors (a window gone before we asked) need nothing.
            std::free(e);
        }
        if (dirty)
            refresh();
    }
}

void FrontWindowWatch::follow(quint32 window)
{
    if (window == m_followed)
        return;
    const quint32 none = 0;
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // The old window's mask is cleared on this connection, so its property changes stop arriving.
    if (m_followed)
        xcb_change_window_attributes(m_connection, m_followed, XCB_CW_EVENT_MASK, &none);
    if (window)
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
    m_followed = window;
}

void FrontWindowWatch::refresh()
{
    // 0 when the root has no active window or the property cannot be read.
    const quint32 active = cardinal(m_connection, m_root, m_activeAtom, XCB_ATOM_WINDOW).value_or(0);
    const auto pid = active ? cardinal(m_connection, active, m_pidAtom, XCB_ATOM_CARDINAL) : std::nullopt;
    const bool ownActive = pid && qint64(*pid) == m_ownPid;
    // Nubo's own windows never count: while one is active, or none is (a click on
    // a panel or the desktop), the window followed before stays the front and is
    // still followed; once it is gone its state reads as nothing.
    const quint32 front = (ownActive || !active) && m_followed ? m_followed : active;
    Front next;
    if (front) {
        // own is true only when the front is this process's active window, which happens only when
        // nothing was followed before.
        next.own = ownActive && front == active;
        // Followed before its state is read, so no change between the two is missed.
        follow(front);
        const auto state = readProperty(m_connection, front, m_stateAtom, XCB_ATOM_ATOM, 64);
        if (state && state->format == 32) {
            const auto *atoms = static_cast<const quint32 *>(xcb_get_property_value(state.get()));
            const int count = xcb_get_property_value_length(state.get()) / 4;
            // The byte length divided by 4 gives the number of atoms, at most 64 here.
            next.fullScreen = std::find(atoms, atoms + count, m_fullScreenAtom) != atoms + count;
        }
        next.appNames = wmClass(m_connection, front);
    } else {
        follow(0);
    }
    // Sends the event-mask changes made by follow, which would otherwise wait in the output
    // buffer.
    xcb_flush(m_connection);
    // changed is emitted only when fullScreen, own or appNames differ from before.
    if (next == m_front)
        return;
    m_front = next;
    emit changed();
}

QStringList FrontWindowWatch::runningApps()
{
    if (!m_connection)
        return {};
    // Reads up to 4096 windows from _NET_CLIENT_LIST.
    const auto list = readProperty(m_connection, m_root, m_clientListAtom, XCB_ATOM_WINDOW, 4096);
    QStringList names;
    if (list && list->format == 32) {
        const auto *windows = static_cast<const quint32 *>(xcb_get_property_value(list.get()));
        const int count = xcb_get_property_value_length(list.get()) / 4;
        for (int i = 0; i < count; ++i) {
            const auto pid = cardinal(m_connection, windows[i], m_pidAtom, XCB_ATOM_CARDINAL);
            if (pid && qint64(*pid) == m_ownPid)
                continue;
            // Panels and the desktop are no applications to pick.
            const auto types = readProperty(m_connection, windows[i], m_typeAtom, XCB_ATOM_ATOM, 16);
            if (types && types->format == 32) {
                const auto *atoms = static_cast<const quint32 *>(xcb_get_property_value(types.get()));
                const int n = xcb_get_property_value_length(types.get()) / 4;
                if (std::find(atoms, atoms + n, m_dockAtom) != atoms + n
                    || std::find(atoms, atoms + n, m_desktopAtom) != atoms + n)
                    continue;
            }
            const QStringList cls = wmClass(m_connection, windows[i]);
            // The class name, the last WM_CLASS string, is kept once regardless of case; the first
            // spelling seen stays.
            if (!cls.isEmpty() && !names.contains(cls.last(), Qt::CaseInsensitive))
                names << cls.last();
        }
    }
    // The replies may have queued events behind them.
    QMetaObject::invokeMethod(this, &FrontWindowWatch::readEvents, Qt::QueuedConnection);
    // Sorted without regard to case, matching how duplicates were found.
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

} // namespace nubo::host
