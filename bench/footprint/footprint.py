#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a running Nubo costs the machine, measured from outside.

Starts the real nubo on a private Xvfb with two monitors, a window manager
(openbox), a tray host (trayer) and its own D-Bus session (the end-to-end
tests' private desktop, tests/e2e/desktop.py), with fresh XDG
folders and the timer working, then reads /proc while it runs:

  hidden    the popover closed, the timer counting
  open      the popover open on the timer page
  break     a full-screen break covering both monitors

For each: CPU seconds per minute (utime + stime, children included), the X
server's CPU seconds per minute over the same time, context
switches per second over all threads (voluntary + involuntary, and the
involuntary ones apart: preemptions, which follow the machine's load), the
load average as each measurement begins and ends, RSS, PSS and USS from smaps_rollup at the first minute and at the end, and the slope of RSS
over the run. --cycles N runs N work/break cycles of 1 + 2 minutes instead
(a break lasts at least 2 minutes) and reads RSS, PSS and USS at one phase of
each: --read-after seconds (20) after the break's full-screen window went away,
printing each reading as it is taken; --smaps-dir DIR keeps each reading's smaps. --peer CMD measures another program
the same way (hidden only) in the same run, after Nubo has ended, and prints the ratios; it may be given more
than once (--peer workrave --peer safeeyes), each peer alone on the desktop in a fresh home of its own.
A peer's CPU includes the children it waited for (Safe Eyes runs xprintidle every few seconds).

Usage: bench/footprint/footprint.py --nubo build/src/host/nubo [--minutes 6]
       [--settle 60] [--situations hidden,open,break] [--cycles 30] [--peer CMD ...]
       [--read-after 20] [--smaps-dir DIR]
Needs: Xvfb, xrandr, openbox, trayer, xdotool, xprop, dbus-daemon (scripts/setup).
"""

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
import desktop  # noqa: E402  the private desktop the end-to-end tests use

TICK = os.sysconf("SC_CLK_TCK")


def sh(*args, **kw):
    return subprocess.run(args, check=False, capture_output=True, text=True, **kw)


def cpu_seconds(pid):
    """utime + stime of the process and its waited-for children."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # fields[0] is the state (field 3); utime is field 14.
    utime, stime, cutime, cstime = (int(fields[i]) for i in (11, 12, 13, 14))
    return (utime + stime + cutime + cstime) / TICK


def context_switches(pid):
    """Voluntary + involuntary switches over every thread, per thread, and the
    involuntary ones alone (a thread preempted while it ran: the machine's load)."""
    total, per_thread, involuntary = 0, {}, 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                text = f.read()
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                name = f.read().strip()
        except OSError:
            continue
        n = 0
        for line in text.splitlines():
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                n += int(line.split()[1])
            if line.startswith("nonvoluntary_ctxt_switches"):
                involuntary += int(line.split()[1])
        total += n
        per_thread[f"{name}/{tid}"] = n
    return total, per_thread, involuntary


def memory(pid):
    """RSS, PSS and USS in MB from smaps_rollup."""
    values = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 2 and parts[0].endswith(":"):
                try:
                    values[parts[0][:-1]] = int(parts[1])
                except ValueError:
                    pass
    uss = values.get("Private_Clean", 0) + values.get("Private_Dirty", 0)
    return {"rss": values.get("Rss", 0) / 1024, "pss": values.get("Pss", 0) / 1024, "uss": uss / 1024}


def slope(samples):
    """Least-squares slope of (seconds, MB) samples, in MB per minute."""
    if len(samples) < 2:
        return 0.0
    n = len(samples)
    mx = sum(t for t, _ in samples) / n
    my = sum(v for _, v in samples) / n
    den = sum((t - mx) ** 2 for t, _ in samples)
    return 60 * sum((t - mx) * (v - my) for t, v in samples) / den if den else 0.0


def per_minute(samples):
    """The first (seconds, MB) sample of every minute, as MB."""
    out, last = [], -1
    for t, v in samples:
        if int(t // 60) != last:
            out.append(round(v, 1))
            last = int(t // 60)
    return out


def measure(pid, seconds, label, xserver=None):
    """Samples the process for `seconds` after the caller's settle time. With
    `xserver`, also what the display server spent meanwhile: drawing for a
    client costs the machine there too."""
    start_cpu, start_cs = cpu_seconds(pid), context_switches(pid)
    start_x = cpu_seconds(xserver) if xserver else 0.0
    start_load = os.getloadavg()[0]
    start_t = time.monotonic()
    first_mem = memory(pid)
    rss = [(0.0, first_mem["rss"])]
    while time.monotonic() - start_t < seconds:
        time.sleep(min(10, max(0.5, seconds - (time.monotonic() - start_t))))
        rss.append((time.monotonic() - start_t, memory(pid)["rss"]))
    elapsed = time.monotonic() - start_t
    end_cs = context_switches(pid)
    threads = {k: (v - start_cs[1].get(k, 0)) / elapsed for k, v in end_cs[1].items()}
    busiest = sorted(threads.items(), key=lambda kv: -kv[1])[:4]
    return {
        "situation": label,
        "seconds": round(elapsed, 1),
        "cpu_s_per_min": round(60 * (cpu_seconds(pid) - start_cpu) / elapsed, 4),
        "cs_per_s": round((end_cs[0] - start_cs[0]) / elapsed, 2),
        "cs_involuntary_per_s": round((end_cs[2] - start_cs[2]) / elapsed, 2),
        # The machine's one-minute load average as the measurement began and ended.
        "load_average": [round(start_load, 2), round(os.getloadavg()[0], 2)],
        "xserver_cpu_s_per_min": round(60 * (cpu_seconds(xserver) - start_x) / elapsed, 4) if xserver else None,
        "busiest_threads_cs_per_s": {k: round(v, 2) for k, v in busiest},
        "mem_start_mb": {k: round(v, 1) for k, v in first_mem.items()},
        "mem_end_mb": {k: round(v, 1) for k, v in memory(pid).items()},
        "rss_slope_mb_per_min": round(slope(rss), 3),
        # One reading a minute, so a step (a break, a cache filling) shows apart from a slope.
        "rss_each_minute_mb": per_minute(rss),
    }


def new_desktop(work):
    # No user window, and the pointer parked in a corner, so that nothing but Nubo draws.
    return desktop.Desktop(work, user_window=False, pointer_rest=(1900, 1070))


def start_nubo(desk, nubo, work, prefs):
    config, data = os.path.join(work, "config"), os.path.join(work, "data")
    os.makedirs(os.path.join(config, "nubo"), exist_ok=True)
    with open(os.path.join(config, "nubo", "preferences.json"), "w") as f:
        json.dump(prefs, f)
    env = dict(desk.env, XDG_CONFIG_HOME=config, XDG_DATA_HOME=data)
    log = open(os.path.join(work, "nubo.log"), "w")
    p = subprocess.Popen([nubo], env=env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
    desk.procs.append(p)
    sh("xdotool", "search", "--sync", "--all", "--onlyvisible", "--pid", str(p.pid), "--name", "^Nubo$", env=desk.env,
       timeout=20)
    time.sleep(1)
    return p


def stop(process):
    """Ends a program the desktop started, with its process group, and waits for it."""
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(10)
    except ProcessLookupError:
        pass
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait(5)


def private_system_bus(desk, work):
    """The address of a bus daemon started for this desktop, with the session bus's rules."""
    if getattr(desk, "system_bus", None):
        return desk.system_bus
    socket = os.path.join(work, "system_bus_socket")
    desk.spawn("system-bus", ["dbus-daemon", "--config-file=/usr/share/dbus-1/session.conf", "--nofork",
                              f"--address=unix:path={socket}"])
    for _ in range(50):
        if os.path.exists(socket):
            break
        time.sleep(0.1)
    desk.system_bus = f"unix:path={socket}"
    return desk.system_bus


def start_peer(desk, command, work):
    """Starts another break reminder in a fresh home of its own, as a first start would."""
    args = command.split()
    home = os.path.join(work, "peer-" + os.path.basename(args[0]))
    # Safe Eyes reads XDG_CONFIG_HOME but makes some folders under $HOME/.config: both point at one place.
    env = dict(desk.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
               XDG_STATE_HOME=os.path.join(home, ".local", "state"))
    for key in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
        os.makedirs(env[key], exist_ok=True)
    # Safe Eyes ends at once unless its configuration folder exists; it fills it itself.
    os.makedirs(os.path.join(env["XDG_CONFIG_HOME"], "safeeyes"), exist_ok=True)
    if "DBUS_SYSTEM_BUS_ADDRESS" not in env and not os.path.exists("/run/dbus/system_bus_socket"):
        # Safe Eyes listens on the system bus for suspend and ends without one; a bare bus
        # of our own stands in for it (no service there ever signals).
        env["DBUS_SYSTEM_BUS_ADDRESS"] = private_system_bus(desk, work)
    log = open(os.path.join(home, "peer.log"), "w")
    p = subprocess.Popen(args, env=env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
    p.log_path = log.name
    desk.procs.append(p)
    return p


def window_width(desk, pid):
    """The width of Nubo's widest visible window, 0 when none shows."""
    geometries = (desk.geometry(w) for w in desk.search(["--all", "--onlyvisible", "--pid", str(pid), "--name", "^Nubo$"]))
    return max((g[2] for g in geometries if g), default=0)


def window_visible(desk, pid):
    """Whether Nubo's window shows (its tray icon's own window also answers to the name)."""
    return window_width(desk, pid) > 64


def run_situations(args, work):
    desk = new_desktop(work)
    results = []
    try:
        # Nobody touches this desktop: pausing while away would stop the count.
        prefs = {"onboarding_done": True, "work_minutes": 120, "break_minutes": 10, "break_mode": "easy",
                 "notifications_enabled": False, "water_enabled": False, "pause_when_away": False}
        nubo = start_nubo(desk, args.nubo, work, prefs)
        desk.menu(1)  # Start
        if window_visible(desk, nubo.pid):
            desk.click_tray(1)  # the popover closes: hidden and counting
        desk.park_pointer()
        for situation in args.situations:
            if situation == "open":
                desk.click_tray(1)
                desk.park_pointer()
            elif situation == "break":
                desk.menu(3)  # Take a break now
                desk.park_pointer()
            time.sleep(args.settle)
            results.append(measure(nubo.pid, args.minutes * 60, "nubo " + situation, desk.xserver.pid))
            if situation == "open":
                desk.click_tray(1)
        if args.peer:
            # Each peer alone on the desktop: Nubo's break would still cover it.
            stop(nubo)
        for command in args.peer:
            peer = start_peer(desk, command, work)
            time.sleep(args.settle)
            if peer.poll() is not None:
                with open(peer.log_path) as f:
                    tail = "".join(f.readlines()[-40:])
                sys.exit(f"footprint: {command} ended with status {peer.returncode} before it was measured:\n{tail}")
            results.append(measure(peer.pid, args.minutes * 60, f"peer hidden: {command}", desk.xserver.pid))
            stop(peer)
    finally:
        desk.close()
    return results


def media_loaded(pid):
    """Whether the media framework's libraries are mapped (the first break with a clip loads them)."""
    with open(f"/proc/{pid}/maps") as f:
        return "libgstreamer" in f.read()


# Wider than any card or page (the widest, statistics, is 840 points): the full-screen break.
BREAK_WIDTH = 1000


def wait_for(predicate, timeout):
    """Polls once a second; False when `timeout` seconds pass first."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if predicate():
            return True
        time.sleep(1)
    return False


def run_cycles(args, work):
    """Work/break cycles, read at one phase of each: `--read-after` s after the break window went away."""
    desk = new_desktop(work)
    readings = []
    try:
        prefs = {"onboarding_done": True, "work_minutes": 1, "break_minutes": 2, "break_mode": "easy",
                 "notifications_enabled": False, "water_enabled": False, "pause_when_away": False}
        nubo = start_nubo(desk, args.nubo, work, prefs)
        desk.menu(1)
        if window_visible(desk, nubo.pid):
            desk.click_tray(1)
        desk.park_pointer()
        before = {k: round(v, 1) for k, v in memory(nubo.pid).items()}
        print(f"before the first break: RSS {before['rss']} PSS {before['pss']} USS {before['uss']} MB", flush=True)
        in_break = lambda: window_width(desk, nubo.pid) >= BREAK_WIDTH
        for cycle in range(1, args.cycles + 1):
            # One minute of work (and the heads-up card), then a break of two.
            if not wait_for(in_break, 300):
                print(f"cycle {cycle}: no break within 5 minutes; stopping", flush=True)
                break
            started = time.monotonic()
            if not wait_for(lambda: not in_break(), 600):
                print(f"cycle {cycle}: the break did not end within 10 minutes; stopping", flush=True)
                break
            lasted = time.monotonic() - started
            time.sleep(args.read_after)
            mem = {k: round(v, 1) for k, v in memory(nubo.pid).items()}
            threads = len(os.listdir(f"/proc/{nubo.pid}/task"))
            media = media_loaded(nubo.pid)
            readings.append(dict(mem, threads=threads, media=media))
            print(f"cycle {cycle}: RSS {mem['rss']} PSS {mem['pss']} USS {mem['uss']} MB, {threads} threads, "
                  f"media framework {'loaded' if media else 'not loaded yet'} "
                  f"({args.read_after:g} s after a break of {lasted:.0f} s)", flush=True)
            if args.smaps_dir:
                os.makedirs(args.smaps_dir, exist_ok=True)
                shutil.copyfile(f"/proc/{nubo.pid}/smaps", os.path.join(args.smaps_dir, f"smaps-{cycle}"))
    finally:
        desk.close()
    if not readings:
        return [{"situation": "work/break cycles", "cycles": 0}]
    first, last = readings[0], readings[-1]
    return [{"situation": f"{len(readings)} work/break cycles of 1 + 2 min, read {args.read_after:g} s after each break",
             "before_first_break_mb": before,
             "rss_after_each_mb": [r["rss"] for r in readings],
             "pss_after_each_mb": [r["pss"] for r in readings],
             "uss_after_each_mb": [r["uss"] for r in readings],
             "threads_after_each": [r["threads"] for r in readings],
             # Only a break with an exercise clip loads it, and its libraries stay mapped.
             "media_loaded_after_each": [r["media"] for r in readings],
             "rss_first_mb": first["rss"], "rss_last_mb": last["rss"],
             "growth_mb": {k: round(last[k] - first[k], 1) for k in ("rss", "pss", "uss")}}]


def main():
    # Safe Eyes counts every Python process with an argument "safeeyes" as a running
    # Safe Eyes and then only asks it for its settings: this one must not look like one.
    if "--peer" in sys.argv[1:-1]:
        argv, rest = [], iter(sys.argv[1:])
        for a in rest:
            argv.append(f"--peer={next(rest, '')}" if a == "--peer" else a)
        os.execv(sys.executable, [sys.executable, os.path.abspath(__file__)] + argv)
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--nubo", required=True)
    ap.add_argument("--minutes", type=float, default=6)
    ap.add_argument("--settle", type=float, default=60)
    ap.add_argument("--situations", default="hidden,open,break")
    ap.add_argument("--cycles", type=int, default=0)
    ap.add_argument("--peer", action="append", default=[],
                    help="another program to measure hidden after Nubo, alone on the desktop; may be repeated")
    ap.add_argument("--read-after", type=float, default=20,
                    help="with --cycles: seconds after each break's window goes away to read memory")
    ap.add_argument("--smaps-dir", default="", help="with --cycles: keep /proc/PID/smaps of each reading here")
    args = ap.parse_args()
    args.situations = [s for s in args.situations.split(",") if s]
    if not args.cycles and "hidden" in args.situations and args.minutes + args.settle / 60 > 115:
        sys.exit("footprint: the work interval is 120 minutes; a longer hidden run would measure a break")
    for tool in ("Xvfb", "xrandr", "openbox", "trayer", "xdotool", "xprop", "dbus-daemon"):
        if not shutil.which(tool):
            sys.exit(f"footprint: {tool} is missing (scripts/setup installs it)")
    work = tempfile.mkdtemp(prefix="nubo-footprint-")
    desktop.start_own_bus(work)
    try:
        results = run_cycles(args, work) if args.cycles else run_situations(args, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(json.dumps(results, indent=2))
    nubo = {r["situation"]: r for r in results if r["situation"].startswith("nubo ")}
    for peer in (r for r in results if r["situation"].startswith("peer hidden: ")):
        name = peer["situation"][len("peer hidden: "):]
        for situation, own in nubo.items():
            for key in ("cpu_s_per_min", "cs_per_s"):
                if peer[key]:
                    print(f"ratio {situation}/{name} {key}: {own[key] / peer[key]:.2f}")
            for key in ("pss", "rss"):
                if peer["mem_end_mb"][key]:
                    print(f"ratio {situation}/{name} {key}: {own['mem_end_mb'][key] / peer['mem_end_mb'][key]:.2f}")


if __name__ == "__main__":
    main()
