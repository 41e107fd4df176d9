# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private desktop for driving the real nubo from outside.

Xvfb with two monitors (LEFT 1920x1080 at 0,0 and RIGHT 1280x1024 at 1920,0),
optionally a window manager (openbox), a tray host (trayer) and a PulseAudio
test server, plus a plain X window standing in for the user's work. Nubo is
started with its own XDG folders and driven the way a user would: the tray
icon and its menu, clicks and keys through xdotool, files. What it shows is read
back from the X server (window geometry and states, screenshots) and from the
files it writes (preferences, the record store, read with an independent frame
reader).
"""

import atexit
import glob
import json
import os
import shutil
import signal
import struct
import subprocess
import sys
import time
import zlib

SKIP = 77
MONITORS = {"LEFT": (0, 0, 1920, 1080), "RIGHT": (1920, 0, 1280, 1024)}


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def monitor_of(geo):
    """The monitor a window's geometry covers exactly, or None."""
    return next((name for name, m in MONITORS.items() if tuple(geo) == m), None)


def sh(args, env, timeout=20):
    return subprocess.run(args, env=env, capture_output=True, text=True, timeout=timeout, check=False)


def need_tools(*tools):
    missing = [t for t in tools if not shutil.which(t)]
    if missing:
        print("skipped: needs " + ", ".join(missing) + " (scripts/setup installs them)")
        sys.exit(SKIP)


def wait_for(what, condition, timeout, step=0.25):
    """Polls `condition` until it gives a true value; fails after `timeout` seconds."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out after {timeout:.0f}s waiting for {what}")
        time.sleep(step)


# The desktops Nubo is tried on: a server, a window manager and a panel. "xorg" is
# Xorg's dummy driver with two real outputs, which every window manager sees as two
# monitors (Xvfb's monitors are only RandR 1.5 ones, which kwin does not read);
# the Wayland sessions run headless and Nubo joins them through XWayland.
SESSIONS = {
    "openbox": {"server": "xorg", "wm": ["openbox"], "panel": "trayer"},
    "xfce": {"server": "xorg", "wm": ["xfwm4"], "panel": "xfce4-panel"},
    "kde": {"server": "xorg", "wm": ["kwin_x11"], "panel": "trayer"},
    "gnome-x11": {"server": "xorg", "wm": ["mutter", "--x11", "--sm-disable"], "panel": "trayer"},
    "gnome-wayland": {"server": "mutter-wayland", "wm": None, "panel": None},
    "sway": {"server": "sway", "wm": None, "panel": "swaybar"},
}

XORG_CONF = """Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 3200 1080
  EndSubSection
EndSection
"""

XFCE_PANEL = """<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="28"/>
      <property name="output-name" type="string" value="DUMMY0"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
        <value type="int" value="2"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="separator">
      <property name="expand" type="bool" value="true"/>
      <property name="style" type="uint" value="0"/>
    </property>
    <property name="plugin-2" type="string" value="systray">
      <property name="square-icons" type="bool" value="true"/>
    </property>
  </property>
