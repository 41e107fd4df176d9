// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/coverhints.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace nubo::platform {

namespace {

// xcb replies are malloc'd and left to the caller to free; this lets unique_ptr do it.
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// This is null off the xcb platform or before the application exists, which turns every public
// function below into a no-op.
xcb_connection_t *connectionOf()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// only_if_exists is 0, so an unknown name is created rather than refused. A failed reply gives
// XCB_ATOM_NONE. Each call is a blocking round trip.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Reads at most 1024 32-bit units. A missing property or a wrong type or format gives an empty
// list. The byte length is divided by the atom size, so 12 bytes give 3 atoms.
std::vector<xcb_atom_t> states(xcb_connection_t *c, xcb_window_t window, xcb_atom_t netWmState)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, netWmState, XCB_ATOM_ATOM, 0, 1024), nullptr));
    std::vector<xcb_atom_t> out;
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        out.assign(data, data + xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t)));
    }
    return out;
}

// Returns none when the geometry request fails, which then becomes the destination of the send.
xcb_window_t rootOf(xcb_connection_t *c, xcb_window_t window)
{
    const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    return geometry ? geometry->root : xcb_window_t(XCB_WINDOW_NONE);
}

// EWMH: a mapped window asks the window manager through the root window, two
// states a message.
void requestStates(xcb_connection_t *c, xcb_window_t id, bool add, xcb_atom_t first, xcb_atom_t second)
{
    // Zero-initialised, so the fifth data word and the sequence stay 0.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = atom(c, "_NET_WM_STATE");
    event.data.data32[0] = add ? 1 : 0; // _NET_WM_STATE_ADD / _REMOVE
    event.data.data32[1] = first;
    event.data.data32[2] = second;
    event.data.data32[3] = 1; // a normal application
    // propagate is 0; the event reaches the clients that select these masks on the root.
    xcb_send_event(c, 0, rootOf(c, id), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
}

} // namespace

bool requestCoveringStates(QWindow *window)
{
    // A hidden window is refused with false, since these states are only asked of a mapped window;
    // the caller must try again after showing it.
    xcb_connection_t *c = connectionOf();
    if (!c || !window || !window->isVisible())
        return false;
    const auto id = xcb_window_t(window->winId());
    // Two messages, because each carries at most two states. The single flush below sends both.
    requestStates(c, id, true, atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER"));
    requestStates(c, id, true, atom(c, "_NET_WM_STATE_FULLSCREEN"), atom(c, "_NET_WM_STATE_ABOVE"));
    xcb_flush(c);
    return true;
}

bool setSkipTaskbarAndPager(QWindow *window, bool skip)
{
    xcb_connection_t *c = connectionOf();
    if (!c || !window)
        return false;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t netWmState = atom(c, "_NET_WM_STATE");
    const xcb_atom_t wanted[2] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    // A mapped window's states are asked of the window manager. An unmapped window's property is
    // rewritten in place, and its other states are kept.
    if (window->isVisible()) {
        requestStates(c, id, skip, wanted[0], wanted[1]);
    } else {
        std::vector<xcb_atom_t> now = states(c, id, netWmState);
        // Both atoms are removed before being added back, so repeated calls never duplicate them.
        // For example, [ABOVE, SKIP_PAGER] with skip true becomes [ABOVE, SKIP_TASKBAR,
        // SKIP_PAGER].
        std::erase_if(now, [&](xcb_atom_t a) { return a == wanted[0] || a == wanted[1]; });
        if (skip)
            now.insert(now.end(), std::begin(wanted), std::end(wanted));
        // REPLACE with zero entries leaves an empty property rather than deleting it.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, netWmState, XCB_ATOM_ATOM, 32, uint32_t(now.size()),
                            now.data());
    }
    xcb_flush(c);
    return true;
}

void waitUntilWithdrawn(QWindow *window, int timeoutMs)
{
    xcb_connection_t *c = connectionOf();
    // Without a native handle there is no X window to wait for, and winId() would create one.
    if (!c || !window || !window->handle())
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t wmState = atom(c, "WM_STATE");
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, id, wmState, wmState, 0, 2), nullptr));
        // The first word is the state, and 0 is WithdrawnState. A missing property has format 0,
        // so it also ends the wait.
        const bool managed = reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 4
                             && *static_cast<const uint32_t *>(xcb_get_property_value(reply.get())) != 0;
        if (!managed || waited.elapsed() >= timeoutMs)
            return;
        // Polls every 2 ms and blocks the calling thread. With timeoutMs 50 that is at most about
        // 25 round trips.
        QThread::msleep(2);
    }
}

std::optional<QRect> workArea()
{
    xcb_connection_t *c = connectionOf();
    if (!c)
        return std::nullopt;
    // Only the first screen's root is used.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return std::nullopt;
    // The desktop stays 0 when _NET_CURRENT_DESKTOP is missing or malformed.
    uint32_t desktop = 0;
    const Reply<xcb_get_property_reply_t> current(xcb_get_property_reply(
        c, xcb_get_property(c, 0, screen->root, atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (current && current->format == 32 && xcb_get_property_value_length(current.get()) == 4)
        desktop = *static_cast<const uint32_t *>(xcb_get_property_value(current.get()));
    // _NET_WORKAREA holds four cardinals per desktop, and offset and length count 32-bit units.
    // Desktop 2 therefore reads units 8 to 11.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, screen->root, atom(c, "_NET_WORKAREA"), XCB_ATOM_CARDINAL, desktop * 4, 4), nullptr));
    // Fewer than 16 bytes means the property has no entry for this desktop.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 16)
        return std::nullopt;
    const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    const QRect area{int(v[0]), int(v[1]), int(v[2]), int(v[3])};
    // An area of zero size counts as unpublished.
    if (area.isEmpty())
        return std::nullopt;
    return area;
}

bool tilingCompositor()
{
    // Read once, on the first call; later changes to the environment are not seen.
    static const bool tiling = qEnvironmentVariableIsSet("SWAYSOCK") || qEnvironmentVariableIsSet("I3SOCK");
    return tiling;
}

bool hasNetWmState(QWindow *window, const char *stateName)
{
    xcb_connection_t *c = connectionOf();
    if (!c || !window)
        return false;
    const xcb_atom_t wanted = atom(c, stateName);
    // Reads the property as stored, so for a mapped window it shows only what the window manager
    // has applied so far.
    const std::vector<xcb_atom_t> now = states(c, xcb_window_t(window->winId()), atom(c, "_NET_WM_STATE"));
    return std::find(now.begin(), now.end(), wanted) != now.end();
}

} // namespace nubo::platform
