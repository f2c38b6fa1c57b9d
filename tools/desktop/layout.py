# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window's stored layout, as the build writes it from window/layout.cpp
(window/tools): build/window/layout.json, or the file PLANIBUS_LAYOUT_FILE
names (for a program built elsewhere). Rectangles are (left, top, width,
height) in layout pixels: the client area as laid out, unscrolled."""

import json
import os
import sys
from pathlib import Path

from desktop import BUILD

BUILT = BUILD / "window" / "layout.json"


class Layout:
    def __init__(self):
        path = Path(os.environ.get("PLANIBUS_LAYOUT_FILE") or BUILT)
        try:
            self.rows = json.loads(path.read_text())["controls"]  # in stored order
        except (OSError, ValueError, KeyError) as error:
            raise SystemExit(f"cannot read the stored layout {path} ({error}): "
                             "scripts/build planibus_layout_file writes it")
        self.rects = {row["name"]: (row["left"], row["top"], row["width"], row["height"])
                      for row in self.rows}

    def centre(self, name):
        x, y, w, h = self.rects[name]
        return x + w // 2, y + h // 2

    def bare_corner(self):
        """Halfway into the layout's margin above and left of every control,
        where only the window colour shows."""
        return (min(x for x, _, _, _ in self.rects.values()) // 2,
                min(y for _, y, _, _ in self.rects.values()) // 2)

    def extent(self):
        """The width and height the controls span from the layout's corner."""
        return (max(x + w for x, _, w, _ in self.rects.values()),
                max(y + h for _, y, _, h in self.rects.values()))


def main():
    """For the shell tools: "NAME X Y", the centre of each control named."""
    layout = Layout()
    for name in sys.argv[1:]:
        print(name, *layout.centre(name))


if __name__ == "__main__":
    main()
