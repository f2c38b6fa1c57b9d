# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Processes that end with the tool, a private session bus, and a private X
display (Xvfb on a free display) with a window manager on that bus."""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from desktop import ROOT
from desktop.x11 import X

SCREEN = (1280, 1024)


def _window_managers():
    """The X11 window managers the end-to-end tests start too, by name: one
    command a line, named by its first word."""
    path = ROOT / "tests" / "e2e" / "window_managers.txt"
    commands = [line.split() for line in path.read_text().splitlines()]
    return {c[0]: c for c in commands if c and not c[0].startswith("#")}


WINDOW_MANAGERS = _window_managers()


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


def start_session_bus(env):
    """A private session bus (dbus-daemon) with `env`, which the services it
    starts get too: the process and its address."""
    bus = start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = bus.stdout.readline().strip()
    if not address:
        stop(bus)
        raise DesktopError("dbus-daemon gave no address")
    return bus, address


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


class XDesktop(X):
    """Xvfb and a window manager, stopped on leaving the with block. The
    manager and the programs started with `env` share a session bus, as on any
    desktop (xfwm4 reads its settings over it); the manager's settings are
    kept in a private folder."""

    def __init__(self, manager):
        self.manager = manager
        self.server = self.wm = self.bus = None
        self.folder = None
        self.wm_env = None

    def __enter__(self):
        self.folder = Path(tempfile.mkdtemp(prefix="planibus-x-"))
        config = self.folder / "config"
        config.mkdir()
        try:
            self.server, display = self.start_server()
            super().__init__(display)
            self.bus, address = start_session_bus(dict(self.env, XDG_CONFIG_HOME=str(config)))
            self.env["DBUS_SESSION_BUS_ADDRESS"] = address  # the program's too
            self.wm_env = dict(self.env, XDG_CONFIG_HOME=str(config))
            self.start_window_manager()
        except BaseException:
            self.__exit__()
            raise
        return self

    def start_server(self):
        """The X server's process and display name."""
        return start_xvfb()

    def window_manager_command(self):
        return WINDOW_MANAGERS[self.manager]

    def start_window_manager(self):
        # The manager sets it anew once it manages the display.
        self.delete_root_prop("_NET_SUPPORTING_WM_CHECK")
        self.wm = start(self.window_manager_command(), env=self.wm_env,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_for(lambda: self.prop(None, "_NET_SUPPORTING_WM_CHECK"), 10):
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
        stop(self.bus)
        if hasattr(self, "xlib"):
            self.close()
        stop(self.server)
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
