# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on real desktops: the package behind tools/desktops
(desktop.desktops) and tools/soak-desktop (desktop.soak), which run it as
`python3 -m` with tools/ on the module path."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# The build tree the tools build the program into, and read the layout from.
BUILD = ROOT / "build"
