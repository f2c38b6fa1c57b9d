# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program driven over AT-SPI, as an assistive technology would:
its buttons pressed by name, its window and boxes found by title."""

import os
import subprocess
import time
from pathlib import Path

import pyatspi

from desktop.session import start, stop, wait_for

TITLE = "PLANIBUS"
BOX_ROLES = (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # the program may end or redraw meanwhile
        return []


def descendants(node):
    for child in children(node):
        if child is None:
            continue
        yield child
        yield from descendants(child)


def quietly(query, fallback=None):
    """query()'s answer, or fallback when its object went away meanwhile."""
    try:
        return query()
    except Exception:
        return fallback


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


class Program:
    def __init__(self, program, env, wrapper=()):
        """`wrapper`: a command that runs the program, given as its last argument."""
        self.program, self.env, self.wrapper = program, env, list(wrapper)
        self.process = None

    def __enter__(self):
        # PLANIBUS_DESKTOPS_LOG=FILE keeps what the program writes (Qt's
        # logging rules included), for looking into a miss.
        log = os.environ.get("PLANIBUS_DESKTOPS_LOG")
        with open(log or os.devnull, "a") as errors:
            self.process = start(self.wrapper + [self.program], env=self.env,
                                 stdout=subprocess.DEVNULL, stderr=errors)
        return self

    def __exit__(self, *_):
        stop(self.process)

    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        # Qt names the application after the program's file.
        name = Path(self.program).name
        return next((a for a in children(desktop) if a and quietly(lambda: a.name) == name), None)

    def frames(self, title):
        app = self.application()
        return [f for f in children(app) if f and quietly(lambda: f.name) == title] if app else []

    def window(self):
        """The main window, once shown and left alone by the compositor."""
        found = wait_for(lambda: self.frames(TITLE), 10, interval=0.2)
        if not found:
            return None
        last, deadline = None, time.monotonic() + 4
        while time.monotonic() < deadline:  # its size has stopped changing
            size = self.window_size()
            if size == last:
                break
            last = size
            time.sleep(0.5)
        return found[0]

    def window_size(self):
        frames = self.frames(TITLE)
        if not frames:
            return None
        extents = quietly(lambda: frames[0].queryComponent().getExtents(pyatspi.WINDOW_COORDS))
        return (extents.width, extents.height) if extents else None

    def button(self, frame, name):
        """The push button named `name` shown in `frame`, or None."""
        return quietly(lambda: next((node for node in descendants(frame) if node.name == name and
                                     node.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                                     showing(node)), None))

    def press(self, frame, name):
        button = self.button(frame, name)
        return bool(button) and quietly(lambda: button.queryAction().doAction(0), False) is not False

    def size_of(self, node):
        extents = quietly(lambda: node.queryComponent().getExtents(pyatspi.WINDOW_COORDS))
        return (extents.width, extents.height) if extents else None

    def screen_centre(self, node):
        """The centre of `node` on the screen as the program tells it (a Wayland
        client tells it from its window's corner), or None."""
        extents = quietly(lambda: node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
        return (extents.x + extents.width // 2, extents.y + extents.height // 2) if extents else None

    def description(self, name):
        """The description of the main window's object named `name`, or None."""
        main = self.frames(TITLE)
        node = main and quietly(lambda: next((n for n in descendants(main[0]) if n.name == name),
                                             None))
        return quietly(lambda: node.description) if node else None

    def box(self):
        """The message box: an alert, named after its text."""
        app = self.application()
        boxes = [c for c in children(app)
                 if c and quietly(c.getRole) in BOX_ROLES] if app else []
        return boxes[0] if boxes else None

    def next_box(self):
        """Presses "Nouvelle série" or the OK that shows (mostly a wrong
        answer: nothing is moved or typed) until a box shows."""
        for _ in range(12):
            main = self.frames(TITLE)
            if not main:
                return None
            self.press(main[0], "Nouvelle série") or self.press(main[0], "OK")
            box = wait_for(self.box, 1, interval=0.1)
            if box:
                return box
        return None

    def box_goes(self, box, timeout=2):
        """Whether `box` goes within `timeout` seconds. A box that comes up at
        once after it (the series' score after its last answer) is another
        one: a new object, at a new path."""
        def gone():
            now = self.box()
            return now is None or quietly(lambda: now.path) != quietly(lambda: box.path)
        return bool(wait_for(gone, timeout, interval=0.1))

    def close_box(self):
        box = self.box()
        if box:
            self.press(box, "OK")
            wait_for(lambda: not self.box(), 2, interval=0.1)

    def box_is_active(self):
        box = self.box()
        return bool(box) and quietly(lambda: box.getState().contains(pyatspi.STATE_ACTIVE), False)

    def quit(self):
        self.close_box()
        main = self.frames(TITLE)
        if not main or not self.press(main[0], "Quitter"):
            return "no Quitter"
        try:
            return self.process.wait(5)
        except subprocess.TimeoutExpired:
            return "still running"
