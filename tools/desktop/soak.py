# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A long random-event soak of the real program under a real window manager:

  tools/soak-desktop [EVENTS] [SEED] [--wm openbox|xfwm4|kwin_x11|mutter|metacity]

Plays EVENTS (100,000 by default) real X events (XTest) from SEED: clicks on
the controls, anywhere in the window and anywhere on the screen, on the title
bars (so on the window manager's own buttons: close, minimise, maximise),
double clicks on them, their menus (right click, then a click in the menu),
keys (Return, Space, Escape, Tab, the answer's characters, Alt+Tab, Alt+F4).
Whenever a message box is up it checks that the box stays findable: above
the main window, wholly on the screen, not minimised, and reached by the
keys (when the keyboard is in the main window, Escape must still close the
box). A fault counts when it lasts a second; a minimised box
counts only if it does not come back when the pupil goes to the window (a
click on it, or its taskbar entry). The box is then brought back and play
goes on. The program is started again whenever it ends (its status must be
0). Prints a summary; a fault names its event number, and the same seed
replays the run. Kept out of the test command: it takes about a quarter of an
hour. It clicks the controls where the stored layout puts them
(build/window/layout.json, built with the program; PLANIBUS_LAYOUT_FILE names
another build's).
"""

import argparse
import random
import subprocess
import sys
import tempfile
import time
from collections import Counter, deque

from desktop import BUILD, ROOT, session
from desktop.layout import Layout

W, H = session.SCREEN

TYPED = list("0123456789();-") + ["space", "BackSpace", "a"]
KEYS = ["Return", "Return", "space", "Escape", "Tab", "Tab"]


def clicked_controls(layout):
    """What the soak clicks, with their weights: every button, the edit box
    and the grid. Quitter ends the program: rarer, so that play goes deep
    into series."""
    pressed = ("PushButton", "SpeedButton", "EditBox")
    names = [row["name"] for row in layout.rows
             if row["kind"] in pressed or row["name"] == "repere"]
    return {name: (1 if name == "Button3" else 12) for name in names}


class Soak:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.faults = []
        self.kinds = Counter()
        self.mended = Counter()  # what a pupil's own move set right
        self.exits = Counter()
        self.boxes_seen = 0
        self.recent = deque(maxlen=8)
        self.process = None
        self.output = tempfile.TemporaryFile()  # the running program's own words
        self.event = 0
        self.layout = Layout()
        self.clicked = clicked_controls(self.layout)
        self.wm_restarts = 0
        self.main = None
        self.box = None

    def start_program(self):
        for attempt in range(3):
            self.output.seek(0)
            self.output.truncate()
            self.process = session.start([self.args.program], env=self.x.env,
                                         stdout=subprocess.DEVNULL, stderr=self.output)
            found = session.wait_for(lambda: self.x.windows_titled("PLANIBUS"), 30)
            if found:
                self.main = found[0]
                return
            self.fault(f"no window within 30 s of a start (running: "
                       f"{self.process.poll() is None}; windows: "
                       f"{[self.x.title(w) for w in self.x.clients()]})")
            session.stop(self.process)
        sys.exit("the program showed no window in three starts")

    def program_ended(self):
        status = self.process.poll()
        if status is None:
            return False
        self.exits[status] += 1
        if status != 0:
            self.output.seek(0)
            self.fault(f"the program ended with status {status}: "
                       + self.output.read().decode(errors="replace")[-300:])
        self.start_program()
        return True

    def fault(self, text):
        self.faults.append((self.event, text, list(self.recent)))
        print(f"event {self.event}: {text}; last events: {list(self.recent)}", flush=True)

    # --- the events ---------------------------------------------------------

    def client_origin(self):
        client = self.x.client_rect(self.main)
        return client[:2] if client else (0, 0)

    def on_title_bar(self, wid):
        frame = self.x.frame_rect(wid)
        top = self.x.frame_extents(wid)[2]
        if not frame or top <= 0:
            return None
        x, y, w, _ = frame
        return x + self.rng.randrange(max(1, w)), y + self.rng.randrange(top)

    def play_one(self):
        r = self.rng.random()
        target = self.box if self.box and self.rng.random() < 0.5 else self.main
        if r < 0.40:
            name = self.rng.choices(list(self.clicked), list(self.clicked.values()))[0]
            cx, cy, cw, ch = self.layout.rects[name]
            ox, oy = self.client_origin()
            self.x.click(ox + cx + self.rng.randrange(cw), oy + cy + self.rng.randrange(ch),
                         times=1 if self.rng.random() < 0.9 else 2)
            return "click " + name
        if r < 0.50:
            ox, oy = self.client_origin()
            width, height = self.layout.extent()
            self.x.click(ox + self.rng.randrange(width), oy + self.rng.randrange(height))
            return "click in the window"
        if r < 0.56:
            self.x.click(self.rng.randrange(W), self.rng.randrange(H))
            return "click on the screen"
        if r < 0.61:
            point = self.on_title_bar(target)
            if point:
                self.x.click(*point)
            return "click on a title bar" + (" (box)" if target == self.box else "")
        if r < 0.63:
            point = self.on_title_bar(target)
            if point:
                self.x.click(*point, times=2)
            return "double click on a title bar"
        if r < 0.66:
            point = self.on_title_bar(target)
            if point:
                self.x.click(*point, button=3)
                time.sleep(0.05)
                if self.rng.random() < 0.7:  # into the menu it opened
                    self.x.click(point[0] + self.rng.randrange(-20, 200),
                                 point[1] + self.rng.randrange(-10, 300))
                else:
                    self.x.key("Escape")
            return "title bar menu"
        if r < 0.80:
            self.x.key(self.rng.choice(KEYS))
            return "key"
        if r < 0.90:
            self.x.key(self.rng.choice(TYPED))
            return "typing"
        if r < 0.93:
            self.x.key("Alt_L", "Tab")
            return "Alt+Tab"
        if r < 0.931:
            self.x.key("Alt_L", "F4")
            return "Alt+F4"
        if self.box:
            frame = self.x.frame_rect(self.box)
            if frame:  # the OK button sits at the bottom of the box
                x, y, w, h = frame
                self.x.click(x + w // 2 + self.rng.randrange(-30, 30), y + h - 20)
            return "click on the box's OK"
        self.x.move(self.rng.randrange(W), self.rng.randrange(H))
        return "pointer move"

    # --- the check ------------------------------------------------------------

    def box_problem(self):
        boxes = self.x.windows_titled("planibus")
        self.box = boxes[-1] if boxes else None
        if not self.box:
            return None
        stacking = self.x.stacking()
        if self.main in stacking and self.box in stacking and \
                stacking.index(self.box) < stacking.index(self.main):
            return "under the window"
        if self.x.is_hidden(self.box):
            return "minimised"
        frame = self.x.frame_rect(self.box)
        if frame and (frame[0] < 0 or frame[1] < 0 or frame[0] + frame[2] > W or
                      frame[1] + frame[3] > H):
            return "off the screen"
        # The keyboard in the main window: the program must pass its keys on
        # to the box (a click on the bare desktop leaves the keyboard with no
        # window, as on any desktop; a click on the box mends that).
        if self.x.active() == self.main:
            return "keyboard in the main window"
        return None

    def keys_reach_the_box(self):
        box = self.box
        self.x.key("Escape")  # what the box answers as it answers OK
        return session.wait_for(lambda: box not in self.x.windows_titled("planibus"), 1.0)

    def back_to_the_window(self):
        """What a pupil does to find a lost box: click the window, or its
        taskbar entry when the window itself is minimised."""
        if self.x.is_hidden(self.main):
            self.x.activate(self.main)
        else:
            ox, oy = self.client_origin()
            x, y = self.layout.bare_corner()
            self.x.click(ox + x, oy + y)

    def check(self):
        problem = self.box_problem()
        if not problem:
            return
        lasting = session.wait_for(lambda: not self.box_problem(), 1.0, interval=0.05)
        problem = None if lasting else self.box_problem()
        if problem == "keyboard in the main window":
            if self.keys_reach_the_box():
                self.mended["keys passed on from the window to the box"] += 1
                return
            problem = "keys from the window do not reach the box"
        if problem == "minimised":
            self.back_to_the_window()
            if session.wait_for(lambda: self.box_problem() != "minimised", 1.0, interval=0.05):
                self.mended["minimised, back on going to the window"] += 1
                return
            problem = "minimised, not back on going to the window"
        if problem:
            self.kinds[problem] += 1
            self.fault("box " + problem)
            self.x.activate(self.box)  # bring it back, as a pupil's taskbar would
            session.wait_for(lambda: not self.box_problem(), 2)

    def run(self):
        with session.XDesktop(self.args.wm) as x:
            self.x = x
            self.start_program()
            started = time.monotonic()
            had_box = False
            for self.event in range(1, self.args.events + 1):
                self.recent.append(self.play_one())
                time.sleep(0.004)
                if self.x.window_manager_ended():
                    self.wm_restarts += 1
                    print(f"event {self.event}: the window manager ended (its own menu); "
                          f"started again; last events: {list(self.recent)}", flush=True)
                if self.program_ended():
                    had_box = False
                    continue
                self.check()
                if self.box and not had_box:
                    self.boxes_seen += 1
                had_box = bool(self.box)
                if self.event % 10000 == 0:
                    print(f"{self.event} events, {self.boxes_seen} boxes, "
                          f"{len(self.faults)} faults, {time.monotonic() - started:.0f} s",
                          flush=True)
            session.stop(self.process)
        print(f"Soak under {self.args.wm}, seed {self.args.seed}: {self.args.events} events, "
              f"{self.boxes_seen} boxes, program ended {sum(self.exits.values())} times "
              f"(statuses {dict(self.exits)}), window manager started again "
              f"{self.wm_restarts} times, faults: {dict(self.kinds) or 'none'}; "
              f"set right by the pupil's move: {dict(self.mended) or 'nothing'}"
              f"{', program faults ' + str(len(self.faults) - sum(self.kinds.values())) if len(self.faults) > sum(self.kinds.values()) else ''}")
        return 1 if self.faults else 0


def main():
    parser = argparse.ArgumentParser(prog="tools/soak-desktop",
                                     description=__doc__.split("\n\n")[0])
    parser.add_argument("events", nargs="?", type=int, default=100000)
    parser.add_argument("seed", nargs="?", type=int, default=random.randrange(1 << 30))
    parser.add_argument("--wm", default="openbox", choices=sorted(session.WINDOW_MANAGERS))
    parser.add_argument("--program", default=str(BUILD / "app/planibus"))
    args = parser.parse_args()
    session.end_on_terminate()
    subprocess.run([str(ROOT / "scripts/setup"), "desktops"], check=True)
    if args.program == str(BUILD / "app/planibus"):
        subprocess.run([str(ROOT / "scripts/build"), "planibus", "planibus_layout_file"], check=True,
                       stdout=subprocess.DEVNULL)
    print(f"Soak: {args.events} events from seed {args.seed} under {args.wm}", flush=True)
    sys.exit(Soak(args).run())


if __name__ == "__main__":
    main()
