# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on the real GNOME Shell, run headless: on Wayland with
XWayland (`gnome-shell --headless --wayland --virtual-monitor`), or on X11
(`gnome-shell --x11` on Xvfb).

The shell runs in a private mount namespace where /run/systemd is empty, so
that it takes its own stand-in for the login manager, with a session bus and
a bus standing in for the system's. A small extension of our own switches the
shell's unsafe mode on, so that org.gnome.Shell.Eval answers: through it the
shell tells where its windows stand, and its own virtual devices click, tap
and press keys. The program is driven over AT-SPI (accessible.Program), in a
process of its own on the shell's session bus (see main below)."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from desktop.session import (DesktopError, SCREEN, end_on_terminate, start, start_session_bus,
                             start_xvfb, stop, wait_for)
from desktop.table import describe_frame, describe_offsets
from desktop.touch import Touch

EXTENSION = "unsafe-mode@planibus"
EXTENSION_JS = """\
function init() {}
function enable() { global.context.unsafe_mode = true; }
function disable() { global.context.unsafe_mode = false; }
"""
# GNOME's own session with the extension on: a session mode, read from the
# data folders, that adds it to the ones the user mode enables.
MODE = "planibus"
# Qt's platform plug-ins, where Debian installs them.
PLATFORMS = Path("/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms")
# On the maximised main window, clear of its controls and of a box.
BEHIND_THE_BOX = (20, 700)

# The shell's windows, as it sees them; `w.get_client_type()` is 0 for a
# Wayland client, 1 for an X11 one.
WINDOWS_JS = """\
const {Meta} = imports.gi;
const all = global.display.sort_windows_by_stacking(
    global.get_window_actors().map(a => a.meta_window));
JSON.stringify(all.map((w, i) => {
  const r = w.get_frame_rect(), c = w.frame_rect_to_client_rect(r); return {
    title: w.get_title(), x: r.x, y: r.y, w: r.width, h: r.height, client: [c.x, c.y],
    maximised: w.get_maximized() === Meta.MaximizeFlags.BOTH, stacking: i,
    focused: w === global.display.focus_window, attached: w.is_attached_dialog(),
    transient: w.get_transient_for() ? w.get_transient_for().get_title() : null,
    x11: w.get_client_type() === Meta.WindowClientType.X11}; }));
"""
# The shell's own virtual devices, made once; time in microseconds.
DEVICES_JS = """\
const {Clutter, GLib} = imports.gi;
const seat = Clutter.get_default_backend().get_default_seat();
global._planibus = global._planibus || {
    pointer: seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE),
    keyboard: seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE),
    touch: seat.create_virtual_device(Clutter.InputDeviceType.TOUCHSCREEN_DEVICE)};
const devices = global._planibus;
const now = () => GLib.get_monotonic_time();
"""


