// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

// The steps a program under the probe lists on its standard output: clicks at
// a widget's centre, in the coordinates of its top-level window, and keys.
// A label of "-" marks a step that is not measured.
namespace planibus::bench {

inline void listClick(const QWidget& target, const char* label) {
    const QPoint centre = target.mapTo(target.window(), target.rect().center());
    std::printf("click %d %d %s\n", centre.x(), centre.y(), label);
}

inline void listKey(const char* keysym, const char* label) {
    std::printf("key %s %s\n", keysym, label);
}

inline void endSteps() {
    std::printf("end\n");
    std::fflush(stdout);
}

// The repetition count given as the program's first argument, or `fallback`.
inline int repetitions(int argc, char* argv[], int fallback) {
    return argc > 1 ? std::atoi(argv[1]) : fallback;
}

} // namespace planibus::bench
