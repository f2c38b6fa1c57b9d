# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints bench/run's table from its raw figures: median and 95th percentile
(nearest rank) of each, and Planibus against its floor. Asserts nothing."""
import sys
from collections import defaultdict


def percentile(values, p):
    ordered = sorted(values)
    rank = max(1, -(-len(ordered) * p // 100))  # nearest rank, rounded up
    return ordered[int(rank) - 1]


def median(values):
    ordered = sorted(values)
    n = len(ordered)
    return ordered[n // 2] if n % 2 else (ordered[n // 2 - 1] + ordered[n // 2]) / 2


def read(path):
    figures = defaultdict(list)
    for line in open(path):
        words = line.split()
        if words and words[0] == "driver" and len(words) == 7:
            _, _, series, _, rss, _, anon = words
            figures[("driver", "rss_kb@" + series)].append(float(rss))
            figures[("driver", "anon_kb@" + series)].append(float(anon))
        elif len(words) == 3:
            try:
                value = float(words[2])
            except ValueError:
                continue
            if value >= 0:
                figures[(words[0], words[1])].append(value)
    return figures


def cell(values, unit):
    if not values:
        return "n/a"
    scale = 1 / 1024 if unit == "MiB" else 1
    digits = 2 if unit == "ms" and median(values) < 10 else 1
    return f"{median(values) * scale:.{digits}f} · {percentile(values, 95) * scale:.{digits}f}"


def ratio(ours, floor):
    if not ours or not floor:
        return "n/a"
    return f"{median(ours) / median(floor):.2f} · {percentile(ours, 95) / percentile(floor, 95):.2f}"


def main():
    path, runs, click_runs, memory_runs, series = sys.argv[1:6]
    f = read(path)
    rows = []

    def compare(figure, unit, ours, floor_name, floor):
        rows.append((f"{figure} ({unit})", floor_name, cell(floor, unit), cell(ours, unit),
                     ratio(ours, floor)))

    for key, figure, unit in (("first_frame_ms", "first painted frame", "ms"),
                              ("rss_kb", "resident memory, settled", "MiB"),
                              ("anon_kb", "anonymous memory, settled", "MiB")):
        for floor, floor_name in (("text", "text window"), ("empty", "empty window")):
            compare(figure, unit, f[("planibus", key)], floor_name, f[(floor, key)])

    for key, figure, floor_key, floor_name in (
            ("move", "click: a move", "button_label", "button → label"),
            ("ok_right", "click: OK, right", "button_label", "button → label"),
            ("ok_wrong", "click: OK, wrong (box up)", "button_box", "button → box"),
            ("new_series", "click: Nouvelle série", "button_label", "button → label"),
            ("new_series", "click: Nouvelle série", "button_show", "button → shows 8")):
        compare(figure, "ms", f[("clicked", key)], floor_name, f[("button", floor_key)])

    first = f[("driver", "rss_kb@1")]
    first_anon = f[("driver", "anon_kb@1")]
    checkpoints = ["1", "100", "1000"] + ([series] if series not in ("1", "100", "1000") else [])
    for n in checkpoints:
        rss, anon = f[("driver", "rss_kb@" + n)], f[("driver", "anon_kb@" + n)]
        if not rss:
            continue
        if n == "1":
            rows.append((f"after 1 series: RSS · anon (MiB, medians)", "", "",
                         f"{median(rss) / 1024:.1f} · {median(anon) / 1024:.1f}", ""))
            continue
        growth = f"+{median(rss) - median(first):.0f} · +{median(anon) - median(first_anon):.0f} KiB"
        rows.append((f"after {n} series: RSS · anon (MiB, medians)", "after 1 series",
                     f"{median(first) / 1024:.1f} · {median(first_anon) / 1024:.1f}",
                     f"{median(rss) / 1024:.1f} · {median(anon) / 1024:.1f}", growth))

    head = ("figure", "floor", "floor: median · p95", "Planibus: median · p95",
            "Planibus ÷ floor: median · p95")
    print(f"Runs: {runs} start-ups of each program, {click_runs} clicked runs of each, "
          f"{memory_runs} memory drivers of {series} series.")
    print("| " + " | ".join(head) + " |")
    print("|" + "---|" * len(head))
    for row in rows:
        print("| " + " | ".join(row) + " |")


main()