</channel>
"""

SWAY_CONFIG = """output HEADLESS-1 resolution 1920x1080 position 0 0
output HEADLESS-2 resolution 1280x1024 position 1920 0
xwayland force
bar {{
  output HEADLESS-1
  position top
  height 24
  colors {{
    background #101010
  }}
}}
exec sh -c 'echo "$DISPLAY $SWAYSOCK" > {display_file}.part && mv {display_file}.part {display_file}'
"""


def session_tools(session):
    """The programs a session needs, for a clear skip when one is missing."""
    spec = SESSIONS[session]
    tools = {"xvfb": ["Xvfb", "xrandr"], "xorg": ["Xorg", "xrandr"], "mutter-wayland": ["mutter", "Xwayland"],
             "sway": ["sway", "Xwayland", "grim"]}[spec["server"]]
    if spec["wm"]:
        tools.append(spec["wm"][0])
    if spec["panel"] in ("trayer", "xfce4-panel"):
        tools.append(spec["panel"])
    return tools


def xorg_dummy_available():
    return os.path.exists("/usr/lib/xorg/modules/drivers/dummy_drv.so") and os.geteuid() == 0


class Desktop:
    def __init__(self, work, window_manager=True, tray=True, audio=False, session=None, user_window=True,
                 pointer_rest=(1000, 900)):
        self.work = work
        self.pointer_rest = pointer_rest
        self.procs = []
        self.session = session
        spec = SESSIONS[session] if session else {"server": "xvfb", "wm": ["openbox"] if window_manager else None,
                                                  "panel": "trayer" if tray else None}
        self.spec = spec
        env = dict(os.environ)
        for var in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_QUICK_BACKEND", "XAUTHORITY", "XDG_SESSION_TYPE"):
            env.pop(var, None)
        # The desktop's own programs keep their settings in the work folder, never the user's.
        for var, folder in (("XDG_CONFIG_HOME", "desktop-config"), ("XDG_DATA_HOME", "desktop-data"),
                            ("XDG_CACHE_HOME", "desktop-cache")):
            env[var] = os.path.join(work, folder)
            os.makedirs(env[var], exist_ok=True)
        self.env = env
        self.env["XDG_RUNTIME_DIR"] = self.runtime_dir()
        self.window_manager = bool(spec["wm"]) or spec["server"] in ("mutter-wayland", "sway")
        # Under XWayland the root window shows nothing: what is on screen is read from
        # window properties, or from the compositor's own screenshot.
        self.rootless = spec["server"] in ("mutter-wayland", "sway")
        {"xvfb": self.start_xvfb, "xorg": self.start_xorg, "mutter-wayland": self.start_mutter_wayland,
         "sway": self.start_sway}[spec["server"]]()
        self.point_bus_activation_here()
        if spec["panel"] == "xfce4-panel":
            # Xfce's settings daemon first, before the window manager asks the bus for it.
            self.start_xfconf()
        if spec["wm"]:
            self.spawn(spec["wm"][0], spec["wm"])
            wait_for(spec["wm"][0], lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in
                     sh(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], self.env).stdout, 60)
            if spec["server"] == "xorg":
                time.sleep(1)
                self.arrange_outputs()
                wait_for("the two monitors", self.monitors_arranged, 10)
        self.panel = None
        if spec["panel"] == "trayer":
            self.spawn("trayer", ["trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
                                  "--height", "24", "--SetDockType", "true", "--SetPartialStrut", "true", "--monitor", "0"])
            self.panel = wait_for("the tray panel", lambda: self.search(["--name", "^panel$"]), 20)[0]
        elif spec["panel"] == "xfce4-panel":
            self.start_xfce_panel()
        if audio:
            self.start_audio()
        self.user_window = None
        if user_window:
            # The user's own window, which holds the keyboard focus.
            self.spawn("xlogo", ["xlogo", "-geometry", "400x300+200+200"])
            self.user_window = wait_for("the user's window",
                                        lambda: self.search(["--onlyvisible", "--class", "xlogo"]), 20)[0]
            self.focus_user_window()

    # --- servers and panels ---

    def free_display(self):
        return next(f":{n}" for n in range(200, 260)
                    if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"))

    def wait_for_server(self):
        wait_for("the X server", lambda: sh(["xdpyinfo"], self.env).returncode == 0 if shutil.which("xdpyinfo")
                 else os.path.exists(f"/tmp/.X11-unix/X{self.display[1:]}"), 30)

    def start_xvfb(self):
        self.display = self.env["DISPLAY"] = self.free_display()
        self.xserver = self.spawn("xvfb", ["Xvfb", self.display, "-screen", "0", "3200x1080x24", "-noreset",
                                           "-nolisten", "tcp"])
        self.wait_for_server()
        for name, (x, y, w, h) in MONITORS.items():
            mm_w, mm_h = round(w * 25.4 / 96), round(h * 25.4 / 96)
            output = "screen" if name == "LEFT" else "none"
            r = sh(["xrandr", "--setmonitor", name, f"{w}/{mm_w}x{h}/{mm_h}+{x}+{y}", output], self.env)
            if r.returncode != 0:
                raise Failure("xrandr --setmonitor failed: " + r.stderr)

    def start_xorg(self):
        self.display = self.env["DISPLAY"] = self.free_display()
        conf = os.path.join(self.work, "xorg.conf")
        with open(conf, "w") as f:
            f.write(XORG_CONF)
        empty = os.path.join(self.work, "xorg.conf.d")
        os.makedirs(empty, exist_ok=True)
        self.xserver = self.spawn("xorg", ["Xorg", self.display, "-noreset", "-nolisten", "tcp", "-config", conf,
                                           "-configdir", empty, "-logfile", os.path.join(self.work, "xorg-server.log")])
        self.wait_for_server()
        # The dummy's second output has no modes of its own.
        steps = [["--newmode", "1280x1024_60", "108.00", "1280", "1328", "1440", "1688", "1024", "1025", "1028",
                  "1066", "+hsync", "+vsync"],
                 ["--addmode", "DUMMY1", "1280x1024_60"]]
        for args in steps:
            r = sh(["xrandr"] + args, self.env)
            if r.returncode != 0:
                raise Failure(f"xrandr {' '.join(args)} failed: {r.stderr}")
        self.arrange_outputs()

    def arrange_outputs(self):
        """LEFT and RIGHT on the dummy's two outputs (again after a window manager that
        sets up the monitors its own way at start, as mutter does)."""
        for args in (["--fb", "3200x1080", "--output", "DUMMY0", "--mode", "1920x1080", "--pos", "0x0", "--primary",
                      "--output", "DUMMY1", "--mode", "1280x1024_60", "--pos", "1920x0"],):
            r = sh(["xrandr"] + args, self.env)
            if r.returncode != 0:
                raise Failure(f"xrandr {' '.join(args)} failed: {r.stderr}")

    def monitors_arranged(self):
        out = sh(["xrandr", "--listmonitors"], self.env).stdout
        return "1920/" in out and "1280/" in out and "+1920+0" in out

    def runtime_dir(self):
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        return runtime

    def start_mutter_wayland(self):
        env_file = os.path.join(self.work, "mutter.env")
        self.spawn("mutter", ["mutter", "--headless", "--wayland", "--virtual-monitor", "1920x1080",
                              "--virtual-monitor", "1280x1024", "--", "sh", "-c",
                              f"env > {env_file}.part && mv {env_file}.part {env_file} && exec sleep 100000"])
        values = wait_for("mutter's XWayland", lambda: os.path.exists(env_file) and self.read_env(env_file), 40)
        for var in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY"):
            if var in values:
                self.env[var] = values[var]
        self.env["XDG_SESSION_TYPE"] = "wayland"
        self.display = self.env["DISPLAY"]
        self.wait_for_server()

    def start_sway(self):
        runtime = self.runtime_dir()
        display_file = os.path.join(self.work, "sway.display")
        config = os.path.join(self.work, "sway.conf")
        with open(config, "w") as f:
            f.write(SWAY_CONFIG.format(display_file=display_file))
        self.env.update(XDG_RUNTIME_DIR=runtime, WLR_BACKENDS="headless", WLR_HEADLESS_OUTPUTS="2",
                        WLR_RENDERER="pixman", WLR_LIBINPUT_NO_DEVICES="1")
        self.spawn("sway", ["sway", "-c", config])
        self.display, self.env["SWAYSOCK"] = wait_for("sway's XWayland", lambda: os.path.exists(display_file) and
                                                      open(display_file).read().split(), 40)
        self.env["DISPLAY"] = self.display
        self.env["WAYLAND_DISPLAY"] = wait_for("sway's socket", lambda: next(
            (n for n in os.listdir(runtime) if n.startswith("wayland-") and not n.endswith(".lock")), None), 20)
        self.env["XDG_SESSION_TYPE"] = "wayland"
        self.wait_for_server()

    @staticmethod
    def read_env(path):
        values = {}
        with open(path) as f:
            for line in f:
                if "=" in line:
                    key, value = line.rstrip("\n").split("=", 1)
                    values[key] = value
        return values if "DISPLAY" in values else None

    def start_xfconf(self):
        # The panel along the top of the left monitor with the status tray, which
        # hosts both kinds of tray icon.
        channel = os.path.join(self.env["XDG_CONFIG_HOME"], "xfce4", "xfconf", "xfce-perchannel-xml")
        os.makedirs(channel, exist_ok=True)
        with open(os.path.join(channel, "xfce4-panel.xml"), "w") as f:
            f.write(XFCE_PANEL)
        xfconfd = next((p for p in glob.glob("/usr/lib/*/xfce4/xfconf/xfconfd") + ["/usr/lib/xfce4/xfconf/xfconfd"]
                        if os.path.exists(p)), None)
        if xfconfd:
            self.spawn("xfconfd", [xfconfd])
            wait_for("Xfce's settings daemon", lambda: "org.xfce.Xfconf" in sh(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                 "org.freedesktop.DBus.ListNames"], self.env).stdout, 10)

    def start_xfce_panel(self):
        self.spawn("xfce4-panel", ["xfce4-panel", "--disable-wm-check"])
        self.panel = wait_for("the Xfce panel", lambda: next(
            (w for w in self.search(["--onlyvisible", "--class", "xfce4-panel"])
             if (g := self.geometry(w)) and g[2] >= 1000), None), 30)

    def panel_rect(self):
        return self.geometry(self.panel) if self.panel else None

    # --- processes ---

    def point_bus_activation_here(self):
        """Services the test's own bus starts on demand (the accessibility bus that
        window managers ask for) get this desktop's display and folders, not the
        ones this test was started from: there they would outlive the test's
        display, and a later test would find their dead addresses."""
        if not os.environ.get("NUBO_E2E_OWN_BUS"):
            return
        names = ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                 "XDG_CACHE_HOME")
        pairs = [f"{n}={self.env[n]}" for n in names if self.env.get(n)]
        subprocess.run(["dbus-update-activation-environment"] + pairs, env=self.env, capture_output=True,
                       timeout=10, check=False)

    def spawn(self, name, args, env=None):
        log = open(os.path.join(self.work, name + ".log"), "ab")
        p = subprocess.Popen(args, env=env or self.env, stdout=log, stderr=subprocess.STDOUT,
                             start_new_session=True)
        self.procs.append(p)
        return p

    def close(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for p in self.procs:
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(p.pid, signal.SIGKILL)
                p.wait()
        end_descendants()

    # --- audio ---

    def start_audio(self):
        runtime = os.path.join(self.work, "pulse")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.pulse_env = dict(self.env, PULSE_RUNTIME_PATH=runtime, XDG_RUNTIME_DIR=runtime,
                              PULSE_SERVER="unix:" + os.path.join(runtime, "native"), HOME=self.work)
        self.spawn("pulseaudio", ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                                  "--use-pid-file=no", "-n",
                                  "-L", "module-native-protocol-unix auth-anonymous=1 socket=" +
                                  os.path.join(runtime, "native"),
                                  "-L", "module-null-sink sink_name=nullsink",
                                  "-L", "module-null-source source_name=nullsrc",
                                  "-L", "module-always-sink"], env=self.pulse_env)
        wait_for("the sound server", lambda: sh(["pactl", "info"], self.pulse_env).returncode == 0, 20)
        self.env["PULSE_SERVER"] = self.pulse_env["PULSE_SERVER"]

    def start_recording(self):
        """A recording stream from a real (non-monitor) source, as a call's microphone makes."""
        return self.spawn("parecord", ["parecord", "-d", "nullsrc", "--raw", "/dev/null"], env=self.pulse_env)

    # --- X queries ---

    def search(self, args):
        return sh(["xdotool", "search"] + args, self.env).stdout.split()

    def geometry(self, win):
        out = sh(["xdotool", "getwindowgeometry", "--shell", win], self.env).stdout
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        if "WIDTH" not in values:
            return None
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def override_redirect(self, win):
        """Windows that bypass the window manager: menus and Nubo's screen covers."""
        return "Override Redirect State: yes" in sh(["xwininfo", "-id", win], self.env).stdout

    def states(self, win):
        return sh(["xprop", "-id", win, "_NET_WM_STATE"], self.env).stdout

    def focused_toplevel(self):
        """The client window that has the keyboard (a focused child counts as its window)."""
        return sh(["xdotool", "getwindowfocus"], self.env).stdout.strip()

    def capture(self, x, y, w, h):
        """The screen's pixels in a rectangle, as raw RGB bytes (X servers with a root window)."""
        r = subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "-depth", "8", "rgb:-"],
                           env=self.env, capture_output=True, timeout=30, check=False)
        return r.stdout if r.returncode == 0 and r.stdout else None

    def compositor_capture_top(self, height=24):
        """The top strip of the left output as the Wayland compositor shows it (sway)."""
        r = subprocess.run(["grim", "-g", f"0,0 1920x{height}", "-t", "ppm", "-"], env=self.env,
                           capture_output=True, timeout=30, check=False)
        return r.stdout if r.returncode == 0 and r.stdout else None

    def click_tray_icon(self, nubo):
        """Opens the popover as a user would: the tray icon, or launching Nubo again without a tray."""
        if self.spec["panel"] == "trayer":
            x, y = self.tray_icon_centre()
            self.click(x, y, 1)
        elif self.spec["panel"] == "xfce4-panel":
            x, y = self.xfce_tray_icon_centre()
            self.click(x, y, 1)
        else:
            sh([nubo.binary], nubo.env())

    def xfce_tray_icon_centre(self):
        # The status tray is the panel's last plugin, at its right end; its first
        # icon is Nubo's.
        x, y, w, h = self.panel_rect()
        return x + w - h // 2 - 2, y + h // 2

    def active_window(self):
        return sh(["xdotool", "getactivewindow"], self.env).stdout.strip()

    def focused_window(self):
        return sh(["xdotool", "getwindowfocus", "-f"], self.env).stdout.strip()

    def focus_user_window(self):
        if self.session == "sway":
            # sway does not act on X11 activation requests; ask it directly.
            sh(["swaymsg", '[class="(?i)xlogo"] focus'], self.env)
        elif self.window_manager:
            sh(["xdotool", "windowactivate", "--sync", self.user_window], self.env)
        else:
            sh(["xdotool", "windowfocus", "--sync", self.user_window], self.env)

    def screenshot(self, path):
        sh(["import", "-window", "root", path], self.env, timeout=60)

    # --- input ---

    def tray_icon_centre(self):
        panel = self.search(["--name", "^panel$"])
        geo = self.geometry(panel[0]) if panel else None
        if not geo or geo[2] < 16:
            raise Failure("no icon in the tray")
        x, y, w, h = geo
        return x + w // 2, y + h // 2

    def click(self, x, y, button=1):
        sh(["xdotool", "mousemove", str(x), str(y), "sleep", "0.2", "click", str(button)], self.env)

    def key(self, *keys):
        sh(["xdotool", "key", "--delay", "80"] + list(keys), self.env)

    def type_text(self, text):
        sh(["xdotool", "type", "--delay", "60", text], self.env)

    def tray_menu_first_entry(self, pid):
        """Opens the tray icon's menu and clicks its first entry."""
        x, y = self.tray_icon_centre()
        self.click(x, y, 3)

        def menu():
            for win in self.search(["--onlyvisible", "--pid", str(pid)]):
                geo = self.geometry(win)
                # The menu is the one window of menu size (the popover and cards are taller).
                if geo and 100 <= geo[2] <= 300 and 100 <= geo[3] <= 300:
                    return geo
            return None

        mx, my, mw, _ = wait_for("the tray menu", menu, 10)
        time.sleep(0.3)
        self.click(mx + mw // 3, my + 10)
        time.sleep(0.5)

    def park_pointer(self):
        sh(["xdotool", "mousemove", str(self.pointer_rest[0]), str(self.pointer_rest[1])], self.env)

    def click_tray(self, button):
        """A press on the tray icon, and time for what it opens."""
        x, y = self.tray_icon_centre()
        self.click(x, y, button)
        time.sleep(0.8)

    def menu(self, downs):
        """Opens the tray menu and picks the entry `downs` steps down."""
        self.click_tray(3)
        for _ in range(downs):
            self.key("Down")
        self.key("Return")
        time.sleep(1)


class Nubo:
    """The real nubo with its own config and data folders."""

    def __init__(self, desk, binary, work):
        self.desk, self.binary, self.work = desk, binary, work
        self.config = os.path.join(work, "config")
        self.data = os.path.join(work, "data")
        self.store = os.path.join(self.data, "nubo")
        self.proc = None
        self.runs = 0

    def write_preferences(self, prefs):
        os.makedirs(os.path.join(self.config, "nubo"), exist_ok=True)
        with open(self.preferences_path(), "w") as f:
            json.dump(prefs, f)

    def preferences_path(self):
        return os.path.join(self.config, "nubo", "preferences.json")

    def preferences(self):
        with open(self.preferences_path()) as f:
            return json.load(f)

    def start(self):
        self.runs += 1
        self.log_path = os.path.join(self.work, f"nubo-{self.runs}.log")
        log = open(self.log_path, "w")
        self.proc = subprocess.Popen([self.binary], env=self.env(), stdout=log, stderr=subprocess.STDOUT,
                                     start_new_session=True)
        self.desk.procs.append(self.proc)
        wait_for("nubo's window", self.window, 30)

    def env(self):
        return dict(self.desk.env, XDG_CONFIG_HOME=self.config, XDG_DATA_HOME=self.data)

    def action(self, name):
        """Runs `nubo --action <name>` as the desktop entry's actions do; the running nubo acts."""
        done = subprocess.run([self.binary, "--action", name], env=self.env(), capture_output=True, timeout=20)
        if done.returncode != 0:
            raise Failure(f"nubo --action {name} exited with {done.returncode}: {done.stderr.decode(errors='replace')}")

    def log(self):
        try:
            with open(self.log_path, errors="replace") as f:
                return f.read()
        except (OSError, AttributeError):
            return ""

    def wait_for_log(self, line, timeout):
        return wait_for(f"the log line {line!r}", lambda: line in self.log(), timeout)

    def windows(self):
        """Nubo's visible windows with their geometry (its tray icon's tiny window left out)."""
        found = []
        if not self.proc:
            return found
        for win in self.desk.search(["--onlyvisible", "--pid", str(self.proc.pid)]):
            geo = self.desk.geometry(win)
            if geo and geo[2] > 64:
                found.append((win, geo))
        return found

    def window(self):
        """The one application window, when it shows (the covers have a name of their own,
        menus bypass the window manager)."""
        if not self.proc:
            return None
        for win in self.desk.search(["--all", "--onlyvisible", "--pid", str(self.proc.pid), "--name", "^Nubo$"]):
            geo = self.desk.geometry(win)
            if geo and geo[2] > 64 and not self.desk.override_redirect(win):
                return win, geo
        return None

    def stop(self, sig=signal.SIGTERM, timeout=20):
        self.proc.send_signal(sig)
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"nubo did not end within {timeout}s of signal {sig}")

    def running(self):
        return self.proc is not None and self.proc.poll() is None


