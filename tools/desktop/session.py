# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X display (Xvfb on a free display) with a window manager, and
the few X queries the probes need (xdotool, xprop, xwininfo)."""

import ctypes
import os
import re
import signal
import subprocess
import sys
import time
from pathlib import Path

SCREEN = (1280, 1024)


def _window_managers():
    """The X11 window managers the end-to-end tests start too, by name: one
    command a line, named by its first word."""
    path = Path(__file__).resolve().parents[2] / "tests" / "e2e" / "window_managers.txt"
    commands = [line.split() for line in path.read_text().splitlines()]
    return {c[0]: c for c in commands if c and not c[0].startswith("#")}


WINDOW_MANAGERS = _window_managers()


def stacking_order(xlib, clients):
    """`clients` from bottom to top, by the place of each one's top-level
    ancestor (its frame) among the root window's children; some window
    managers (xfwm4) keep no _NET_CLIENT_LIST_STACKING."""
    root = xlib.screen().root
    places = {w.id: i for i, w in enumerate(root.query_tree().children)}
    order = []
    for client in clients:
        window = xlib.create_resource_object("window", client)
        try:
            while window.id not in places:
                window = window.query_tree().parent
                if not window or window.id == root.id:
                    break
        except Exception:
            continue
        if window and window.id in places:
            order.append((places[window.id], client))
    return [client for _, client in sorted(order)]


class DesktopError(Exception):
    pass


def _end_with_parent():
    # Whatever happens to the tool, nothing it started outlives it.
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def start(command, **options):
    """subprocess.Popen for a process that ends with the tool."""
    return subprocess.Popen(command, preexec_fn=_end_with_parent, **options)


def end_on_terminate():
    """A SIGTERM ends the tool through its with blocks, which stop what they started."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))


def wait_for(condition, timeout, interval=0.05):
    """condition()'s first true value within timeout seconds, else None."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            return None
        time.sleep(interval)


def stop(process, grace=3):
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def start_xvfb(size=SCREEN):
    read, write = os.pipe()
    server = start(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{size[0]}x{size[1]}x24",
         "-dpi", "96", "-nolisten", "tcp", "-noreset"],
        pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as numbers:
        number = numbers.readline().strip()
    if not number.isdigit():
        stop(server)
        raise DesktopError("Xvfb gave no display number")
    return server, ":" + number


class X:
    """X queries on one display."""

    def __init__(self, display):
        self.display = display
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)

    def run(self, *command, timeout=5):
        try:
            done = subprocess.run(command, env=self.env, capture_output=True, text=True,
                                  timeout=timeout)
        except subprocess.TimeoutExpired:
            return None
        return done.stdout if done.returncode == 0 else None

    def windows_titled(self, title):
        out = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$")
        ids = [int(w) for w in (out or "").split()]
        return [w for w in ids if (self.run("xdotool", "getwindowname", str(w)) or "")
                .rstrip("\n") == title]

    def cardinals(self, window, atom):
        out = self.run("xprop", "-id", str(window), atom) if window else \
            self.run("xprop", "-root", atom)
        # "NAME(CARDINAL) = 1, 2" or "NAME(WINDOW): window id # 0x1, 0x2"
        values = re.split(r" = |window id # ", out or "", maxsplit=1)
        if len(values) < 2:
            return []
        return [int(v, 0) for v in re.findall(r"(?:0x[0-9a-f]+|\d+)", values[1])]

    def atoms(self, window, atom):
        out = self.run("xprop", "-id", str(window), atom)
        return out.split("=", 1)[1].replace(",", " ").split() if out and "=" in out else []

    def client_rect(self, window):
        out = self.run("xwininfo", "-id", str(window))
        if not out:
            return None
        value = {k: int(v) for k, v in re.findall(
            r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", out)}
        return (value["Absolute upper-left X"], value["Absolute upper-left Y"],
                value["Width"], value["Height"])

    def frame_rect(self, window):
        client = self.client_rect(window)
        if not client:
            return None
        left, right, top, bottom = (self.cardinals(window, "_NET_FRAME_EXTENTS") + [0] * 4)[:4]
        x, y, w, h = client
        return (x - left, y - top, w + left + right, h + top + bottom)

    def is_maximised(self, window):
        state = self.atoms(window, "_NET_WM_STATE")
        return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state

    def stacking(self):
        """The managed windows from bottom to top, as their frames are stacked."""
        if not hasattr(self, "xlib"):
            from Xlib import display as xdisplay
            self.xlib = xdisplay.Display(self.display)
            self.xlib.set_error_handler(lambda *_: None)
        return stacking_order(self.xlib, self.cardinals(None, "_NET_CLIENT_LIST"))

    def active(self):
        values = self.cardinals(None, "_NET_ACTIVE_WINDOW")
        return values[0] if values else None

    def click(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def key(self, name):
        self.run("xdotool", "key", name)


class XDesktop(X):
    """Xvfb and a window manager, stopped on leaving the with block."""

    def __init__(self, manager):
        self.manager = manager
        self.server = self.wm = None

    def __enter__(self):
        self.server, display = start_xvfb()
        super().__init__(display)
        self.start_window_manager()
        return self

    def start_window_manager(self):
        self.run("xprop", "-root", "-remove", "_NET_SUPPORTING_WM_CHECK")
        self.wm = start(WINDOW_MANAGERS[self.manager], env=self.env,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_for(lambda: self.cardinals(None, "_NET_SUPPORTING_WM_CHECK"), 10):
            self.__exit__()
            raise DesktopError(f"{self.manager} did not manage the display")

    def window_manager_ended(self):
        """True, with the manager started again, when it has ended (a click
        on "Exit" in its own desktop menu does that)."""
        if self.wm.poll() is None:
            return False
        self.start_window_manager()
        return True

    def __exit__(self, *_):
        stop(self.wm)
        stop(self.server)
