#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The break on the desktops people run: the real nubo on a private two-monitor
session with a given window manager and panel, a break taken over D-Bus, and what
the user would see checked from outside.

Usage: desktops.py <path to nubo> <session>
Sessions: openbox, xfce, kde, gnome-x11, gnome-wayland, sway (see desktop.SESSIONS).

Checks: the heads-up card of the final minute sits at the top right of the
monitor with the tray without taking the keyboard; the break window is full screen and above on the left monitor, an ordinary
window kept out of the task bar and pager; the right monitor has a cover of the
same kind; the panel is covered; the break has the keyboard (its "Skip the rest"
is reached with Tab and pressed with Space); afterwards the user's window has the
focus back, the window is the popover's tool window again, and the store holds
the one skipped break. Exits 77 (skipped) when a program the session needs is
missing, or for sway when run as root (sway refuses to start as root).
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import (MONITORS, SESSIONS, SKIP, Failure, check, monitor_of, run, same_image, session_tools, sh,  # noqa: E402
                     store_contents, today_key, wait_for, xorg_dummy_available)

HEADS_UP = (440, 150)
QUICK = {"onboarding_done": True, "work_minutes": 2, "break_minutes": 2, "break_mode": "easy",
         "water_enabled": False, "sounds_enabled": False, "pause_when_away": True, "idle_threshold_minutes": 30,
         "notifications_enabled": True}




def prop(desk, win, name):
    return sh(["xprop", "-id", win, name], desk.env).stdout


def covering_windows(desk, nubo):
    """Nubo's windows that exactly cover a monitor, by monitor."""
    found = {}
    for win, geo in nubo.windows():
        name = monitor_of(geo)
        if name:
            found[name] = win
    return found


def covering_kind(desk, win):
    """What is wrong with a window meant to cover its monitor, or None."""
    states = prop(desk, win, "_NET_WM_STATE")
    kind = prop(desk, win, "_NET_WM_WINDOW_TYPE")
    # Nubo asks for "above" too; xfwm4 keeps a full-screen window in its own layer over
    # the docks instead, so the state itself is not required (the panel check is).
    # sway keeps only the states it acts on, and has no task bar or pager.
    wanted = ("FULLSCREEN",) if desk.session == "sway" else ("FULLSCREEN", "SKIP_TASKBAR", "SKIP_PAGER")
    missing = [s for s in wanted if f"_NET_WM_STATE_{s}" not in states]
    if missing:
        return f"missing states {missing}: {states.strip()}"
    if "_NET_WM_WINDOW_TYPE_NORMAL" not in kind:
        return f"not an ordinary window: {kind.strip()}"
    return None