# --- the record store, read without the application ---

def read_box(path):
    """The live values of a box file by key, checking every frame's checksum."""
    values = {}
    with open(path, "rb") as f:
        data = f.read()
    offset = 0
    while offset < len(data):
        if len(data) - offset < 4:
            raise Failure(f"{path}: {len(data) - offset} stray bytes at {offset}")
        (length,) = struct.unpack_from("<I", data, offset)
        if length < 8 or offset + length > len(data):
            raise Failure(f"{path}: torn frame at {offset}")
        frame = data[offset:offset + length]
        (crc,) = struct.unpack_from("<I", frame, length - 4)
        if zlib.crc32(frame[:length - 4]) != crc:
            raise Failure(f"{path}: bad checksum at {offset}")
        pos = 4
        if frame[pos] == 0:
            (key,) = struct.unpack_from("<I", frame, pos + 1)
            pos += 5
        elif frame[pos] == 1:
            n = frame[pos + 1]
            key = frame[pos + 2:pos + 2 + n].decode()
            pos += 2 + n
        else:
            raise Failure(f"{path}: unknown key type at {offset}")
        if pos == length - 4:
            values.pop(key, None)
        else:
            if frame[pos] != 4:
                raise Failure(f"{path}: value type {frame[pos]} at {offset}")
            (m,) = struct.unpack_from("<I", frame, pos + 1)
            values[key] = json.loads(frame[pos + 5:pos + 5 + m].decode())
        offset += length
    return values


