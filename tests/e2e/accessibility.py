#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real nubo as a screen reader meets it: on the private desktop, with the
accessibility bus of at-spi2-core on the private session bus, pyatspi lists the
accessible trees of onboarding (a fresh home), the popover's timer page, the
settings and the break screen. Every push button, toggle, check box, radio
button and slider in them must have a name; the main controls must have their
names and roles; the countdown and the break's time left must be readable as
text. "Start" and "Skip the rest" are pressed through the accessibility action
interface and their effect is checked on the application's own state (the
popover's countdown moving, the break gone and in the record store).

Usage: accessibility.py <path to nubo>
Exits 0 when it holds, 1 when not (with every unnamed control listed and the
trees kept in the work folder), 77 when a tool or pyatspi is missing.
"""

import importlib.util
import os
import re
import subprocess
import sys
import time

# pyatspi comes with the system's Python; another interpreter first in PATH lacks it.
SYSTEM_PYTHON = "/usr/bin/python3"
if importlib.util.find_spec("pyatspi") is None:
    if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) and os.path.exists(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    print("skipped: needs python3-pyatspi (scripts/setup installs it)")
    sys.exit(77)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Failure, check, distinct, monitor_of, run, store_contents, tray_frames, wait_for  # noqa: E402

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
if not os.path.exists(BUS_LAUNCHER):
    print("skipped: needs at-spi2-core (scripts/setup installs it)")
    sys.exit(77)

QUICK = {"onboarding_done": True, "work_minutes": 30, "break_minutes": 2, "break_mode": "easy",
         "water_enabled": False, "sounds_enabled": False, "pause_when_away": False,
         "notifications_enabled": False}

# Roles a user acts on: each needs a name a screen reader can say (and so does an editable text).
CONTROL_ROLES = ("push button", "toggle button", "check box", "radio button", "slider", "spin button",
                 "combo box", "menu item", "page tab", "switch")
TEXT_ROLES = ("label", "static", "text", "heading", "paragraph", "progress bar", "status bar")
CLOCK = re.compile(r"\b\d{1,3}:\d\d\b")
WALK_TIMEOUT = 20

pyatspi = None  # imported once the private accessibility bus runs


def session_has(name, env):
    r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                        "org.freedesktop.DBus.NameHasOwner", f"string:{name}"], env=env, capture_output=True,
                       text=True, timeout=10, check=False)
    return "boolean true" in r.stdout


def start_accessibility(desk):
    desk.spawn("at-spi-bus-launcher", [BUS_LAUNCHER, "--launch-immediately"])
    wait_for("the accessibility bus", lambda: session_has("org.a11y.Bus", desk.env), 20)
    # What a screen reader sets when it starts; Qt follows it (and the variable below).
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                    "variant:boolean:true"], env=desk.env, capture_output=True, timeout=10, check=False)
    desk.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    # pyatspi runs in this process and looks for the accessibility bus on $DISPLAY's
    # root window first: it must look at the private desktop, never at the display
    # this test was started from, where another run may have left a dead address.
    for var in ("DISPLAY", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"):
        if var in desk.env:
            os.environ[var] = desk.env[var]
    os.environ.pop("AT_SPI_BUS_ADDRESS", None)
    global pyatspi
    import pyatspi as module
    pyatspi = module


def application(nubo):
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == nubo.proc.pid:
                    return app
            except Exception:
                continue
        return None
    return wait_for("nubo on the accessibility bus", find, 30)


def role(acc):
    try:
        return acc.getRoleName()
    except Exception:
        return "?"


def states(acc):
    try:
        return {pyatspi.stateToString(s) for s in acc.getState().getStates()}
    except Exception:
        return set()


def text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except Exception:
        return ""


def walk(app):
    """Every showing node of the application: (depth, accessible, role, name, description, text)."""
    try:
        app.clear_cache()
    except Exception:
        pass
    out = []
    end = time.monotonic() + WALK_TIMEOUT

    def visit(acc, depth):
        if acc is None or time.monotonic() > end:
            return
        st = states(acc)
        if depth > 1 and "showing" not in st:
            return
        out.append((depth, acc, role(acc), acc.name or "", acc.description or "", text_of(acc)))
        for i in range(acc.childCount):
            visit(acc.getChildAtIndex(i), depth + 1)

    visit(app, 0)
    if time.monotonic() > end:
        raise Failure(f"the accessible tree took over {WALK_TIMEOUT}s to read")
    return out


def dump(nodes, path):
    with open(path, "w") as f:
        for depth, _, r, name, desc, text in nodes:
            line = "  " * depth + f"[{r}] {name!r}"
            if desc:
                line += f" ({desc!r})"
            if text and text != name:
                line += f" text={text!r}"
            f.write(line + "\n")


def summary(label, nodes):
    roles = {}
    for _, _, r, _, _, _ in nodes:
        roles[r] = roles.get(r, 0) + 1
    common = ", ".join(f"{n} {r}" for r, n in sorted(roles.items(), key=lambda kv: -kv[1])[:8])
    print(f"{label}: {len(nodes)} nodes ({common})")


def unnamed(nodes):
    """Controls without a name; a field's placeholder is only a description, so an
    editable text needs a name too."""
    return [(r, place(nodes, i)) for i, (_, acc, r, name, _, _) in enumerate(nodes)
            if not name.strip() and (r in CONTROL_ROLES or (r in ("text", "entry") and "editable" in states(acc)))]


def place(nodes, index):
    """Where an unnamed control sits, for finding it in the QML: its box in the
    window, its object name when the toolkit gives one, and the named control after it."""
    acc = nodes[index][1]
    parts = []
    try:
        # Only the position: Qt 6.4 answers the size wrongly in window coordinates.
        e = acc.get_extents(pyatspi.WINDOW_COORDS)
        parts.append(f"at {e.x},{e.y} in the window")
    except Exception:
        pass
    try:
        if ident := acc.get_accessible_id():
            parts.append(f"id {ident!r}")
    except Exception:
        pass
    after = next((n[3] for n in nodes[index + 1:] if n[3] and n[2] in CONTROL_ROLES), None)
    if after:
        parts.append(f"before {after!r}")
    return ", ".join(parts) or "somewhere in the window"


def find(nodes, roles, name=None, pattern=None):
    for _, acc, r, n, _, text in nodes:
        if r not in roles:
            continue
        if name is not None and n != name:
            continue
        if pattern is not None and not (pattern.search(n) or pattern.search(text)):
            continue
        return acc
    return None


def press(acc, what):
    action = acc.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    for wanted in ("press", "click", "activate", "toggle"):
        if wanted in names:
            check(action.doAction(names.index(wanted)), f"the {what} action was refused")
            return
    raise Failure(f"{what} offers no press action (actions: {names})")


class Report:
    """Collects what a screen reader would miss on every page, so one run lists all of it."""

    def __init__(self, work):
        self.work = work
        self.missing = {}
        self.unread = []

    def page(self, label, app, ready):
        """Reads the tree once `ready(nodes)` holds (the control the test goes on with),
        dumps it and notes its unnamed controls."""
        nodes = wait_for(f"the {label} in the accessible tree", lambda: (n := walk(app)) and ready(n) and n, 30,
                         step=0.5)
        dump(nodes, os.path.join(self.work, f"tree-{label}.txt"))
        summary(label, nodes)
        seen = {g for gaps in self.missing.values() for g in gaps}
        if gaps := [g for g in unnamed(nodes) if g not in seen]:
            self.missing[label] = gaps
        return nodes

    def readable(self, label, nodes, what, pattern):
        """The text a user must hear on this page, as a name or a text; noted when absent."""
        found = find(nodes, TEXT_ROLES, pattern=pattern)
        if found is None:
            self.unread.append(f"{label}: {what} is not readable as text")
            return None
        text = found.name if pattern.search(found.name or "") else text_of(found)
        print(f"{label}: {what} read as {text!r}")
        return text

    def check(self):
        lines = [f"  {label}: [{r}] {where}" for label, gaps in self.missing.items() for r, where in gaps]
        problems = []
        if lines:
            problems.append(f"{len(lines)} control(s) without an accessible name:\n" + "\n".join(lines))
        if self.unread:
            problems.append("\n".join("  " + u for u in self.unread))
        if problems:
            raise Failure("what a screen reader misses:\n" + "\n".join(problems))
        print("every push button, toggle and slider has a name; the countdowns are readable")


def named(nodes, roles, name):
    return find(nodes, roles, name)


BUTTON = ("push button",)
TOGGLES = ("check box", "toggle button", "switch")
PANES = ("page tab", "push button", "radio button", "list item")


def scenario(desk, nubo):
    start_accessibility(desk)
    report = Report(nubo.work)

    # A fresh home: onboarding.
    nubo.start()
    app = application(nubo)
    report.page("onboarding", app, lambda n: named(n, BUTTON, "Sounds good →"))
    check(nubo.stop() == 0, "nubo did not quit cleanly")

    # The popover's timer page: Start pressed through the action interface.
    nubo.write_preferences(QUICK)
    nubo.start()
    app = application(nubo)
    nodes = report.page("popover", app, lambda n: named(n, BUTTON, "Start"))
    for name in ("Take a break now", "Step away"):
        check(named(nodes, BUTTON, name), f"the popover has no push button {name!r}")
    report.readable("popover", nodes, "the countdown", CLOCK)
    idle_icon = distinct(tray_frames(desk, seconds=1.5))
    check(len(idle_icon) == 1, "the tray icon moves before the timer was started")
    press(named(nodes, BUTTON, "Start"), "Start")
    nodes = report.page("popover-running", app, lambda n: named(n, BUTTON, "Pause"))
    # The app's own sign that the timer runs, outside the accessible tree: the tray icon types.
    check(len(distinct(tray_frames(desk))) > 1, "the tray icon does not move after Start: the timer did not start")
    print("Start pressed through the action interface: the timer runs (Pause offered, the tray icon moves)")
    if first := report.readable("popover-running", nodes, "the running countdown", CLOCK):
        wait_for("the countdown to move", lambda: first not in " ".join(n[3] + " " + n[5] for n in walk(app)), 10,
                 step=0.5)

    # The settings, and the general pane with the motion switch.
    nubo.action("settings")
    nodes = report.page("settings", app, lambda n: named(n, PANES, "General"))
    press(named(nodes, PANES, "General"), "General")
    report.page("settings-general", app, lambda n: named(n, TOGGLES, "Reduce motion"))

    # The break screen: "Skip the rest" pressed through the action interface.
    nubo.action("take-break")
    wait_for("the break to fill its monitor", lambda: (w := nubo.window()) and monitor_of(w[1]), 20)
    nodes = report.page("break", app, lambda n: named(n, BUTTON, "Skip the rest"))
    report.readable("break", nodes, "the time left", CLOCK)
    press(named(nodes, BUTTON, "Skip the rest"), "Skip the rest")
    sessions = wait_for("the skipped break in the record store", lambda: store_contents(nubo.store)["break_sessions"],
                        20)
    check([v.get("outcome") for v in sessions.values()] == ["skipped"], f"the break was not stored as skipped: {sessions}")
    wait_for("the break screen to go", lambda: not ((w := nubo.window()) and monitor_of(w[1])), 20)
    print(f"Skip the rest pressed through the action interface: the break ended, stored as {list(sessions.values())}")

    report.check()


if __name__ == "__main__":
    run("accessibility", scenario, extra_tools=["dbus-send"])
