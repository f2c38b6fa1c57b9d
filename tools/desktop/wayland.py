# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on a headless Wayland compositor, driven over AT-SPI on a
private session bus; clicks, keys and taps come from the compositor's own
input: KWin's fake input, mutter's remote-desktop interface (no touch there:
its touch needs a screen cast).

KWin tells where its windows stand through its scripting interface; mutter
run without GNOME Shell tells nothing, so there only what the program itself
reports over AT-SPI (its window's size, which window is active) is known."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from desktop import ROOT
from desktop.kwin import FakeInput, run_script
from desktop.session import (start, start_session_bus, end_on_terminate, DesktopError, SCREEN,
                             stop, wait_for)
from desktop.table import describe_frame, describe_offsets
from desktop.touch import Touch

OUTPUT = SCREEN
# On the maximised main window, clear of its controls and of a box, wherever
# the compositor puts that (mutter: near the top-left corner).
BEHIND_THE_BOX = (20, 700)


class Compositor:
    def __init__(self, name, data_dir=None):
        self.name = name
        self.data_dir = data_dir  # where the compositor finds desktop entries and icons
        self.folder = None
        self.processes = []
        self.env = None
        self.log = None
        self.remote = None
        self.fake = None  # KWin's fake input

    # --- sessions -------------------------------------------------------

    def __enter__(self):
        self.folder = Path(tempfile.mkdtemp(prefix="planibus-desktops-"))
        runtime = self.folder / "runtime"
        runtime.mkdir(mode=0o700)
        env = dict(os.environ, XDG_RUNTIME_DIR=str(runtime))
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            env.pop(name, None)
        if self.data_dir:
            env["XDG_DATA_DIRS"] = self.data_dir + ":" + env.get("XDG_DATA_DIRS",
                                                                 "/usr/local/share:/usr/share")
        bus, env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(env)
        self.processes.append(bus)
        socket = "planibus-" + self.name
        self.log = open(self.folder / "compositor.log", "w+")
        # KWin offers its fake input only to the programs it trusts; the one
        # kwin.FakeInput builds is not installed with a desktop entry saying so.
        self.processes.append(start(self.command(socket),
                                    env=dict(env, KWIN_WAYLAND_NO_PERMISSION_CHECKS="1"),
                                    stdout=self.log, stderr=subprocess.STDOUT))
        if not wait_for(lambda: (runtime / socket).exists(), 15):
            self.__exit__()
            raise DesktopError(self.name + " made no Wayland socket")
        env.update(WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.env = env
        if self.name == "kwin_wayland":
            self.fake = FakeInput(env, self.folder)
            self.processes.append(self.fake.process)
        return self

    def command(self, socket):
        if self.name == "kwin_wayland":
            # Debian gives kwin_wayland a file capability, which a container
            # may refuse to honour at exec; a copy without it runs the same.
            kwin = shutil.which("kwin_wayland")
            copy = self.folder / "kwin_wayland"
            shutil.copy(kwin, copy)
            return [str(copy), "--virtual", "--width", str(OUTPUT[0]), "--height",
                    str(OUTPUT[1]), "--socket", socket, "--no-lockscreen"]
        return ["mutter", "--headless", "--wayland", "--no-x11", "--wayland-display", socket,
                "--virtual-monitor", f"{OUTPUT[0]}x{OUTPUT[1]}"]

    def __exit__(self, *_):
        for process in reversed(self.processes):
            stop(process)
        if self.log:
            self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    # --- KWin's view of its windows ---------------------------------------

    def kwin_windows(self):
        """Each window KWin manages: caption, frame, active, stacking place."""
        if self.name != "kwin_wayland":
            return None
        line = []
        run_script(self.env, self.folder,
                   "var out = [];\n"
                   "var all = workspace.clientList();\n"
                   "for (var i = 0; i < all.length; i++) { var c = all[i], g = c.frameGeometry;\n"
                   "  out.push({caption: c.caption, x: g.x, y: g.y, w: g.width, h: g.height,\n"
                   "    active: workspace.activeClient === c, stacking: c.stackingOrder,\n"
                   "    icon: String(c.icon)}); }\n"
                   "print(tag + ' ' + JSON.stringify(out));\n",
                   until=lambda tag: line.append((tag, wait_for(lambda: self.logged(tag), 3))))
        tag, found = line[0]
        return json.loads(found.split(tag + " ", 1)[1]) if found else None

    def kwin_restore(self, caption):
        self.kwin_run(f"var all = workspace.clientList();\n"
                      f"for (var i = 0; i < all.length; i++)\n"
                      f"  if (all[i].caption === {json.dumps(caption)}) all[i].setMaximize(false, false);\n")

    def kwin_run(self, code):
        run_script(self.env, self.folder, code + "print(tag + ' done');\n",
                   until=lambda tag: wait_for(lambda: self.logged(tag), 3))

    def restored_frame(self, program):
        """The frame once un-maximised; where it stands is the compositor's choice."""
        if self.name != "kwin_wayland":
            return "no input for it"
        process = start([program], env=self.env, stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
        try:
            if not wait_for(lambda: [w for w in self.kwin_windows() or []
                                     if w["caption"] == "PLANIBUS"], 10):
                return "no window"
            time.sleep(1)  # the window has been maximised
            self.kwin_restore("PLANIBUS")
            time.sleep(1.5)  # and is settled again
            main = [w for w in self.kwin_windows() or [] if w["caption"] == "PLANIBUS"]
        finally:
            stop(process)
        if not main:
            return "no window"
        return describe_frame((main[0]["x"], main[0]["y"], main[0]["w"], main[0]["h"]))

    def logged(self, tag):
        self.log.flush()
        text = (self.folder / "compositor.log").read_text(errors="replace")
        return next((line for line in text.splitlines() if tag + " " in line), None)

    # --- measuring ----------------------------------------------------------

    def measure(self, program, starts, boxes):
        # AT-SPI keeps the session bus it first finds for the whole process:
        # one process per compositor (see main below).
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        from desktop.accessible import Program
        maximised = 0
        for _ in range(starts):
            with Program(program, self.env) as app:
                maximised += bool(app.window() and self.is_maximised(app))
        row = {"maximised": f"{maximised}/{starts}", "restored": self.restored_frame(program),
               "touch": self.touch(program)}
        with Program(program, self.env) as app:
            if not app.window():
                row["offset"] = "no window"
                return row
            offsets, on_top, active = [], [], 0
            for _ in range(boxes):
                box = app.next_box()
                if not box:
                    break
                # Active as it comes up, so that the keys go to it.
                active += bool(wait_for(app.box_is_active, 1.5, interval=0.1))
                offsets.append(self.box_offset())
                on_top.append(self.stays_on_top(app))
                app.close_box()
            row["offset"] = describe_offsets(offsets)
            row["on_top"] = f"comes up active {active}/{len(offsets)}, " + ", ".join(
                f"{what} {sum(told)}/{len(told)}" if told else f"{what}: cannot tell"
                for what, told in (("above", [a for a, _ in on_top if a is not None]),
                                   ("keys reach it", [k for _, k in on_top if k is not None])))
            row["quit"] = app.quit()
        return row

    def window(self, title):
        """KWin's frame of the window titled `title`, as touch.Touch reads it."""
        found = [w for w in self.kwin_windows() or [] if w["caption"] == title]
        return dict(found[0], x11=False) if found else None

    def tap(self, point):
        self.fake.tap(*point)

    def touch(self, program):
        if self.name != "kwin_wayland":
            return "no taps sent: mutter's remote desktop places them on a screen cast"
        from desktop.accessible import Program
        with Program(program, self.env) as app:
            if not app.window():
                return "no window"
            return Touch(self, app).measure()

    def title_bar_icon(self, program):
        """The icon KWin shows in the main window's title bar: on Wayland it
        takes the one of the desktop entry the window's app id names."""
        process = start([program], env=self.env, stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
        try:
            main = wait_for(lambda: [w for w in self.kwin_windows() or []
                                     if w["caption"] == "PLANIBUS"], 10)
        finally:
            stop(process)
        if not main:
            return "no window"
        icon = main[0]["icon"]
        return icon.split('QIcon("', 1)[1].split('"', 1)[0] if 'QIcon("' in icon else "none"

    def is_maximised(self, app):
        windows = self.kwin_windows()
        if windows is not None:
            main = [w for w in windows if w["caption"] == "PLANIBUS"]
            return bool(main) and (main[0]["w"], main[0]["h"]) == OUTPUT
        size = app.window_size()  # the client area, without Qt's own frame
        # Qt draws its own frame there: a few pixels each side, a title bar.
        return bool(size) and size[0] >= OUTPUT[0] - 10 and size[1] >= OUTPUT[1] - 60

    def box_offset(self):
        if self.name != "kwin_wayland":
            return None
        windows = wait_for(lambda: [w for w in self.kwin_windows() or []
                                    if w["caption"] == "planibus"], 2)
        if not windows:
            return None
        time.sleep(0.3)
        box = [w for w in self.kwin_windows() if w["caption"] == "planibus"][0]
        return (round(box["x"] + box["w"] / 2 - OUTPUT[0] / 2),
                round(box["y"] + box["h"] / 2 - OUTPUT[1] / 2))

    # A real click on the window behind the box, then Return: the box must
    # stay above it and take the key. Returns (above, keys reach it), None
    # for what cannot be told here: mutter tells no stacking.
    def stays_on_top(self, app):
        box_up = app.box()
        if self.name == "kwin_wayland":
            self.fake.click(*BEHIND_THE_BOX)
            time.sleep(0.5)  # a measurement: the compositor's answer to the click
            windows = self.kwin_windows() or []
            main = [w for w in windows if w["caption"] == "PLANIBUS"]
            box = [w for w in windows if w["caption"] == "planibus"]
            above = bool(main and box) and box[0]["stacking"] > main[0]["stacking"]
            enter = 28  # KEY_ENTER
            self.fake.key(enter)
            return above, app.box_goes(box_up)
        self.mutter_click(BEHIND_THE_BOX)
        time.sleep(0.5)  # a measurement: the compositor's answer to the click
        return_key = 0xff0d
        self.remote.NotifyKeyboardKeysym(return_key, True)
        self.remote.NotifyKeyboardKeysym(return_key, False)
        return None, app.box_goes(box_up)

    # Mutter's remote-desktop interface moves the pointer by steps only
    # (absolute moves need a screen cast): into the top-left corner first.
    def mutter_click(self, point):
        if not self.remote:
            import dbus
            bus = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
            name = "org.gnome.Mutter.RemoteDesktop"
            path = bus.get_object(name, "/org/gnome/Mutter/RemoteDesktop").CreateSession(
                dbus_interface=name)
            self.remote = dbus.Interface(bus.get_object(name, path), name + ".Session")
            self.remote.Start()
        self.remote.NotifyPointerMotionRelative(-10.0 * OUTPUT[0], -10.0 * OUTPUT[1])
        self.remote.NotifyPointerMotionRelative(float(point[0]), float(point[1]))
        left_button = 0x110  # BTN_LEFT
        self.remote.NotifyPointerButton(left_button, True)
        self.remote.NotifyPointerButton(left_button, False)


def measure_in_own_process(name, program, starts, boxes, data_dir="", module="desktop.wayland"):
    """The row `module`'s main measures and prints, run as a process of its own."""
    measuring = start([sys.executable, "-m", module, name, program, str(starts),
                       str(boxes), data_dir], env=dict(os.environ, PYTHONPATH=str(ROOT / "tools")),
                      stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        out, err = measuring.communicate(timeout=900)
    finally:
        stop(measuring)
    if measuring.returncode != 0:
        raise DesktopError(err.strip().splitlines()[-1] if err.strip()
                           else f"status {measuring.returncode}")
    return json.loads(out)


if __name__ == "__main__":
    end_on_terminate()
    name, program, starts, boxes, data_dir = (sys.argv[1:6] + [""])[:5]
    with Compositor(name) as compositor:
        row = compositor.measure(program, int(starts), int(boxes))
        if name == "kwin_wayland":
            row["icon"] = "build tree: " + compositor.title_bar_icon(program)
    if name == "kwin_wayland" and data_dir:
        with Compositor(name, data_dir) as compositor:
            row["icon"] += "; installed: " + compositor.title_bar_icon(program)
    print(json.dumps(row))
