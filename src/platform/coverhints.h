// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

#include <optional>

class QWindow;

namespace nubo::platform {

/// Hints for a window that covers a whole monitor (the break, the covers): it must
/// be an ordinary window, because several window managers refuse full screen to
/// tool and utility windows, yet stay out of the task bar and the pager.
///
/// Sets or clears `_NET_WM_STATE_SKIP_TASKBAR` and `_NET_WM_STATE_SKIP_PAGER`. On a
/// window not yet mapped they go into its `_NET_WM_STATE`, which the window manager
/// reads when it maps the window (Qt merges its own states into what it finds);
/// on a mapped window they are asked of the window manager. A window manager drops
/// the property when a window is withdrawn, so this is called before every show.
/// Does nothing off X11 (returns false).
bool setSkipTaskbarAndPager(QWindow *window, bool skip);

/// Asks the window manager for a mapped covering window's states (full screen,
/// above, out of the task bar and pager). Qt may make a new native window as it
/// shows one whose flags changed; the states it was given before are then lost.
bool requestCoveringStates(QWindow *window);

/// The desktop's work area (`_NET_WORKAREA` of the current desktop): the root
/// window without the strips panels reserve. Qt gives every screen its whole
/// geometry as available once there are several screens, since this is one
/// rectangle for all of them; intersected with one screen it still tells where that
/// screen's panels are, for the common case of panels along the desktop's outer
/// edges. None off X11 or when the window manager does not publish it.
[[nodiscard]] std::optional<QRect> workArea();

/// Waits, at most `timeoutMs`, until the window manager has taken back a window
/// just hidden (its `WM_STATE` gone or withdrawn). A window manager drops a
/// withdrawn window's `_NET_WM_STATE` when it gets to the unmap; a window shown again
/// before that loses the states it was mapped with (full screen, above, out of the
/// task bar). Returns at once without a window manager or off X11.
void waitUntilWithdrawn(QWindow *window, int timeoutMs);

/// Whether a tiling compositor (sway, i3) runs the session: it places and focuses
/// every window it manages, whatever the window asks for.
[[nodiscard]] bool tilingCompositor();

/// The window's `_NET_WM_STATE` atoms by name, for tests ("_NET_WM_STATE_SKIP_PAGER").
[[nodiscard]] bool hasNetWmState(QWindow *window, const char *stateName);

} // namespace nubo::platform
