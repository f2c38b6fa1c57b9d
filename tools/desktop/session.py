# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Processes that end with the tool, and a private X display (Xvfb on a free
display) with a window manager."""

import ctypes
import os
import signal
import subprocess
import sys
import time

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
        # The manager sets it anew once it manages the display.
        self.delete_root_prop("_NET_SUPPORTING_WM_CHECK")
        self.wm = start(WINDOW_MANAGERS[self.manager], env=self.env,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_for(lambda: self.prop(None, "_NET_SUPPORTING_WM_CHECK"), 10):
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
        self.close()
        stop(self.server)