class Shell:
    """GNOME Shell on Wayland or X11, stopped on leaving the with block."""

    def __init__(self, session_type):
        self.session_type = session_type  # "wayland" or "x11"
        self.folder = None
        self.processes = []
        self.env = None  # the program's
        self.log = None
        self.shell = None  # its D-Bus object

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.__exit__()
            raise
        return self

    def start(self):
        self.folder = Path(tempfile.mkdtemp(prefix="planibus-gnome-"))
        runtime = self.folder / "runtime"
        runtime.mkdir(mode=0o700)
        data, system_data, home = self.folder / "data", self.folder / "system", self.folder / "home"
        extension = data / "gnome-shell" / "extensions" / EXTENSION
        extension.mkdir(parents=True)
        (extension / "metadata.json").write_text(json.dumps(
            {"uuid": EXTENSION, "name": "Unsafe mode", "description": "Lets Eval answer",
             "shell-version": ["43"]}))
        (extension / "extension.js").write_text(EXTENSION_JS)
        modes = system_data / "gnome-shell" / "modes"
        modes.mkdir(parents=True)
        (modes / (MODE + ".json")).write_text(json.dumps(
            {"parentMode": "user", "enabledExtensions": [EXTENSION]}))
        home.mkdir()
        env = dict(os.environ, XDG_RUNTIME_DIR=str(runtime), HOME=str(home),
                   XDG_DATA_HOME=str(data), XDG_CONFIG_HOME=str(home / ".config"),
                   XDG_DATA_DIRS=f"{system_data}:/usr/local/share:/usr/share",
                   XDG_CURRENT_DESKTOP="GNOME", XDG_SESSION_TYPE=self.session_type)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XAUTHORITY",
                     "QT_QPA_PLATFORM"):
            env.pop(name, None)
        system_bus, env["DBUS_SYSTEM_BUS_ADDRESS"] = start_session_bus(env)
        self.processes.append(system_bus)
        bus, env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(env)
        self.processes.append(bus)
        socket = "planibus-gnome"
        if self.session_type == "x11":
            server, env["DISPLAY"] = start_xvfb()
            self.processes.append(server)
            command = ["gnome-shell", "--x11", "--replace", "--sm-disable", "--mode", MODE]
        else:
            command = ["gnome-shell", "--headless", "--wayland", "--wayland-display", socket,
                       "--virtual-monitor", f"{SCREEN[0]}x{SCREEN[1]}", "--mode", MODE]
        # The login manager's seats hidden: the shell takes its own stand-in.
        hide_seats = "mount -t tmpfs none /run/systemd 2>/dev/null; exec \"$@\""
        self.log = open(self.folder / "shell.log", "w+")
        self.processes.append(start(["unshare", "--mount", "sh", "-c", hide_seats, "sh", *command],
                                    env=env, stdout=self.log, stderr=subprocess.STDOUT))
        self.env = env
        if not wait_for(lambda: self.eval("global.context.unsafe_mode") == True, 30,  # noqa: E712
                        interval=0.3):
            raise DesktopError("GNOME Shell did not answer Eval (see its log: "
                               + self.logged_tail() + ")")
        if self.session_type == "wayland":
            self.env.update(WAYLAND_DISPLAY=socket)
            x_display = wait_for(lambda: self.eval("imports.gi.GLib.getenv('DISPLAY')"), 10)
            auth = sorted(runtime.glob(".mutter-Xwaylandauth.*"))
            if not x_display or not auth:
                raise DesktopError("GNOME Shell started no XWayland")
            self.env.update(DISPLAY=x_display, XAUTHORITY=str(auth[0]))
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        # The shell starts on its overview, which holds the keyboard, as the
        # pupil would leave it; its virtual devices are made ahead, since
        # the first event sent just as one is made may be lost.
        self.eval("imports.ui.main.overview.hide(); true")
        self.eval(DEVICES_JS + "true")
        if not wait_for(lambda: self.eval("imports.ui.main.overview.visible") is False, 5):
            raise DesktopError("GNOME Shell's overview stays up")

    def logged_tail(self):
        self.log.flush()
        lines = (self.folder / "shell.log").read_text(errors="replace").splitlines()
        return " / ".join(lines[-3:])

    def __exit__(self, *_):
        for process in reversed(self.processes):
            stop(process)
        if self.log:
            self.log.close()
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    # --- what the shell tells and does ----------------------------------------

    def eval(self, code):
        """The value of the JavaScript `code` in the shell, or None."""
        import dbus
        try:
            if not self.shell:
                bus = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
                self.shell = bus.get_object("org.gnome.Shell", "/org/gnome/Shell")
            ok, value = self.shell.Eval(code, dbus_interface="org.gnome.Shell", timeout=10)
            return json.loads(str(value)) if ok else None
        except (dbus.DBusException, ValueError):
            return None

    def windows(self):
        value = self.eval(WINDOWS_JS)
        return json.loads(value) if isinstance(value, str) else []

    def window(self, title):
        found = [w for w in self.windows() if w["title"] == title]
        return found[0] if found else None

    def click(self, point):
        x, y = point
        self.eval(DEVICES_JS + f"""
            devices.pointer.notify_absolute_motion(now(), {x}, {y});
            devices.pointer.notify_button(now(), 1, Clutter.ButtonState.PRESSED);
            devices.pointer.notify_button(now(), 1, Clutter.ButtonState.RELEASED); true;""")

    def tap(self, point):
        """A finger's tap: down for a tenth of a second, as a pupil's lasts."""
        x, y = point
        self.eval(DEVICES_JS + f"devices.touch.notify_touch_down(now(), 0, {x}, {y}); true;")
        time.sleep(0.1)
        self.eval(DEVICES_JS + "devices.touch.notify_touch_up(now(), 0); true;")

    def press_return(self):
        self.eval(DEVICES_JS + """
            devices.keyboard.notify_keyval(now(), Clutter.KEY_Return, Clutter.KeyState.PRESSED);
            devices.keyboard.notify_keyval(now(), Clutter.KEY_Return, Clutter.KeyState.RELEASED);
            true;""")

    def unmaximise(self, title):
        self.eval("const {Meta} = imports.gi; global.get_window_actors().map(a => a.meta_window)"
                  f".filter(w => w.get_title() === {json.dumps(title)})"
                  ".forEach(w => w.unmaximize(Meta.MaximizeFlags.BOTH)); true;")


# --- measuring ------------------------------------------------------------------

VARIANTS = {
    "gnome_wayland": "wayland",
    "gnome_wayland_no_qt_wayland": "wayland",
    "gnome_x11": "x11",
}