def store_contents(store):
    """daily_stats and break_sessions as dictionaries; missing boxes read as empty."""
    out = {}
    for box in ("daily_stats", "break_sessions"):
        path = os.path.join(store, box + ".box")
        out[box] = read_box(path) if os.path.exists(path) else {}
    return out


def today_key():
    return time.strftime("%Y-%m-%d")


# --- the test's own processes ---

def start_own_bus(work):
    """A private session bus for Nubo, the panels and the window managers, so that
    nothing of one desktop meets the next. The daemon and every service it starts
    write to a log file rather than the test's output, and this process adopts
    whatever they leave behind (a child subreaper), so none of it can outlive the
    test and hold ctest's pipe open."""
    try:
        import ctypes
        PR_SET_CHILD_SUBREAPER = 36
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    except (OSError, AttributeError):
        pass
    atexit.register(end_descendants)
    log = open(os.path.join(work, "dbus-daemon.log"), "ab")
    read_end, write_end = os.pipe()
    subprocess.Popen(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                     pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                     start_new_session=True)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        address = f.readline().strip()
    if not address:
        raise SystemExit("could not start a private session bus (see dbus-daemon.log)")
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
    os.environ["NUBO_E2E_OWN_BUS"] = "1"


def descendants():
    parents = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                # The name may hold spaces and parentheses: the fields after its last ")".
                parents[int(entry)] = int(f.read().rsplit(")", 1)[1].split()[1])
        except (OSError, IndexError, ValueError):
            continue
    mine, found = {os.getpid()}, []
    changed = True
    while changed:
        changed = False
        for pid, parent in parents.items():
            if parent in mine and pid not in mine:
                mine.add(pid)
                found.append(pid)
                changed = True
    return found


