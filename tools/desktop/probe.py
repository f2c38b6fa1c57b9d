# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the real program on an X display and measures what a pupil sees:
maximised at start, where its message boxes stand, whether a box stays on top
of the window after a click behind it, and how "Quitter" ends it."""

import subprocess
import time

from desktop.layout import Layout
from desktop.session import DesktopError, SCREEN, start as start_process, stop, wait_for
from desktop.table import describe_frame, describe_offsets

TITLE = "PLANIBUS"
BOX_TITLE = "planibus"  # the application title the boxes carry: the program's name


def settled(read, timeout=3, still=0.4):
    """read()'s value once it has not changed for `still` seconds."""
    deadline = time.monotonic() + timeout
    last, since = read(), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.05)
        now = read()
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= still:
            break
    return last


class ProgramProbe:
    def __init__(self, x, program):
        self.x = x
        self.program = program
        self.layout = Layout()
        self.process = None
        self.window = None
        self.output = subprocess.DEVNULL  # where the program's messages go

    def start(self):
        self.process = start_process([self.program], env=self.x.env,
                                     stdout=subprocess.DEVNULL, stderr=self.output)
        found = wait_for(lambda: self.x.windows_titled(TITLE), 10)
        self.window = found[0] if found else None
        return self.window is not None

    def end(self):
        stop(self.process)
        self.process = self.window = None

    def client_point(self, point):
        client = self.x.client_rect(self.window)
        if not client:
            raise DesktopError("the window went away; the program's status: "
                               f"{self.process.poll() if self.process else None}")
        return client[0] + point[0], client[1] + point[1]

    def click_layout(self, point):
        self.x.click(*self.client_point(point))

    def click_control(self, name):
        self.click_layout(self.layout.centre(name))

    # Maximised once the desktop has done with the window: its frame has
    # stopped moving.
    def starts_maximised(self):
        if not self.start():
            return False
        settled(lambda: self.x.client_rect(self.window), timeout=4, still=0.8)
        maximised = self.x.is_maximised(self.window)
        self.end()
        return maximised

    def restored_frame(self):
        """The frame once the pupil un-maximises the window."""
        if not self.start():
            return "no window"
        settled(lambda: self.x.client_rect(self.window), timeout=4, still=0.8)
        self.x.unmaximise(self.window)
        frame = settled(lambda: self.x.frame_rect(self.window), timeout=4, still=0.8)
        self.end()
        return describe_frame(frame)

    def boxes(self):
        return self.x.windows_titled(BOX_TITLE)

    def next_box(self):
        """Answers with OK (empty or unmoved, so mostly wrong) until a box
        shows; "Nouvelle série" starts a series whenever none runs, and where
        it stands nothing is shown during one."""
        for _ in range(6):
            for button in ("demarre", "valid1", "valid2"):
                self.click_control(button)
                found = wait_for(self.boxes, 0.6)
                if found:
                    return found[0]
        return None

    def box_offset(self, box, area=(0, 0) + SCREEN):
        """The box's frame centre from the centre of `area` (left, top, width,
        height; the whole screen by default), or None."""
        frame = settled(lambda: self.x.frame_rect(box))
        if not frame:
            return None
        x, y, w, h = frame
        return (round(x + w / 2 - area[0] - area[2] / 2), round(y + h / 2 - area[1] - area[3] / 2))

    # A click on the window behind the box: the box must stay above it, and
    # the keys must still reach it (the program passes them on to the box
    # when the desktop gives the keyboard to the window).
    def stays_on_top(self, box):
        # Where no control stands, and no box centred on the screen.
        self.click_layout(self.layout.bare_corner())
        time.sleep(0.5)  # a measurement, not a test: the desktop's answer to the click
        stacking = self.x.stacking()
        above = box in stacking and self.window in stacking and \
            stacking.index(box) > stacking.index(self.window)
        self.x.key("Return")
        keys = bool(wait_for(lambda: box not in self.boxes(), 2))
        return above, keys

    def close_box(self, box):
        if box not in self.boxes():
            return
        if self.x.active() != box:
            self.x.activate(box)
            wait_for(lambda: self.x.active() == box, 2)
        self.x.key("Return")
        if not wait_for(lambda: box not in self.boxes(), 2):
            self.x.close_window(box)
            wait_for(lambda: box not in self.boxes(), 2)

    def quit_status(self):
        for box in self.boxes():
            self.close_box(box)
        self.click_control("Button3")
        try:
            return self.process.wait(5)
        except subprocess.TimeoutExpired:
            return "still running"

    def measure(self, starts, boxes):
        maximised = sum(self.starts_maximised() for _ in range(starts))
        row = {"maximised": f"{maximised}/{starts}", "restored": self.restored_frame()}
        if not self.start():
            row["offset"] = "no window"
            return row
        settled(lambda: self.x.client_rect(self.window), timeout=4, still=0.8)
        offsets, above, keys = [], 0, 0
        while len(offsets) < boxes:
            box = self.next_box()
            if not box:
                break
            offsets.append(self.box_offset(box))
            on_top, reached = self.stays_on_top(box)
            above, keys = above + on_top, keys + reached
            self.close_box(box)
        row["offset"] = describe_offsets(offsets)
        row["on_top"] = f"above {above}/{len(offsets)}, keys reach it {keys}/{len(offsets)}"
        row["quit"] = self.quit_status()
        self.end()
        return row

