# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints bench/run's table from its raw figures: median and 95th percentile
(nearest rank) of each, and Planibus against its floor as the median and 95th
percentile of the ratios of the runs paired in one round (the machine's load
moves both of a pair alike). Asserts nothing."""
import sys
from collections import defaultdict


# The sessions bench/run measures in, as its programs' names are tagged.
SESSIONS = (("", "usual"), ("@one_core", "one core"), ("@x2", "×2"))


def percentile(values, p):
    ordered = sorted(values)
    rank = max(1, -(-len(ordered) * p // 100))  # nearest rank, rounded up
    return ordered[int(rank) - 1]


def median(values):
    ordered = sorted(values)
    n = len(ordered)
    return ordered[n // 2] if n % 2 else (ordered[n // 2 - 1] + ordered[n // 2]) / 2


class Figures:
    """Each figure's values, in all and by the round that measured them."""

    def __init__(self):
        self.values = defaultdict(list)
        self.by_round = defaultdict(lambda: defaultdict(list))

    def add(self, name, round_, key, value):
        self.values[(name, key)].append(value)
        self.by_round[(name, key)][round_].append(value)

    def __getitem__(self, name_key):
        return self.values[name_key]

    def pair_ratios(self, ours, floor):
        """Per round, the median of ours over the median of the floor."""
        mine, theirs = self.by_round[ours], self.by_round[floor]
        return [median(mine[r]) / median(theirs[r]) for r in mine
                if r in theirs and median(theirs[r]) > 0]


def read(path):
    figures = Figures()
    for line in open(path):
        words = line.split()
        if words and words[0] == "driver" and len(words) == 8:
            _, _, _, series, _, rss, _, anon = words
            figures.add("driver", "-", "rss_kb@" + series, float(rss))
            figures.add("driver", "-", "anon_kb@" + series, float(anon))
        elif len(words) == 4:
            try:
                value = float(words[3])
            except ValueError:
                continue
            if value >= 0:
                figures.add(words[0], words[1], words[2], value)
    return figures


def cell(values, unit):
    if not values:
        return "n/a"
    scale = 1 / 1024 if unit == "MiB" else 1
    digits = 2 if unit in ("ms", "M") and median(values) < 10 else 0 if unit == "count" else 1
    if unit == "M" and median(values) < 1:
        digits = 3
    return f"{median(values) * scale:.{digits}f} · {percentile(values, 95) * scale:.{digits}f}"


def ratio(ratios):
    if not ratios:
        return "n/a"
    pairs = f"{len(ratios)} pair" + ("s" if len(ratios) > 1 else "")
    return f"{median(ratios):.3f} · {percentile(ratios, 95):.3f} ({pairs})"


def main():
    path, runs, click_runs, memory_runs, series = sys.argv[1:6]
    f = read(path)
    rows = []

    def compare(figure, unit, ours, floor_name, floor):
        """The row of each session that measured the figure, the usual one first;
        none when no session did."""
        measured = [(tag, session) for tag, session in SESSIONS
                    if f[(ours[0] + tag, ours[1])] or f[(floor[0] + tag, floor[1])]]
        for tag, session in measured:
            mine, theirs = (ours[0] + tag, ours[1]), (floor[0] + tag, floor[1])
            rows.append((f"{figure} ({unit})", session, floor_name, cell(f[theirs], unit),
                         cell(f[mine], unit), ratio(f.pair_ratios(mine, theirs))))

    compare("instructions to the first frame", "M", ("planibus", "instructions_M"), "same screen",
            ("screen", "instructions_M"))
    for key, figure, unit in (("first_frame_ms", "first painted frame", "ms"),
                              ("first_frame_cpu_ms", "processor time, first frame seen", "ms"),
                              ("first_frame_faults", "page faults, first frame seen", "count"),
                              ("rss_kb", "resident memory, settled", "MiB"),
                              ("anon_kb", "anonymous memory, settled", "MiB")):
        for floor, floor_name in (("screen", "same screen"), ("text", "text window"),
                                  ("empty", "empty window")):
            compare(figure, unit, ("planibus", key), floor_name, (floor, key))

    for key, figure, floor_key, floor_name in (
            ("move", "click: a move", "button_label", "button → label"),
            ("ok_right", "click: OK, right", "button_label", "button → label"),
            ("ok_wrong", "click: OK, wrong (box up)", "button_box", "button → box"),
            ("new_series", "click: Nouvelle série", "button_label", "button → label"),
            ("new_series", "click: Nouvelle série, grid up", "button_show", "button → shows 8"),
            ("new_series_again", "click: Nouvelle série, grid shown again", "button_show",
             "button → shows 8"),
            ("new_series_again", "click: Nouvelle série, grid shown again", "button_show_grid",
             "button → shows 8 and the grid")):
        compare(figure, "ms", ("clicked", key), floor_name, ("button", floor_key))

    # Each clicked run starts two series: a "Nouvelle série" of each kind is a
    # first of its label, though the second is no first paint.
    for key, figure, floor_key, floor_name in (
            ("new_series_first", "Nouvelle série, first", "button_show_first",
             "button → shows 8, first"),
            ("new_series_again_first", "Nouvelle série, grid shown again", "button_show_later",
             "button → shows 8, later"),
            ("new_series_again_first", "Nouvelle série, grid shown again", "button_show_grid_later",
             "button → shows 8 and the grid, later"),
            ("move_first", "a move, first", "button_label_first", "button → label"),
            ("move_later", "a move, later", "button_label_later", "button → label"),
            ("ok_right_first", "OK, right, first", "button_label_first", "button → label"),
            ("ok_right_later", "OK, right, later", "button_label_later", "button → label")):
        compare(f"instructions of a click: {figure}", "M", ("clicked", f"{key}_instructions_M"),
                floor_name, ("button", f"{floor_key}_instructions_M"))

    first = f[("driver", "rss_kb@1")]
    first_anon = f[("driver", "anon_kb@1")]
    checkpoints = ["1", "100", "1000"] + ([series] if series not in ("1", "100", "1000") else [])
    for n in checkpoints:
        rss, anon = f[("driver", "rss_kb@" + n)], f[("driver", "anon_kb@" + n)]
        if not rss:
            continue
        if n == "1":
            rows.append(("after 1 series: RSS · anon (MiB, medians)", "offscreen", "", "",
                         f"{median(rss) / 1024:.1f} · {median(anon) / 1024:.1f}", ""))
            continue
        growth = f"+{median(rss) - median(first):.0f} · +{median(anon) - median(first_anon):.0f} KiB"
        rows.append((f"after {n} series: RSS · anon (MiB, medians)", "offscreen", "after 1 series",
                     f"{median(first) / 1024:.1f} · {median(first_anon) / 1024:.1f}",
                     f"{median(rss) / 1024:.1f} · {median(anon) / 1024:.1f}", growth))

    head = ("figure", "session", "floor", "floor: median · p95", "Planibus: median · p95",
            "Planibus ÷ floor, pairs: median · p95")
    print(f"Runs: {runs} start-ups of each program, {click_runs} clicked runs of each, "
          f"{memory_runs} memory drivers of {series} series.")
    print("| " + " | ".join(head) + " |")
    print("|" + "---|" * len(head))
    for row in rows:
        print("| " + " | ".join(row) + " |")


main()