def end_descendants():
    """Kills and reaps every process this test started, directly or not."""
    for _ in range(5):
        found = descendants()
        if not found:
            return
        for pid in found:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            try:
                if os.waitpid(-1, os.WNOHANG) == (0, 0):
                    time.sleep(0.05)
            except ChildProcessError:
                break


# --- running a scenario ---

def run(name, scenario, extra_tools=(), **desk_options):
    """Runs `scenario(desk, nubo)` on a fresh desktop. On failure prints the reason and
    nubo's log and keeps the work folder with a screenshot; exits 0, 1 or 77."""
    if len(sys.argv) < 2:
        sys.exit(f"usage: {sys.argv[0]} <path to nubo>")
    binary = os.path.abspath(sys.argv[1])
    tools = ["xdotool", "xprop", "xlogo", "import", "dbus-daemon"] + list(extra_tools)
    if not desk_options.get("session"):
        tools += ["Xvfb", "xrandr", "trayer"]
        if desk_options.get("window_manager", True):
            tools.append("openbox")
    if desk_options.get("audio"):
        tools += ["pulseaudio", "pactl", "parecord"]
    need_tools(*tools)
    work = os.path.abspath(f"e2e-{name}")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    start_own_bus(work)
    desk = nubo = None
    started = time.monotonic()
    try:
        desk = Desktop(work, **desk_options)
        nubo = Nubo(desk, binary, work)
        scenario(desk, nubo)
    except Failure as e:
        shot = os.path.join(work, "failure.png")
        if desk and not desk.rootless:
            desk.screenshot(shot)
        print(f"FAIL {name}: {e}")
        if nubo:
            lines = [ln for ln in nubo.log().splitlines() if not ln.startswith(("ALSA lib", "AL lib"))]
            print(f"--- nubo log ({nubo.runs} run(s)), last run:\n" + "\n".join(lines) + "\n---")
            print(f"FAIL {name}: {e}")
        print(f"work folder kept: {work} (screenshot failure.png)")
        if desk:
            desk.close()
        sys.exit(1)
    desk.close()
    shutil.rmtree(work, ignore_errors=True)
    print(f"PASS {name} in {time.monotonic() - started:.0f}s")


