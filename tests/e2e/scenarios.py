#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end scenarios: the real nubo on a private two-monitor desktop, driven
from outside and checked by what a user would see and the files it writes.

Usage: scenarios.py <path to nubo> <scenario>
Scenarios: first_start, scheduled_break, idle, break_not_away, welcome_back, call_hold, full_screen_hold,
sigterm_break, break_without_media.
A second launch (it should exit 0 and make the first show its popover) needs the
application's own D-Bus interface and is not among them yet.
Exits 0 when the scenario holds, 1 when it does not (with the reason, nubo's log
and a screenshot in the kept work folder), 77 when a tool is missing.
"""

import datetime
import json
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import (MONITORS, Failure, check, distinct, monitor_of, need_tools, run, same_image, store_contents,  # noqa: E402
                     today_key, tray_frames, wait_for)

POPOVER = (360, 600)
ONBOARDING = (720, 560)
HEADS_UP = (440, 150)
CATCH_UP = (360, 420)

# Lines that only appear when a stored file had to be repaired or set aside.
REPAIR_WORDS = ("Recovering corrupted box", "Restoring compacted file", "Box: ", "StatsRepository: ",
                "JsonPreferencesStore: ")

# A short work interval with nothing else on the way (no water card, no sounds).
QUICK = {"onboarding_done": True, "work_minutes": 1, "break_minutes": 2, "break_mode": "easy",
         "water_enabled": False, "sounds_enabled": False, "pause_when_away": False,
         "notifications_enabled": False}



def size(geo):
    return geo[2], geo[3]



def close_popover_if_open(desk, nubo):
    if nubo.window():
        x, y = desk.tray_icon_centre()
        desk.click(x, y, 1)
        wait_for("the popover to close", lambda: not nubo.window(), 10)


def start_timer(desk, nubo):
    """Start from the tray menu, as a user does, leaving the popover closed."""
    close_popover_if_open(desk, nubo)
    desk.focus_user_window()
    desk.tray_menu_first_entry(nubo.proc.pid)  # "Start"
    desk.park_pointer()


def break_windows(desk, nubo):
    """(main window, cover) when the break covers both monitors, else None."""
    main = nubo.window()
    if not main or not monitor_of(main[1]):
        return None
    # Kept above everything (Qt marks it full screen; a window manager may refuse that
    # state for a tool window, but the window covers its monitor all the same).
    if desk.window_manager and not any(s in desk.states(main[0]) for s in ("_NET_WM_STATE_FULLSCREEN",
                                                                          "_NET_WM_STATE_ABOVE")):
        return None
    covers = [w for w in nubo.windows() if w[0] != main[0] and monitor_of(w[1]) not in (None, monitor_of(main[1]))]
    return (main, covers[0]) if covers else None


def in_full_screen(desk, nubo):
    main = nubo.window()
    return bool(main and monitor_of(main[1]))


def wait_for_break(desk, nubo, timeout):
    main, cover = wait_for("the break on both monitors", lambda: break_windows(desk, nubo), timeout)
    print(f"break: main window full screen on {monitor_of(main[1])}, cover on {monitor_of(cover[1])};"
          f" {desk.states(main[0]).strip()}")
    return main, cover


def clean_log(nubo):
    bad = [line for line in nubo.log().splitlines() if any(w in line for w in REPAIR_WORDS)]
    check(not bad, "the start reported stored data trouble: " + " | ".join(bad))


def restart(nubo):
    code = nubo.stop()
    check(code == 0, f"nubo exited with status {code} on SIGTERM")
    nubo.start()


def parse_time(text):
    return datetime.datetime.fromisoformat(text)


# --- scenarios ---

def first_start(desk, nubo):
    """No preferences: onboarding opens; clicking through it saves them and starts the timer."""
    nubo.start()
    win, geo = nubo.window()
    check(size(geo) == ONBOARDING, f"the first window is {size(geo)}, not the onboarding's {ONBOARDING}")
    idle_icon = distinct(tray_frames(desk))
    check(len(idle_icon) == 1, "the tray icon moves before the timer was started")
    check(not os.path.exists(nubo.preferences_path()), "preferences were written before onboarding finished")

    def primary():
        _, (x, y, w, h) = nubo.window()
        # The filled button at the bottom right (32 from the right edge, 24 from the bottom, 44 high).
        desk.click(x + w - 32 - 30, y + h - 24 - 22)
        time.sleep(1.0)

    primary()  # "Sounds good →"
    # The name card focuses its field at once.
    desk.type_text("Ann")
    time.sleep(0.5)
    for _ in range(3):  # "Continue" on the name, rhythm and extras cards
        primary()
    check(not os.path.exists(nubo.preferences_path()), "preferences were written before the last button")
    primary()  # "Let's go, Ann! 🎉"

    prefs = wait_for("the saved preferences", lambda: os.path.exists(nubo.preferences_path()) and nubo.preferences(),
                     15)
    check(prefs.get("onboarding_done") is True, f"onboarding_done not saved: {prefs}")
    check(prefs.get("user_name") == "Ann", f"the name typed was not saved: {prefs.get('user_name')!r}")
    check(prefs.get("work_minutes") == 50 and prefs.get("break_mode") == "medium",
          f"the default rhythm was not saved: {prefs}")
    check(prefs.get("water_enabled") is False, "water reminders on although never switched on")
    check(len(prefs) >= 23, f"only {len(prefs)} keys saved")
    # Finishing puts Nubo away into the tray.
    wait_for("the window to go", lambda: not nubo.window(), 15)
    # A working timer animates the tray icon.
    check(len(distinct(tray_frames(desk))) >= 2, "the tray icon does not animate: the timer did not start")

    restart(nubo)
    _, geo = nubo.window()
    check(size(geo) == POPOVER, f"after onboarding the next start opens {size(geo)}, not the timer popover")
    check(nubo.preferences() == prefs, "a plain start changed the saved preferences")


def scheduled_break(desk, nubo):
    """A heads-up that leaves focus alone, a 2-minute break on both monitors, the
    completion's count-back, and the break in the record store. Two minutes of work:
    the card comes on the way from working into the final minute, which a 1-minute
    interval begins in."""
    nubo.write_preferences(dict(QUICK, notifications_enabled=True, work_minutes=2))
    nubo.start()
    start_timer(desk, nubo)
    user = desk.user_window

    card = wait_for("the heads-up card", lambda: (w := nubo.window()) and size(w[1]) == HEADS_UP and w, 90)
    _, (x, y, w, h) = card
    right_edges = [m[0] + m[2] for m in MONITORS.values()]
    check(x + w in right_edges and y < 60, f"the heads-up card is at {card[1]}, not at a top-right corner")
    time.sleep(1.0)
    check(desk.active_window() == user, f"the heads-up card took the active window ({desk.active_window()})")
    check(desk.focused_window() == user, "the heads-up card took the keyboard focus")

    main, cover = wait_for_break(desk, nubo, 100)
    began = time.monotonic()
    desk.screenshot(os.path.join(nubo.work, "break.png"))

    sessions = wait_for("the completed break in the record store",
                        lambda: store_contents(nubo.store)["break_sessions"], 200)
    check(in_full_screen(desk, nubo), "the window left full screen as the break ended, without the completion view")
    print(f"break recorded {time.monotonic() - began:.0f}s after it covered the screens")
    time.sleep(3)
    check(in_full_screen(desk, nubo), "the completion view did not stay to count back")
    wait_for("the window to leave full screen", lambda: not in_full_screen(desk, nubo), 75)
    wait_for("the cover to go", lambda: not any(monitor_of(g) for _, g in nubo.windows()), 15)

    stored = store_contents(nubo.store)
    check(len(stored["break_sessions"]) == 1, f"expected one break session: {stored['break_sessions']}")
    session = next(iter(stored["break_sessions"].values()))
    check(session["outcome"] == "completed" and session["type"] == "scheduled" and not session.get("emergency"),
          f"wrong session {session}")
    length = (parse_time(session["end"]) - parse_time(session["start"])).total_seconds()
    check(110 <= length <= 135, f"the break lasted {length}s, not 2 minutes: {session}")
    day = stored["daily_stats"].get(today_key())
    check(day and day["breaksTaken"] == 1 and day["skipsUsed"] == 0 and day["streak"] >= 1,
          f"the day record was not updated: {stored['daily_stats']}")

    # Past the release after the break (5 s), the closed popover gave back the break's
    # backing store; it opens again whole, at its size.
    time.sleep(7)
    x, y = desk.tray_icon_centre()
    desk.click(x, y, 1)
    _, geo = wait_for("the popover after the break", lambda: (w := nubo.window()) and size(w[1]) == POPOVER and w, 15)
    time.sleep(1)
    desk.screenshot(os.path.join(nubo.work, "popover-after-break.png"))
    pixels = desk.capture(*geo) or b""
    colours = {pixels[i:i + 3] for i in range(0, len(pixels), 3)}
    check(len(colours) > 20, f"the popover after the break shows no page at {geo} ({len(colours)} colours)")

    restart(nubo)
    clean_log(nubo)
    check(store_contents(nubo.store) == stored, "the record store changed over a restart")
    _, geo = nubo.window()
    check(size(geo) == POPOVER, f"the restart opened {size(geo)}, not the timer popover")


def idle(desk, nubo):
    """With a 1-minute idle threshold and no input the timer pauses; input resumes it."""
    nubo.write_preferences(dict(QUICK, work_minutes=30, pause_when_away=True, idle_threshold_minutes=1))
    nubo.start()
    start_timer(desk, nubo)
    last_input = time.monotonic()
    working = distinct(tray_frames(desk))
    check(len(working) >= 2, "the tray icon does not animate while working")

    nubo.wait_for_log("IdleService: pausing, idle for", 100)
    quiet = time.monotonic() - last_input
    check(quiet >= 58, f"paused after {quiet:.0f}s without input, before the 1-minute threshold")
    paused = tray_frames(desk)
    check(not any(same_image(f, k) for f in paused for k in working),
          "the tray icon still shows the working animation while paused")

    desk.key("shift")
    nubo.wait_for_log("IdleService: input detected, resuming", 20)
    wait_for("the working tray icon", lambda: any(same_image(f, k) for f in tray_frames(desk, 1.5) for k in working),
             15)
    check("TimerEngine" not in nubo.log(), "the engine reported trouble:\n" + nubo.log())


def break_not_away(desk, nubo):
    """A break sat through without input is one break: the idle time counts again only
    from the return to work, so no welcome back and no away break over the same minutes."""
    nubo.write_preferences(dict(QUICK, work_minutes=30, break_minutes=2, pause_when_away=True,
                                idle_threshold_minutes=1))
    nubo.start()
    start_timer(desk, nubo)
    nubo.action("take-break")
    wait_for_break(desk, nubo, 20)
    sessions = wait_for("the break in the record store", lambda: store_contents(nubo.store)["break_sessions"], 150)
    ended = time.monotonic()
    # Work goes on after the completion; by then the user has been without input for
    # over two minutes, well past the 1-minute threshold, but that time was the break.
    nubo.wait_for_log("IdleService: pausing, idle for", 200)
    paused_after = time.monotonic() - ended
    line = next(l for l in nubo.log().splitlines() if "IdleService: pausing, idle for" in l)
    idle_for = int(line.rsplit(" ", 1)[1].rstrip("s"))
    check(idle_for < 90, f"the pause counted the break as idle time: {line!r}")
    check(paused_after >= 55, f"paused {paused_after:.0f}s after the break ended, before a minute of work")

    desk.key("shift")
    nubo.wait_for_log("IdleService: input detected, resuming", 20)
    time.sleep(2)
    stored = store_contents(nubo.store)["break_sessions"]
    check(stored == sessions, f"the break was recorded again as an absence: {list(stored.values())}")
    session = next(iter(stored.values()))
    check(session["type"] == "manual", f"wrong session {session}")
    check(nubo.window() is None or size(nubo.window()[1]) != CATCH_UP, "the welcome-back card came up after the break")


def welcome_back(desk, nubo):
    """An absence as long as a break: the timer pauses, and the next input brings up the
    welcome-back card under the tray icon with the away break in the record store."""
    nubo.write_preferences(dict(QUICK, work_minutes=30, break_minutes=2, pause_when_away=True,
                                idle_threshold_minutes=1))
    nubo.start()
    start_timer(desk, nubo)
    nubo.wait_for_log("IdleService: pausing, idle for", 100)
    # Paused after a minute without input; a second minute makes it a break's length.
    time.sleep(65)
    check(not store_contents(nubo.store)["break_sessions"], "an away break was recorded before the user came back")

    desk.key("shift")
    nubo.wait_for_log("IdleService: input detected, resuming", 20)
    card = wait_for("the welcome-back card", lambda: (w := nubo.window()) and size(w[1]) == CATCH_UP and w, 15)
    tray_x, tray_y = desk.tray_icon_centre()
    x, y, w, h = card[1]
    check(abs(x + w / 2 - tray_x) <= w / 2 + 8 and tray_y < y < tray_y + 80,
          f"the welcome-back card at {card[1]} is not under the tray icon at {tray_x},{tray_y}")
    sessions = list(store_contents(nubo.store)["break_sessions"].values())
    check(len(sessions) == 1 and sessions[0]["type"] == "away", f"expected one away break: {sessions}")
    length = (parse_time(sessions[0]["end"]) - parse_time(sessions[0]["start"])).total_seconds()
    check(120 <= length <= 145, f"the away break lasted {length}s, not the two minutes or so without input")


def call_hold(desk, nubo):
    """A recording stream holds the due break; when it stops, the catch-up is offered."""
    nubo.write_preferences(dict(QUICK, hold_during_calls=True))
    recording = desk.start_recording()
    nubo.start()
    nubo.wait_for_log("MeetingService: inCall=true", 20)
    start_timer(desk, nubo)
    due = time.monotonic() + 60
    # Well past the end of the work interval, nothing covers the screens.
    while time.monotonic() < due + 15:
        check(not break_windows(desk, nubo) and not in_full_screen(desk, nubo), "the break started during a call")
        time.sleep(1)

    recording.terminate()
    recording.wait(10)
    nubo.wait_for_log("MeetingService: inCall=false", 30)
    card = wait_for("the catch-up card", lambda: (w := nubo.window()) and size(w[1]) == CATCH_UP and w, 15)
    tray_x, tray_y = desk.tray_icon_centre()
    x, y, w, h = card[1]
    check(abs(x + w / 2 - tray_x) <= w / 2 + 8 and tray_y < y < tray_y + 80,
          f"the catch-up card at {card[1]} is not under the tray icon at {tray_x},{tray_y}")
    # The catch-up counts 30 seconds, then the held break begins.
    wait_for_break(desk, nubo, 50)


def full_screen_hold(desk, nubo):
    """The user's window set full screen holds the due break, with no heads-up card
    over it; a history export from a terminal without a display works meanwhile;
    when the window leaves full screen, the catch-up is offered and the break follows."""
    need_tools("wmctrl")
    nubo.write_preferences(dict(QUICK, work_minutes=2, notifications_enabled=True))
    nubo.start()
    start_timer(desk, nubo)
    due = time.monotonic() + 120
    user = hex(int(desk.user_window))
    desk.focus_user_window()
    run_tool(desk, ["wmctrl", "-i", "-r", user, "-b", "add,fullscreen"])
    wait_for("the user's window in full screen",
             lambda: "_NET_WM_STATE_FULLSCREEN" in desk.states(desk.user_window), 10)
    nubo.wait_for_log("MeetingService: front window holds breaks", 10)
    check("appInFront=true" in nubo.log(), "the hold did not reach the meeting status")

    # A terminal without a display exports the history while this Nubo holds the store.
    target = os.path.join(nubo.work, "history.json")
    env = dict(desk.env, XDG_CONFIG_HOME=nubo.config, XDG_DATA_HOME=nubo.data)
    env.pop("DISPLAY", None)
    began = time.monotonic()
    done = subprocess.run([nubo.binary, "--export", target], env=env, capture_output=True, text=True, timeout=20)
    check(done.returncode == 0, f"the export failed ({done.returncode}): {done.stderr}")
    check(time.monotonic() - began < 10, "the export waited for the running Nubo")
    with open(target) as f:
        exported = json.load(f)
    check(exported["format"] == "nubo-history" and isinstance(exported["break_sessions"], list),
          f"the export is not the history: {exported}")
    again = subprocess.run([nubo.binary, "--export", target], env=env, capture_output=True, text=True, timeout=20)
    check(again.returncode == 1 and "exists already" in again.stderr, "a second export replaced the first")

    # Past the due time nothing shows over the full-screen window, not even the heads-up card.
    while time.monotonic() < due + 15:
        check(not break_windows(desk, nubo) and not in_full_screen(desk, nubo),
              "the break started over a full-screen window")
        shown = nubo.window()
        check(not shown or size(shown[1]) != HEADS_UP, "the heads-up card showed over a full-screen window")
        time.sleep(1)
    desk.screenshot(os.path.join(nubo.work, "held.png"))

    run_tool(desk, ["wmctrl", "-i", "-r", user, "-b", "remove,fullscreen"])
    nubo.wait_for_log("MeetingService: front window no longer holds breaks", 10)
    wait_for("the catch-up card", lambda: (w := nubo.window()) and size(w[1]) == CATCH_UP and w, 15)
    desk.screenshot(os.path.join(nubo.work, "catch-up.png"))
    wait_for_break(desk, nubo, 50)


def run_tool(desk, args):
    done = subprocess.run(args, env=desk.env, capture_output=True, text=True, timeout=20)
    check(done.returncode == 0, f"{' '.join(args)} failed: {done.stderr}")


def sigterm_break(desk, nubo):
    """SIGTERM in the middle of a break: everything written before survives and the
    next start is clean. Runs without a window manager."""
    nubo.write_preferences(QUICK)
    nubo.start()
    start_timer(desk, nubo)
    wait_for_break(desk, nubo, 100)
    time.sleep(5)
    before = store_contents(nubo.store)
    prefs = nubo.preferences()
    day = before["daily_stats"].get(today_key(), {})
    check(day.get("focusMinutes", 0) >= 1, f"the minute of work was not counted: {before['daily_stats']}")

    code = nubo.stop(signal.SIGTERM)
    check(code == 0, f"nubo exited with status {code} on SIGTERM during a break")
    check(not any(monitor_of(g) for _, g in nubo.windows()), "a cover outlived nubo")
    after = store_contents(nubo.store)
    check(after == before, f"the store changed on SIGTERM:\nbefore {before}\nafter  {after}")
    check(nubo.preferences() == prefs, "the preferences changed on SIGTERM")

    nubo.start()
    clean_log(nubo)
    _, geo = nubo.window()
    check(size(geo) == POPOVER, f"the restart opened {size(geo)}, not the timer popover")
    check(not in_full_screen(desk, nubo), "the restart went back into a break")
    check(store_contents(nubo.store) == before, "the restart changed the record store")
    code = nubo.stop()
    check(code == 0, f"the restarted nubo exited with status {code}")


def media_mapped(pid):
    """The media framework's libraries among the process's mappings, by file name."""
    with open(f"/proc/{pid}/maps") as f:
        paths = {line.split()[-1] for line in f if "/" in line}
    return sorted(os.path.basename(p) for p in paths
                  if "libgst" in os.path.basename(p) or "gstreamermediaplugin" in os.path.basename(p))


def break_without_media(desk, nubo):
    """A break through the two exercises that once had only clips (marching, then deep
    breathing: the others left out): both play as frame strips, and the media framework
    is never loaded, during the break nor after it."""
    others = ("back_extension", "neck_tilts", "shoulder_rolls", "chest_opener", "overhead_side_bend", "forward_fold",
              "eye_break")
    nubo.write_preferences(dict(QUICK, work_minutes=30, break_minutes=2, disabled_exercise_ids=",".join(others)))
    nubo.start()
    start_timer(desk, nubo)
    nubo.action("take-break")
    wait_for_break(desk, nubo, 20)
    pid = nubo.proc.pid
    # Marching for 45 s, then deep breathing for 30 s: past both, looking every second.
    began = time.monotonic()
    while time.monotonic() - began < 80:
        mapped = media_mapped(pid)
        check(not mapped, f"{time.monotonic() - began:.0f}s into the break the media framework is mapped: {mapped}")
        check(break_windows(desk, nubo), "the break left the screens early")
        time.sleep(1)
    desk.screenshot(os.path.join(nubo.work, "break.png"))
    wait_for("the break in the record store", lambda: store_contents(nubo.store)["break_sessions"], 120)
    check(not media_mapped(pid), f"after the break the media framework is mapped: {media_mapped(pid)}")
    print("a whole break of marching and deep breathing, the media framework never mapped")
    check(nubo.stop() == 0, "nubo did not exit cleanly")


SCENARIOS = {
    "first_start": (first_start, {}),
    "scheduled_break": (scheduled_break, {}),
    "idle": (idle, {}),
    "break_not_away": (break_not_away, {}),
    "welcome_back": (welcome_back, {}),
    "call_hold": (call_hold, {"audio": True}),
    "full_screen_hold": (full_screen_hold, {}),
    "sigterm_break": (sigterm_break, {"window_manager": False}),
    "break_without_media": (break_without_media, {}),
}

if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[2] not in SCENARIOS:
        sys.exit(__doc__)
    scenario, options = SCENARIOS[sys.argv[2]]
    run(sys.argv[2], scenario, **options)
