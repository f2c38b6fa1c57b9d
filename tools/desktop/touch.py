# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Taps on the real program, from a compositor's own touch input (GNOME
Shell's virtual touchscreen, KWin's fake input), where AT-SPI tells the
program's controls stand: the first tap of a session, one step of point A a
tap on a speed button, a box closed by a tap on its OK."""

import time

from desktop.session import wait_for


# Taps on the speed buttons of a placing question, each one step of point A.
TAPS = (("Déplacer A vers la droite", (1, 0)), ("Déplacer A vers la droite", (1, 0)),
        ("Déplacer A vers le haut", (0, 1)), ("Déplacer A vers la gauche", (-1, 0)),
        ("Déplacer A vers le bas", (0, -1)), ("Déplacer A vers le bas", (0, -1)))


def place_of(description):
    """"(x;y)" as (x, y), or None."""
    try:
        x, y = description.strip("()").split(";")
        return int(x), int(y)
    except (AttributeError, ValueError):
        return None


class Touch:
    """Taps where the program's controls stand on the screen: as AT-SPI tells
    for an X11 client; for a Wayland client, which knows no place of its own,
    from its window's corner, inside the frame drawn around it (as wide on
    each side as at the bottom). `desktop` taps a point and tells a window's
    frame by title: x, y, w, h, and x11, true for an X11 client."""

    def __init__(self, desktop, app):
        self.shell, self.app = desktop, app

    def corner(self, frame, title):
        window = self.shell.window(title)
        if not window or window["x11"]:
            return 0, 0
        size = self.app.size_of(frame)
        if not size:
            return None
        side = (window["w"] - size[0]) // 2
        return window["x"] + side, window["y"] + window["h"] - size[1] - side

    def tap(self, frame, name, title="PLANIBUS"):
        """Taps the button `name` of `frame`, the shell's window `title`."""
        button = self.app.button(frame, name)
        centre = button and self.app.screen_centre(button)
        corner = centre and self.corner(frame, title)
        if corner:
            self.shell.tap((corner[0] + centre[0], corner[1] + centre[1]))
        return bool(corner)

    def main(self):
        frames = self.app.frames("PLANIBUS")
        return frames[0] if frames else None

    def steps(self):
        """Taps on the speed buttons: how many moved A by exactly one step."""
        right = 0
        for name, (dx, dy) in TAPS:
            before = place_of(self.app.description("Point A"))
            if before is None or not self.tap(self.main(), name):
                continue
            expected = (before[0] + dx, before[1] + dy)
            wait_for(lambda: place_of(self.app.description("Point A")) != before, 1, interval=0.05)
            time.sleep(0.3)  # a measurement: one step, not two
            right += place_of(self.app.description("Point A")) == expected
        return right

    def box_closed_by_a_tap(self):
        box = wait_for(self.app.box, 1, interval=0.1)
        if not box:
            return None
        time.sleep(0.5)  # placed by the shell
        self.tap(box, "OK", "planibus")
        return self.app.box_goes(box)

    def measure(self, boxes=3):
        first = self.tap(self.main(), "Nouvelle série") and bool(
            wait_for(lambda: not self.app.button(self.main(), "Nouvelle série"), 2))
        steps, closed, tried = None, 0, 0
        for _ in range(12):
            if steps is not None and tried >= boxes:
                break
            placing = self.app.button(self.main(), TAPS[0][0])
            if placing and steps is None:
                steps = self.steps()
            self.tap(self.main(), "OK")
            shut = self.box_closed_by_a_tap()
            if shut is not None:
                tried, closed = tried + 1, closed + shut
        told = "no placing question" if steps is None else f"{steps}/{len(TAPS)}"
        return (f"first tap {'counts' if first else 'lost'}; one step a tap {told}; "
                f"a tap closes the box {closed}/{tried}")
