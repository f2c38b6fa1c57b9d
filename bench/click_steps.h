// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <valgrind/callgrind.h>
#include <vector>

// The steps a program under the probe lists on its standard output: clicks at
// a widget's centre, in the X pixels of its top-level window (Qt's scale
// applied), and keys.
// A label of "-" marks a step that is not measured.
namespace planibus::bench {

// The labels of the steps listed so far, in order.
inline std::vector<std::string>& listedSteps() {
    static std::vector<std::string> steps;
    return steps;
}

inline void listClick(const QWidget& target, const char* label) {
    const QPointF centre = QPointF(target.mapTo(target.window(), target.rect().center())) *
                           target.window()->devicePixelRatio();
    std::printf("click %d %d %s\n", qRound(centre.x()), qRound(centre.y()), label);
    listedSteps().emplace_back(label);
}

inline void listKey(const char* keysym, const char* label) {
    std::printf("key %s %s\n", keysym, label);
    listedSteps().emplace_back(label);
}

// Under callgrind, the instructions of each measured step, dumped as a
// profile named after it: a click's from its release, a key's from its press
// (where a message box takes it), to the first input of the next step. Each
// step has one press, which tells the steps apart. Elsewhere it watches
// nothing, so the measured runs pay for no filter.
class StepCounter final : public QObject {
public:
    static void installUnderCallgrind() {
        if (RUNNING_ON_VALGRIND)
            QCoreApplication::instance()->installEventFilter(new StepCounter);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Each input reaches its window first, once.
        if (!watched->isWindowType() || !event->spontaneous())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            dump();
            step_ = nextStep();
            break;
        case QEvent::MouseButtonRelease:
            count();
            break;
        case QEvent::KeyPress:
            dump();
            step_ = nextStep();
            count();
            break;
        case QEvent::MouseMove:
            dump();
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::string nextStep() {
        return next_ < listedSteps().size() ? listedSteps()[next_++] : std::string("-");
    }

    void count() {
        counting_ = step_;
        step_.clear();
        CALLGRIND_ZERO_STATS;
    }

    void dump() {
        if (!counting_.empty() && counting_ != "-")
            CALLGRIND_DUMP_STATS_AT(counting_.c_str());
        counting_.clear();
    }

    std::size_t next_ = 0;
    std::string step_;     // pressed, not yet counted
    std::string counting_; // counted since its release
};

inline void endSteps() {
    StepCounter::installUnderCallgrind();
    std::printf("end\n");
    std::fflush(stdout);
}

// The repetition count given as the program's first argument, or `fallback`.
inline int repetitions(int argc, char* argv[], int fallback) {
    return argc > 1 ? std::atoi(argv[1]) : fallback;
}

} // namespace planibus::bench