def panel_covered(desk, break_win, panel_before):
    """On an X server the panel's strip as the screen shows it must be the break's own pixels."""
    x, y, w, h = desk.panel_rect()
    shown = desk.capture(x, y, w, h)
    return shown is not None and not same_image(shown, panel_before, tolerance=24, allowed=w * h // 10)


def action(nubo, name):
    r = sh([nubo.binary, "--action", name], nubo.env())
    check(r.returncode == 0, f"nubo --action {name} failed: {r.stdout}{r.stderr}")


def dbus_property(desk, service, path, interface, name):
    r = sh(["dbus-send", "--session", "--print-reply", f"--dest={service}", path,
            "org.freedesktop.DBus.Properties.Get", f"string:{interface}", f"string:{name}"], desk.env)
    return r.stdout if r.returncode == 0 else ""


def nubo_tooltip(desk, nubo):
    items = dbus_property(desk, "org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                          "org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems")
    mine = re.search(r'"(org\.kde\.StatusNotifierItem-%d-\d+)[^"]*"' % nubo.proc.pid, items)
    if not mine:
        return None
    return dbus_property(desk, mine.group(1), "/StatusNotifierItem", "org.kde.StatusNotifierItem", "ToolTip")


def start_from_panel_tray(desk, nubo):
    """Xfce's status tray hosts Nubo's StatusNotifierItem: the icon shows and animates,
    its menu (drawn by the panel) starts the timer, and the tooltip counts down."""
    wait_for("Nubo's item in the panel's tray", lambda: nubo_tooltip(desk, nubo), 20)
    x, y = desk.xfce_tray_icon_centre()
    strip = lambda: desk.capture(x - 12, y - 12, 24, 24)  # noqa: E731
    before = desk.capture(x + 20 - 200, y + 14, 200, 120)
    desk.click(x, y, 3)
    # The panel draws the menu from Nubo's exported one, under the icon.
    wait_for("the tray menu", lambda: (now := desk.capture(x + 20 - 200, y + 14, 200, 120)) and
             not same_image(now, before, 24, 2000), 10)
    time.sleep(0.5)
    desk.key("Down", "Return")  # "Start", the first entry
    desk.park_pointer()
    tip = wait_for("the countdown in the tooltip",
                   lambda: (t := nubo_tooltip(desk, nubo)) and re.search(r"Nubo \d+:\d\d", t) and t, 15)
    frames = []
    for _ in range(16):
        frames.append(strip())
        time.sleep(0.15)
    kinds = []
    for f in frames:
        if f and not any(same_image(f, k) for k in kinds):
            kinds.append(f)
    check(len(kinds) >= 2, "the tray icon does not animate in the Xfce panel while working")
    print("xfce tray: " + re.sub(r"\s+", " ", tip)[:160])


def heads_up_card(desk, nubo):
    """The heads-up card of the final minute: top right of the monitor with the tray
    (the left one; the pointer's without a tray), whole, and the keyboard left alone."""
    # Under sway the card is left unmanaged (sway would centre and focus it).
    def card():
        return next(((w, g) for w, g in nubo.windows() if (g[2], g[3]) == HEADS_UP), None)
    wait_for("the heads-up card", card, 75)
    mx, my, mw, mh = MONITORS["LEFT"]
    top = desk.panel_rect()[1] + desk.panel_rect()[3] if desk.panel else my

    def placed():
        found = card()
        if found:
            x, y, w, h = found[1]
            return x + w == mx + mw and top <= y <= top + 8
        return False
    try:
        wait_for("the heads-up card at the top right", placed, 3)
    except Failure:
        raise Failure(f"the heads-up card is at {card()}, not at the top right of the left monitor (below y={top})")
    time.sleep(1.0)
    check(desk.active_window() == desk.user_window and desk.focused_toplevel() == desk.user_window,
          f"the heads-up card took the keyboard (active {desk.active_window()}, focus {desk.focused_toplevel()})")


def break_on_desktop(desk, nubo):
    nubo.write_preferences(QUICK)
    nubo.start()
    # The popover opens at start; put it away as a user would (a click on the tray
    # icon), then work in their own window.
    wait_for("the popover", nubo.window, 20)
    if desk.spec["panel"] in ("trayer", "xfce4-panel"):
        time.sleep(1)
        desk.click_tray_icon(nubo)
        wait_for("the popover to close", lambda: not nubo.window(), 10)
    elif desk.session == "sway":
        # Its close button, as sway's own "kill" asks it (the tray is sway's bar).
        sh(["swaymsg", f"[id={nubo.window()[0]}] kill"], desk.env)
        wait_for("the popover to close", lambda: not nubo.window(), 10)
    desk.focus_user_window()
    wait_for("the user's window to have the focus", lambda: desk.active_window() == desk.user_window, 10)
    panel_before = None
    if desk.panel and not desk.rootless:
        x, y, w, h = desk.panel_rect()
        panel_before = desk.capture(x, y, w, h)
    bar_before = desk.compositor_capture_top() if desk.session == "sway" else None

    desk.park_pointer()
    if desk.spec["panel"] == "xfce4-panel":
        start_from_panel_tray(desk, nubo)
    else:
        action(nubo, "start")
    heads_up_card(desk, nubo)
    action(nubo, "take-break")
    windows = wait_for("the break on both monitors",
                       lambda: (c := covering_windows(desk, nubo)) and len(c) == 2 and c, 30)
    main = windows["LEFT"]
    app = nubo.window()
    check(app and app[0] == main, f"the break window {app} is not the one on the left monitor: "
          + ", ".join(f"{w} {g} {prop(desk, w, 'WM_NAME').strip()}" for w, g in nubo.windows()))
    for name, win in windows.items():
        if name == "RIGHT" and desk.session == "sway":
            # sway would put a managed cover on the focused output, over the break:
            # there the cover is unmanaged, kept where it is put.
            check(desk.override_redirect(win), "the cover under sway is a managed window")
            continue
        try:
            wait_for(f"the {name.lower()} window's full-screen states", lambda w=win: covering_kind(desk, w) is None,
                     10)
        except Failure as e:
            raise Failure(f"{e}: {covering_kind(desk, win)}; "
                          + prop(desk, win, "_NET_WM_ALLOWED_ACTIONS") + prop(desk, win, "WM_HINTS")
                          + prop(desk, win, "WM_NORMAL_HINTS"))
    desk.screenshot(os.path.join(nubo.work, "break.png"))
    print(f"break: {desk.session}: left {prop(desk, main, '_NET_WM_STATE').strip()}")

    if panel_before is not None:
        wait_for("the panel to be covered", lambda: panel_covered(desk, main, panel_before), 10)
    if bar_before is not None:
        wait_for("the bar to be covered",
                 lambda: (now := desk.compositor_capture_top()) and not same_image(now, bar_before, 24,
                                                                                     len(now) // 30), 10)
    wait_for("the break window to have the keyboard", lambda: desk.focused_toplevel() == main, 10)

    # In the easy mode Tab reaches "Snooze", then "Skip the rest".
    time.sleep(1.5)
    desk.key("Tab", "Tab", "space")
    wait_for("the break to end", lambda: not covering_windows(desk, nubo), 20)
    wait_for("the user's window to get the focus back", lambda: desk.active_window() == desk.user_window and
             desk.focused_toplevel() == desk.user_window, 15)

    sessions = wait_for("the skipped break in the record store",
                        lambda: store_contents(nubo.store)["break_sessions"], 10)
    check(len(sessions) == 1, f"expected one break session: {sessions}")
    session = next(iter(sessions.values()))
    check(session["type"] == "manual" and session["outcome"] == "skipped", f"wrong session {session}")
    day = store_contents(nubo.store)["daily_stats"].get(today_key())
    check(day and day["breaksTaken"] == 0 and day["focusMinutes"] >= 1,
          f"the day record does not hold the minute of work and no break taken: {day}")

    # The window is the popover's again: a tool window, kept above, out of the task bar.
    desk.click_tray_icon(nubo)
    popover = wait_for("the popover", lambda: nubo.window(), 10)[0]
    kind = prop(desk, popover, "_NET_WM_WINDOW_TYPE")
    states = prop(desk, popover, "_NET_WM_STATE")
    if desk.panel:
        check("_NET_WM_WINDOW_TYPE_UTILITY" in kind, f"the popover is no longer a tool window: {kind.strip()}")
    check("_NET_WM_STATE_FULLSCREEN" not in states, f"the popover is still full screen: {states.strip()}")

    if desk.spec["server"] == "mutter-wayland":
        check("idle time from org.gnome.Mutter.IdleMonitor" in nubo.log(),
              "the idle time does not come from mutter's idle monitor")
    elif not desk.rootless:
        check("idle time from the XScreenSaver extension" in nubo.log(),
              "the idle time does not come from the X server")
    code = nubo.stop()
    check(code == 0, f"nubo exited with status {code}")


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in SESSIONS:
        sys.exit(__doc__)
    session = sys.argv[2]
    if session == "sway" and os.geteuid() == 0:
        print("skipped: sway refuses to start as root; run the suite as a user to try it")
        sys.exit(SKIP)
    if SESSIONS[session]["server"] == "xorg" and not xorg_dummy_available():
        print("skipped: needs Xorg's dummy driver (xserver-xorg-video-dummy) and root to start Xorg")
        sys.exit(SKIP)
    run(f"desktop_{session}", break_on_desktop, session=session, extra_tools=session_tools(session))


if __name__ == "__main__":
    main()
