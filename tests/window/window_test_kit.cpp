// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_test_kit.h"

#include "grille.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace planibus::test {

namespace {

QtMessageHandler testLog = nullptr;

constexpr int clickAnimationMs = 100; // QAbstractButton::animateClick

void dropSizeHintNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        testLog(type, context, text);
}

} // namespace

void quietenPlatformNoise() {
    if (testLog == nullptr)
        testLog = qInstallMessageHandler(dropSizeHintNoise);
}

bool WindowUnderTest::show(QSize clientSize) {
    fm.resize(clientSize);
    fm.show();
    return QTest::qWaitForWindowActive(&fm);
}

std::vector<Question> placingSeriesFrom(int x, int y) {
    std::vector<Question> series{{true, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)}};
    for (int k = -9; series.size() < questionsParSerie; ++k) {
        if (k != x || y != -9)
            series.push_back({true, static_cast<std::int8_t>(k), -9});
    }
    return series;
}

std::vector<Question> readingSeriesFrom(int x, int y) {
    std::vector<Question> series = placingSeriesFrom(x, y);
    series.front().placer = false;
    return series;
}

bool click(Tfm& fm, Controle c) {
    QWidget* w = fm.control(c);
    if (!w->isVisible())
        return false;
    // A pupil first scrolls to what they want to click.
    fm.scrollArea()->ensureWidgetVisible(w, 0, 0);
    // Through the window, so that stacking, scrolling and modal boxes decide
    // who gets the click, as they do for a real pointer.
    QTest::mouseClick(fm.windowHandle(), Qt::LeftButton, {}, w->mapTo(&fm, w->rect().center()));
    return true;
}

bool clickTimes(Tfm& fm, Controle c, int times) {
    for (int i = 0; i < times; ++i) {
        if (!click(fm, c))
            return false;
    }
    return true;
}

void press(Tfm& fm, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != &fm)
        target = &fm;
    QTest::keyClick(target, key, modifiers);
}

bool type(Tfm& fm, const QString& text) {
    if (!click(fm, Controle::rep))
        return false;
    auto* edit = static_cast<QLineEdit*>(fm.control(Controle::rep));
    edit->selectAll();
    QTest::keyClicks(edit, text);
    return true;
}

QString focusedControl(const Tfm& fm) {
    const QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || !fm.content()->isAncestorOf(focused))
        return {};
    return focused->objectName();
}

int pointX(const Tfm& fm) {
    return (fm.Left(Controle::pt) - grille::origineLeft) / grille::pasHorizontal;
}

int pointY(const Tfm& fm) {
    return (grille::origineTop - fm.Top(Controle::pt)) / grille::pasVertical;
}

bool moveA(Tfm& fm, int x, int y) {
    for (int guard = 0; guard < 40 && (pointX(fm) != x || pointY(fm) != y); ++guard) {
        const Controle step = pointX(fm) < x   ? Controle::droite
                              : pointX(fm) > x ? Controle::gauche
                              : pointY(fm) < y ? Controle::haut
                                               : Controle::bas;
        if (!click(fm, step))
            return false;
    }
    return pointX(fm) == x && pointY(fm) == y;
}

bool answerRight(Tfm& fm) {
    const Question& q = fm.jeu().serie()[fm.jeu().numero()];
    if (q.placer)
        return moveA(fm, q.x, q.y) && click(fm, Controle::valid1);
    const QString typed = QString::fromStdString(grille::texteCoordonnees(q.x, q.y));
    return type(fm, typed) && click(fm, Controle::valid2);
}

void pressAsAssistiveTool(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (face != nullptr && face->actionInterface() != nullptr)
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void landPress(QWidget* control) {
    // The animation is the button's only timer of that length.
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(control);
    for (const QAbstractEventDispatcher::TimerInfo& timer : timers) {
        if (timer.interval == clickAnimationMs) {
            QTimerEvent landed(timer.timerId);
            QCoreApplication::sendEvent(control, &landed);
            return;
        }
    }
}

MessageAnswerer::MessageAnswerer(Answer how, int pollMs) : how_(how) {
    connect(&timer_, &QTimer::timeout, this, &MessageAnswerer::poll);
    timer_.start(pollMs);
}

int MessageAnswerer::boxesUp() {
    int up = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        up += qobject_cast<const QMessageBox*>(w) != nullptr && w->isVisible() ? 1 : 0;
    return up;
}

void MessageAnswerer::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || handling_.contains(box) || !box->windowHandle() ||
        !box->windowHandle()->isExposed())
        return;
    mostAtOnce = std::max(mostAtOnce, boxesUp());
    texts << box->text();
    handling_ << box;
    QPointer<QMessageBox> stillThere(box);
    // Qt fires no timer again while its own slot runs: another one watches
    // for a box that opens while this one is up.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, &MessageAnswerer::poll);
    watch.start(timer_.interval());
    if (whileUp)
        whileUp(*box);
    if (stillThere)
        answer(*box, choose ? choose() : how_);
    handling_.removeAll(box);
}

void MessageAnswerer::answer(QMessageBox& box, Answer how) {
    switch (how) {
    case Answer::Enter:
        QTest::keyClick(&box, Qt::Key_Return);
        break;
    case Answer::Escape:
        QTest::keyClick(&box, Qt::Key_Escape);
        break;
    case Answer::Space:
        QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Space);
        break;
    case Answer::ClickOk:
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        break;
    case Answer::CloseBox:
        box.close();
        break;
    }
}

} // namespace planibus::test