# --- the tray icon as the user sees it ---

def tray_frames(desk, seconds=2.5, step=0.15):
    """Snapshots of the tray panel's pixels over `seconds` (raw RGB bytes)."""
    panel = desk.search(["--name", "^panel$"])
    if not panel:
        raise Failure("no tray panel")
    frames = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        r = subprocess.run(["import", "-window", panel[0], "-depth", "8", "rgb:-"], env=desk.env,
                           capture_output=True, timeout=20, check=False)
        if r.returncode == 0 and r.stdout:
            frames.append(r.stdout)
        time.sleep(step)
    if not frames:
        raise Failure("could not capture the tray panel")
    return frames


def same_image(a, b, tolerance=16, allowed=8):
    """Two captures match when no more than `allowed` values differ by more than `tolerance`."""
    if len(a) != len(b):
        return False
    return sum(1 for x, y in zip(a, b) if abs(x - y) > tolerance) <= allowed


def distinct(frames):
    kinds = []
    for f in frames:
        if not any(same_image(f, k) for k in kinds):
            kinds.append(f)
    return kinds


# --- a command on a fresh desktop (the look-* scripts) ---

def main():
    """desktop.py [--no-window-manager] [--no-tray] [--no-user-window] -- COMMAND [ARGS...]

    Runs COMMAND on a fresh private desktop with its own session bus and ends
    everything it left when it exits; its exit status is the command's. The
    command finds DISPLAY and the bus in its environment, and NUBO_DESKTOP_WORK,
    a throwaway folder for Nubo's XDG folders and logs."""
    import argparse
    ap = argparse.ArgumentParser(usage=main.__doc__.splitlines()[0])
    ap.add_argument("--no-window-manager", action="store_true")
    ap.add_argument("--no-tray", action="store_true")
    ap.add_argument("--no-user-window", action="store_true")
    ap.add_argument("command", nargs=argparse.REMAINDER)
    args = ap.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        ap.error("no command")
    tools = ["Xvfb", "xrandr", "xprop", "xdotool", "dbus-daemon"]
    tools += [] if args.no_window_manager else ["openbox"]
    tools += [] if args.no_tray else ["trayer"]
    tools += [] if args.no_user_window else ["xlogo"]
    need_tools(*tools)
    import tempfile
    work = tempfile.mkdtemp(prefix="nubo-desktop-")
    status = 1
    try:
        start_own_bus(work)
        desk = Desktop(work, window_manager=not args.no_window_manager, tray=not args.no_tray,
                       user_window=not args.no_user_window)
        try:
            status = subprocess.run(command, env=dict(desk.env, NUBO_DESKTOP_WORK=work), check=False).returncode
        finally:
            desk.close()
    finally:
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(status)


if __name__ == "__main__":
    main()
