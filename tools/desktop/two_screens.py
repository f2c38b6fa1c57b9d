# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on two screens under an X11 window manager: a laptop, the
primary screen, and a projector to its right, two RandR outputs of Xorg's
dummy driver (Xvfb shows one monitor only).

The window is sent to the projector by the manager's own means while it is
maximised: its "move to the monitor on the right" key (mutter; openbox and
xfwm4 once their settings bind one), KWin's scripting, or, where the manager
has none (metacity), un-maximised, moved and maximised again as a pager asks.
The projector is then unplugged (`xrandr --off`) with a box open on it."""

import os
import subprocess
import time

from desktop import ROOT
from desktop.kwin import run_script
from desktop.probe import ProgramProbe, settled
from desktop.session import DesktopError, XDesktop, start, stop, wait_for
from desktop.table import describe_offsets

LAPTOP = (0, 0, 1280, 1024)
PROJECTOR = (1280, 0, 1024, 768)
SCREENS = (("laptop", LAPTOP), ("projector", PROJECTOR))
OUTPUTS = {"laptop": "DUMMY0", "projector": "DUMMY1"}

# Xorg's configuration, shared with the end-to-end test's two-screen session.
XORG_CONF = ROOT / "tests" / "e2e" / "two_screens.xorg.conf"

SEND_KEYS = ("Super_L", "Shift_L", "Right")
# openbox's own action, bound to the key in its settings.
OPENBOX_BINDING = ROOT / "tests" / "e2e" / "openbox_send_to_screen.xml"


def within(inner, outer):
    x, y, w, h = inner
    left, top, width, height = outer
    return x >= left and y >= top and x + w <= left + width and y + h <= top + height


def monitors(display):
    """(left, top, width, height) of each RandR monitor, as xrandr lists them."""
    listed = subprocess.run(["xrandr", "--display", display, "--listmonitors"],
                            capture_output=True, text=True).stdout
    found = []
    for line in listed.splitlines()[1:]:
        geometry = line.split()[2]  # 1280/339x1024/271+0+0
        size, left, top = geometry.split("+")
        width, height = (int(part.split("/")[0]) for part in size.split("x"))
        found.append((int(left), int(top), width, height))
    return sorted(found)


class TwoScreenDesktop(XDesktop):
    """Xorg with the dummy driver's laptop and projector, and a window manager."""

    def start_server(self):
        read, write = os.pipe()
        server = start(["Xorg", "-displayfd", str(write), "-config", str(XORG_CONF),
                        "-logfile", str(self.folder / "xorg.log"), "-noreset", "-nolisten",
                        "tcp", "-novtswitch", "-sharevts"],
                       pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        if not number.isdigit():
            stop(server)
            raise DesktopError("Xorg gave no display number (it runs as root, with "
                               "xserver-xorg-video-dummy)")
        display = ":" + number
        if monitors(display) != sorted([LAPTOP, PROJECTOR]):
            stop(server)
            raise DesktopError(f"Xorg shows the monitors {monitors(display)}")
        return server, display

    def window_manager_command(self):
        command = list(super().window_manager_command())
        if self.manager == "openbox":
            rc = self.folder / "openbox.xml"
            rc.write_text(open("/etc/xdg/openbox/rc.xml").read().replace(
                "<keyboard>", "<keyboard>\n" + OPENBOX_BINDING.read_text(), 1))
            command += ["--config-file", str(rc)]
        return command

    def start_window_manager(self):
        super().start_window_manager()
        if self.manager == "xfwm4":
            subprocess.run(["xfconf-query", "-c", "xfce4-keyboard-shortcuts", "-p",
                            "/xfwm4/custom/<Super><Shift>Right", "-n", "-t", "string", "-s",
                            "move_window_to_monitor_right_key"],
                           env=self.wm_env, capture_output=True, timeout=10)

    def unplug(self, name):
        subprocess.run(["xrandr", "--display", self.display, "--output", OUTPUTS[name], "--off"],
                       capture_output=True)

    def plug_projector_back(self):
        x, y, w, h = PROJECTOR
        subprocess.run(["xrandr", "--display", self.display, "--output", OUTPUTS["projector"],
                        "--mode", f"{w}x{h}", "--pos", f"{x}x{y}"], capture_output=True)
        wait_for(lambda: PROJECTOR in monitors(self.display), 5)


class TwoScreenProbe(ProgramProbe):
    def frame(self):
        return settled(lambda: self.x.frame_rect(self.window), timeout=4, still=0.8)

    def maximised_on(self, area):
        frame = self.frame()
        return bool(frame) and self.x.is_maximised(self.window) and within(frame, area)

    def send_to_projector(self):
        """The maximised window sent to the projector; the means used, or None
        when it did not get there maximised."""
        manager = self.x.manager
        if manager == "kwin_x11":
            means = "KWin's scripting"
            run_script(self.x.env, self.x.folder,
                       "var all = workspace.clientList();\n"
                       "for (var i = 0; i < all.length; i++)\n"
                       "  if (all[i].caption === 'PLANIBUS') workspace.sendClientToScreen(all[i], 1);\n")
        elif manager in ("mutter", "openbox", "xfwm4"):
            means = "its key"
            self.x.activate(self.window)
            wait_for(lambda: self.x.active() == self.window, 2)
            self.x.key(*SEND_KEYS)
        else:
            means = "un-maximised, moved, maximised"
            self.x.unmaximise(self.window)
            self.frame()  # the program has placed its restored frame
            time.sleep(1)
            self.x.move_frame(self.window, PROJECTOR[0] + 100, PROJECTOR[1] + 50)
            self.frame()
            self.x.maximise(self.window)
        if wait_for(lambda: self.maximised_on(PROJECTOR), 5):
            return means
        return None

    def start_on(self, name, area):
        """Started, maximised, then on screen `name`; the means it was sent by."""
        if not self.start():
            return None
        self.frame()
        if name == "laptop":
            return "started there" if self.maximised_on(area) else None
        return self.send_to_projector()

    def run_on(self, name, area, boxes):
        means = self.start_on(name, area)
        if not means:
            self.end()
            return {"sent": f"not maximised on the {name}"}
        offsets, above, keys = [], 0, 0
        while len(offsets) < boxes:
            box = self.next_box()
            if not box:
                break
            offsets.append(self.box_offset(box, area))
            on_top, reached = self.stays_on_top(box)
            above, keys = above + on_top, keys + reached
            self.close_box(box)
        self.x.unmaximise(self.window)
        frame = self.frame()
        self.frame()  # and after the program's own placing
        frame = self.x.frame_rect(self.window) or frame
        restored = "unknown"
        if frame:
            x, y, w, h = frame
            restored = f"{w}x{h} at {x - area[0]:+d},{y - area[1]:+d}"
            if not within(frame, area):
                restored += " (off it)"
        status = self.quit_status()
        self.end()
        return {"sent": means, "offset": describe_offsets(offsets), "restored": restored,
                "on_top": f"above {above}/{len(offsets)}, keys {keys}/{len(offsets)}",
                "quit": status}

    def unplugged(self):
        """A box open with the window on the projector, which is then unplugged."""
        if not self.start_on("projector", PROJECTOR):
            self.end()
            return "not maximised on the projector"
        box = self.next_box()
        if not box:
            self.end()
            return "no box"
        self.x.unplug("projector")
        wait_for(lambda: monitors(self.x.display) == [LAPTOP], 5)
        time.sleep(1)  # a measurement: the desktop's and the program's answer
        frame = settled(lambda: self.x.frame_rect(box), timeout=4, still=0.8)
        where = "box on the laptop" if frame and within(frame, LAPTOP) else \
            f"box at {frame} off the laptop"
        self.x.activate(box)
        wait_for(lambda: self.x.active() == box, 2)
        self.x.key("Return")
        closed = bool(wait_for(lambda: box not in self.boxes(), 2))
        self.end()
        self.x.plug_projector_back()
        return where + (", closed by Return" if closed else ", Return does not close it")

    def measure(self, starts, boxes):
        maximised = 0
        for _ in range(starts):
            maximised += bool(self.start() and self.maximised_on(LAPTOP))
            self.end()
        runs = {name: self.run_on(name, area, boxes) for name, area in SCREENS}

        def cells(key):
            return "; ".join(f"{name}: {run[key]}" for name, run in runs.items() if key in run)

        statuses = {str(run["quit"]) for run in runs.values() if "quit" in run}
        return {"maximised": f"{maximised}/{starts} on the laptop",
                "sent": runs["projector"]["sent"],
                "restored": cells("restored"), "offset": cells("offset"),
                "on_top": cells("on_top"),
                "quit": statuses.pop() if len(statuses) == 1 else cells("quit"),
                "unplugged": self.unplugged()}


def measure(manager, program, starts, boxes):
    with TwoScreenDesktop(manager) as x:
        return TwoScreenProbe(x, program).measure(starts, boxes)