class Measure:
    """One variant's row, the program started anew for each check."""

    def __init__(self, shell, program, wrapper):
        self.shell, self.program, self.wrapper = shell, program, wrapper

    def run(self):
        from desktop.accessible import Program
        return Program(self.program, self.shell.env, self.wrapper)

    def main_window(self, app):
        """The main window as the shell sees it, once settled, or None."""
        if not app.window():
            return None
        return settled_window(self.shell, "PLANIBUS")

    def row(self, starts, boxes):
        maximised, platforms = 0, set()
        for _ in range(starts):
            with self.run() as app:
                main = self.main_window(app)
                maximised += bool(main and main["maximised"])
                if main:
                    platforms.add("X11" if main["x11"] else "Wayland")
        row = {"maximised": f"{maximised}/{starts}", "platform": ", ".join(sorted(platforms)),
               "restored": self.restored(), "touch": self.touch()}
        with self.run() as app:
            if not self.main_window(app):
                row["offset"] = "no window"
                return row
            offsets, on_window, attached, above, keys = [], 0, 0, 0, 0
            for _ in range(boxes):
                if not app.next_box():
                    break
                box = wait_for(lambda: self.shell.window("planibus"), 2)
                box = settled_window(self.shell, "planibus") if box else None
                offsets.append(centre_offset(box) if box else None)
                main = self.shell.window("PLANIBUS")
                on_window += bool(box and main and is_centred_on(box, main))
                attached += bool(box and box["attached"])
                on_top, reached = self.after_a_click_behind(app)
                above, keys = above + on_top, keys + reached
                app.close_box()
            count = len(offsets)
            row["offset"] = (describe_offsets(offsets) + f"; on the window's centre {on_window}/"
                             f"{count}, attached {attached}/{count}")
            row["on_top"] = f"above {above}/{count}, keys reach it {keys}/{count}"
            row["quit"] = app.quit()
        return row

    def touch(self):
        with self.run() as app:
            main = self.main_window(app)
            if not main:
                return "no window"
            if self.shell.session_type == "x11":
                # Its virtual touchscreen there stands on XTest, which has no touch.
                return "the shell sends no taps on X11"
            return Touch(self.shell, app).measure()

    def restored(self):
        with self.run() as app:
            if not self.main_window(app):
                return "no window"
            self.shell.unmaximise("PLANIBUS")
            time.sleep(1)  # the program places its restored frame
            main = settled_window(self.shell, "PLANIBUS")
        return describe_frame((main["x"], main["y"], main["w"], main["h"])) if main else "no window"

    # A real click on the window behind the box, then Return from the
    # shell's virtual keyboard: the box must stay above and take it.
    def after_a_click_behind(self, app):
        box_up = app.box()
        self.shell.click(BEHIND_THE_BOX)
        time.sleep(0.5)  # a measurement: the shell's answer to the click
        windows = self.shell.windows()
        main = [w for w in windows if w["title"] == "PLANIBUS"]
        box = [w for w in windows if w["title"] == "planibus"]
        above = bool(main and box) and box[0]["stacking"] > main[0]["stacking"]
        self.shell.press_return()
        return above, app.box_goes(box_up)


def settled_window(shell, title, still=0.6, timeout=4):
    """The window titled `title` once its frame has stopped changing, or None."""
    last, since, deadline = None, time.monotonic(), time.monotonic() + timeout
    while time.monotonic() < deadline:
        now = shell.window(title)
        frame = now and (now["x"], now["y"], now["w"], now["h"], now["maximised"])
        last_frame = last and (last["x"], last["y"], last["w"], last["h"], last["maximised"])
        if frame != last_frame:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= still:
            break
        time.sleep(0.1)
    return last


def centre_offset(window):
    return (round(window["x"] + window["w"] / 2 - SCREEN[0] / 2),
            round(window["y"] + window["h"] / 2 - SCREEN[1] / 2))


def is_centred_on(box, window):
    """The box's frame centre within 3 pixels of the window's."""
    return (abs(box["x"] + box["w"] / 2 - window["x"] - window["w"] / 2) <= 3 and
            abs(box["y"] + box["h"] / 2 - window["y"] - window["h"] / 2) <= 3)


def without_wayland_plugin(folder):
    """A wrapper that runs the program as if qt6-wayland were not installed:
    in a mount namespace where Qt's platform folder holds every plug-in but
    the Wayland ones."""
    copies = folder / "platforms"
    copies.mkdir()
    for plugin in PLATFORMS.iterdir():
        if "wayland" not in plugin.name:
            shutil.copy(plugin, copies)
    script = f'mount --bind "$0" {PLATFORMS} && exec "$@"'
    return ["unshare", "--mount", "sh", "-c", script, str(copies)]


if __name__ == "__main__":
    end_on_terminate()
    name, program, starts, boxes = sys.argv[1:5]
    with Shell(VARIANTS[name]) as shell:
        # AT-SPI keeps the session bus it first finds for the whole process.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = shell.env["DBUS_SESSION_BUS_ADDRESS"]
        wrapper = without_wayland_plugin(shell.folder) if name.endswith("no_qt_wayland") else []
        row = Measure(shell, program, wrapper).row(int(starts), int(boxes))
    print(json.dumps(row))
