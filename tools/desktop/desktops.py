# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the real program on each desktop it can start headless here, X11
window managers on Xvfb, the same on two screens (a laptop and a projector,
Xorg's dummy driver: desktop/two_screens.py), Wayland compositors in their
headless modes and the real GNOME Shell (desktop/gnome.py), and prints one
table: desktop x check.

  tools/desktops [--program PATH] [--starts N] [--boxes N] [DESKTOP...]

Checks: the window maximised at start (over N starts), its frame once
un-maximised, the message boxes' centre offset from the screen centre (frame
included, as the window manager drew it; over N boxes), the box still on top
with the keyboard after a click on the main window behind it, the status
"Quitter" ends the program with, and on X11 the end-to-end test (tests/e2e)
under that window manager; on KWin's Wayland, the title bar's icon from the
build tree and installed. On two screens, each check is made with the window
on each screen, and the projector is unplugged under an open box; on GNOME
Shell, the platform Qt chose, whether the box is attached to the window, and
taps from the shell's virtual touchscreen: the first of a session, one step
of point A a tap on a speed button, a box closed by a tap on its OK.
Kept out of the test command: it takes a few minutes.

The program is build/app/planibus, built first with the end-to-end test and
the stored layout the probes click by (build/window/layout.json); for a
program built elsewhere, PLANIBUS_LAYOUT_FILE names that build's layout.
PLANIBUS_DESKTOPS_LOG=FILE keeps what the programs driven over AT-SPI write.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

from desktop import BUILD, ROOT, gnome, session, two_screens, wayland
from desktop.probe import ProgramProbe

DEFAULT_PROGRAM = str(BUILD / "app/planibus")
X11 = ["openbox", "xfwm4", "kwin_x11", "mutter", "metacity"]
WAYLAND = ["kwin_wayland", "mutter_wayland"]
# The real GNOME Shell, headless (desktop/gnome.py).
GNOME = list(gnome.VARIANTS)
# The X11 managers again on a laptop and a projector (Xorg's dummy driver).
TWO_SCREENS = {manager + "_two_screens": manager for manager in X11}
NAMES = {
    "openbox": "openbox (X11)",
    "xfwm4": "xfwm4 (X11)",
    "kwin_x11": "kwin_x11",
    "mutter": "mutter --x11",
    "metacity": "metacity (X11)",
    "kwin_wayland": "kwin_wayland --virtual",
    "mutter_wayland": "mutter --headless --wayland",
}
NAMES.update({
    "gnome_wayland": "GNOME Shell 43, Wayland",
    "gnome_wayland_no_qt_wayland": "GNOME Shell 43, Wayland, no qt6-wayland",
    "gnome_x11": "GNOME Shell 43, X11",
})
NAMES.update({desktop: NAMES[manager].replace(" (X11)", "") + ", two screens (Xorg)"
              for desktop, manager in TWO_SCREENS.items()})


def run_e2e(manager, program, suite="tst_planibus"):
    test = BUILD / "tests/e2e/planibus_e2e_tests"
    if not test.exists():
        return "not built"
    env = dict(os.environ)
    env.update(
        PLANIBUS_E2E_WM=manager,
        PLANIBUS_EXECUTABLE=program,
        PLANIBUS_DESKTOP_ENTRY=str(ROOT / "data/org.planibus.Planibus.desktop"),
    )
    with tempfile.TemporaryDirectory() as folder:
        done = subprocess.run([str(test), suite], cwd=folder, env=env, capture_output=True,
                              text=True, timeout=120)
    failed = [line.split("::")[1].split("(")[0] for line in done.stdout.splitlines()
              if line.startswith("FAIL!")]
    return "pass" if done.returncode == 0 else "FAIL " + ", ".join(failed)


def measure(desktop, program, starts, boxes):
    row = {}
    if desktop in GNOME:
        row.update(wayland.measure_in_own_process(desktop, program, starts, boxes,
                                                  module="desktop.gnome"))
        row["e2e"] = "-"
    elif desktop in TWO_SCREENS:
        row.update(two_screens.measure(TWO_SCREENS[desktop], program, starts, boxes))
        # The end-to-end test on two screens runs under openbox alone.
        row["e2e"] = run_e2e("openbox", program, "tst_two_screens") \
            if desktop == "openbox_two_screens" else "-"
    elif desktop in X11:
        with session.XDesktop(desktop) as x:
            probe = ProgramProbe(x, program)
            row.update(probe.measure(starts, boxes))
        row["e2e"] = run_e2e(desktop, program)
    else:
        with tempfile.TemporaryDirectory() as prefix:
            # The desktop entry and icons as a package installs them.
            installed = subprocess.run(
                ["cmake", "--install", str(BUILD), "--prefix", prefix],
                capture_output=True).returncode == 0
            row.update(wayland.measure_in_own_process(
                desktop, program, starts, boxes, prefix + "/share" if installed else ""))
        row["e2e"] = "X11 only"
    return row


COLUMNS = [
    ("platform", "Qt's platform"),
    ("maximised", "maximised at start"),
    ("restored", "restored frame"),
    ("offset", "box centre offset (dx,dy)"),
    ("on_top", "box on top after a click behind"),
    ("quit", "Quitter's status"),
    ("touch", "taps"),
    ("sent", "sent to the projector by"),
    ("unplugged", "projector unplugged under a box"),
    ("e2e", "end-to-end test"),
    ("icon", "title-bar icon"),
]


def print_table(rows):
    header = ["desktop"] + [title for _, title in COLUMNS]
    lines = [[NAMES[d]] + [str(row.get(key, "")) for key, _ in COLUMNS] for d, row in rows]
    print("| " + " | ".join(header) + " |")
    print("|" + "|".join("---" for _ in header) + "|")
    for line in lines:
        print("| " + " | ".join(line) + " |")


def main():
    parser = argparse.ArgumentParser(prog="tools/desktops", description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", default=DEFAULT_PROGRAM)
    parser.add_argument("--starts", type=int, default=10)
    parser.add_argument("--boxes", type=int, default=10)
    every = X11 + WAYLAND + GNOME + list(TWO_SCREENS)
    parser.add_argument("desktops", nargs="*", default=every, help="among " + ", ".join(every))
    args = parser.parse_args()
    session.end_on_terminate()
    unknown = [d for d in args.desktops if d not in NAMES]
    if unknown:
        parser.error("unknown desktop: " + ", ".join(unknown))
    subprocess.run([str(ROOT / "scripts/setup"), "desktops"], check=True)
    if args.program == DEFAULT_PROGRAM:
        subprocess.run([str(ROOT / "scripts/build"), "planibus", "planibus_layout_file",
                        "planibus_e2e_tests"], check=True, stdout=subprocess.DEVNULL)
    rows = []
    for desktop in args.desktops:
        started = time.monotonic()
        try:
            row = measure(desktop, args.program, args.starts, args.boxes)
        except session.DesktopError as error:
            row = {"maximised": "could not start: " + str(error)}
        print(f"{NAMES[desktop]}: {row} ({time.monotonic() - started:.0f} s)", file=sys.stderr)
        rows.append((desktop, row))
    print_table(rows)


if __name__ == "__main__":
    main()
