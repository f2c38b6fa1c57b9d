# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The cells of the desktops' table, as every desktop's measure words them."""


def describe_offsets(offsets):
    """The boxes' centre offsets from the screen's centre, one (dx, dy) a box,
    None for a box whose place the desktop did not tell: those are counted
    apart, never as centred or not."""
    if not offsets:
        return "no box"
    known = [o for o in offsets if o is not None]
    if not known:
        return f"{len(offsets)} boxes, place unknown"
    worst = max(known, key=lambda o: abs(o[0]) + abs(o[1]))
    centred = sum(abs(dx) <= 3 and abs(dy) <= 3 for dx, dy in known)
    unknown = len(offsets) - len(known)
    return (f"{centred}/{len(known)} within 3 px, worst {worst[0]:+d},{worst[1]:+d}"
            + (f"; {unknown} more, place unknown" if unknown else ""))


def describe_frame(frame):
    """(x, y, width, height) as "WxH at X,Y"; "unknown" for None."""
    if not frame:
        return "unknown"
    x, y, w, h = frame
    return f"{w}x{h} at {x},{y}"
