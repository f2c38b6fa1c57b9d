// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/window_test_kit.h"

#include "exercise/grille.h"
#include "exercise/textes.h"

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

// Null until quietenPlatformNoise() installs the filter; from then on it holds the handler that
// was there before, which gets every message let through.
QtMessageHandler testLog = nullptr;

// Goes by the opening words alone, whatever the message's type.
void dropSizeHintNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        testLog(type, context, text);
}

// The timers now running on one object, as this thread's event dispatcher knows them.
// pressAsAssistiveTool() compares two such lists, and landPress() looks a timer up in a fresh one.
QList<int> timerIds(QObject& object) {
    QList<int> ids;
    for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(&object))
        ids << timer.timerId;
    return ids;
}

} // namespace

void quietenPlatformNoise() {
    // Installed only once: a second call would get the filter itself back as the previous handler,
    // and the filter would then call itself without end.
    if (testLog == nullptr)
        testLog = qInstallMessageHandler(dropSizeHintNoise);
}

bool WindowUnderTest::show(QSize clientSize) {
    fm.resize(clientSize);
    fm.show();
    // Waits for activation because key presses go by the keyboard focus. False if the window is
    // not active within Qt Test's default timeout.
    return QTest::qWaitForWindowActive(&fm);
}

QString wrongPlaceMessage() {
    return QString::fromUtf8(textes::placementFaux);
}

QString wrongReadingMessage(int x, int y) {
    return QString::fromUtf8(textes::lectureFausse) +
           QString::fromStdString(grille::texteCoordonnees(x, y)) +
           QString::fromUtf8(textes::finDePhrase);
}

QString scoreMessage(int points) {
    return QString::fromUtf8(textes::scoreDebut) + QString::number(points) +
           QString::fromUtf8(textes::scoreFin);
}

// True means that the click was sent, not that the control acted on it. isVisible() is also false
// while the window itself is not shown, so the window handle is used only once there is one. The
// centre is mapped after the scrolling, which may have moved the control.
bool click(Tfm& fm, Controle c) {
    QWidget* w = fm.control(c);
    if (!w->isVisible())
        return false;
    // A pupil first scrolls to what they want to click.
    if (QScrollArea* area = fm.scrollArea())
        area->ensureWidgetVisible(w, 0, 0);
    // Through the window, so that stacking, scrolling and modal boxes decide
    // who gets the click, as they do for a real pointer.
    QTest::mouseClick(fm.windowHandle(), Qt::LeftButton, {}, w->mapTo(&fm, w->rect().center()));
    return true;
}

// Zero times makes no click and returns true.
bool clickTimes(Tfm& fm, Controle c, int times) {
    for (int i = 0; i < times; ++i) {
        if (!click(fm, c))
            return false;
    }
    return true;
}

void press(Tfm& fm, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    // A focus in another window, such as a message box, counts as none: the key then goes to the
    // main window.
    if (target == nullptr || target->window() != &fm)
        target = &fm;
    QTest::keyClick(target, key, modifiers);
}

bool type(Tfm& fm, const QString& text) {
    if (!click(fm, Controle::rep))
        return false;
    // The cast is unchecked, so this control must be a QLineEdit.
    auto* edit = static_cast<QLineEdit*>(fm.control(Controle::rep));
    // With everything selected, the first key typed replaces the old text. An empty text sends no
    // key and leaves the old one in place.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    return true;
}

QString focusedControl(const Tfm& fm) {
    const QWidget* focused = QApplication::focusWidget();
    // A focus outside the content, on another child of the window or in another window, gives ""
    // as well.
    if (focused == nullptr || !fm.content()->isAncestorOf(focused))
        return {};
    return focused->objectName();
}

// The marker's left and top go in together, since a node is found from both; off the grid,
// pointX() and pointY() both return 99.
int pointX(const Tfm& fm) {
    const auto node = grille::noeudDuMarqueur(fm.Left(Controle::pt), fm.Top(Controle::pt));
    return node ? node->x : offGrid;
}

int pointY(const Tfm& fm) {
    const auto node = grille::noeudDuMarqueur(fm.Left(Controle::pt), fm.Top(Controle::pt));
    return node ? node->y : offGrid;
}

bool moveA(Tfm& fm, int x, int y) {
    // Settles x first, then y, reading the marker again before each click. If a click moves A by
    // one node, going from (0;0) to (2;-1) takes droite twice, then bas once. The limit of 40
    // clicks ends the loop when the marker does not get there.
    for (int guard = 0; guard < 40 && (pointX(fm) != x || pointY(fm) != y); ++guard) {
        const Controle step = pointX(fm) < x   ? Controle::droite
                              : pointX(fm) > x ? Controle::gauche
                              : pointY(fm) < y ? Controle::haut
                                               : Controle::bas;
        if (!click(fm, step))
            return false;
    }
    // The loop may have ended on its limit, so the place is checked once more.
    return pointX(fm) == x && pointY(fm) == y;
}

bool answerRight(Tfm& fm) {
    const Question& q = fm.jeu().serie()[fm.jeu().numero()];
    // Validates only after the point is placed or the text typed: if that step fails, && skips the
    // click and the question stays unanswered.
    if (q.placer)
        return moveA(fm, q.x, q.y) && click(fm, Controle::valid1);
    const QString typed = QString::fromStdString(grille::texteCoordonnees(q.x, q.y));
    return type(fm, typed) && click(fm, Controle::valid2);
}

AssistivePress pressAsAssistiveTool(QWidget* control) {
    // Listed before the press, as the control may have timers of its own running. With 3 before
    // and 3 and 7 after, the press's timer is 7; if none or several have started, the id is 0.
    const QList<int> before = timerIds(*control);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (face != nullptr && face->actionInterface() != nullptr)
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press's timer is the one it started: whatever its length, whatever
    // else the button runs.
    QList<int> started = timerIds(*control);
    started.removeIf([&before](int id) { return before.contains(id); });
    return {control, started.size() == 1 ? started.front() : 0};
}

bool landPress(const AssistivePress& press) {
    // The QPointer is null once the control is deleted, and a timer stopped since the press is no
    // longer in the list: neither press can land.
    if (press.control.isNull() || press.timerId == 0 ||
        !timerIds(*press.control).contains(press.timerId))
        return false;
    // Sent straight to the control, so its timer handler has run by the time this returns.
    QTimerEvent landed(press.timerId);
    QCoreApplication::sendEvent(press.control, &landed);
    return true;
}

MessageAnswerer::MessageAnswerer(Answer how, int pollMs) : how_(how) {
    connect(&timer_, &QTimer::timeout, this, &MessageAnswerer::poll);
    timer_.start(pollMs);
}

// Counts visible top-level boxes, including those under the active one, which poll() does not see.
int MessageAnswerer::boxesUp() {
    int up = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        up += qobject_cast<const QMessageBox*>(w) != nullptr && w->isVisible() ? 1 : 0;
    return up;
}

void MessageAnswerer::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box not yet exposed is left for a later tick. One already in handling_ is skipped, because
    // the nested timer below calls poll() again while that box is still up.
    if (box == nullptr || handling_.contains(box) || !box->windowHandle() ||
        !box->windowHandle()->isExposed())
        return;
    mostAtOnce = std::max(mostAtOnce, boxesUp());
    texts << box->text();
    handling_ << box;
    // whileUp may close and delete the box, so it is answered only if it still exists.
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
    // Compares addresses only, so it works for a deleted box too. Left in the list, the address
    // would make a later box created there go unanswered.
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
        // The box must have an OK button.
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        break;
    case Answer::CloseBox:
        box.close();
        break;
    }
}

} // namespace planibus::test
