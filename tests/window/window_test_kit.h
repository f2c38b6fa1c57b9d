// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/scripted_generateur.h"
#include "tests/support/series.h"
#include "window/tfm.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

// What the window tests share: a shown window on scripted draws, real clicks
// and key presses, and a stand-in pupil who answers message boxes.
namespace planibus::test {

// Drops the offscreen platform's warnings about what it cannot do (raise a
// tooltip, pass on a fixed size); every other message goes through.
void quietenPlatformNoise();

// A main window on scripted draws. show() makes it visible and active, at a
// client size that holds every control unless told otherwise.
class WindowUnderTest {
public:
    WindowUnderTest() = default;

    bool show(QSize clientSize = {1000, 620});

    ScriptedGenerateur generateur;
    Tfm fm{generateur};
};

// The texts of the message boxes, as the exercise words them.
QString wrongPlaceMessage();
QString wrongReadingMessage(int x, int y);
QString scoreMessage(int points);

// Clicks a control with the left button at its centre, through the window
// system as a pointer would, after scrolling it into view if need be. False
// when the control is hidden (a covered control may not get the click).
bool click(Tfm& fm, Controle c);

// Clicks a control that many times; false as soon as a click cannot be made.
bool clickTimes(Tfm& fm, Controle c, int times);

// Presses and releases a key where the keyboard focus is: the focused
// control, or the window itself when no control has the focus.
void press(Tfm& fm, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types text into the edit box after clicking into it. False when it is hidden.
bool type(Tfm& fm, const QString& text);

// The object name of the control with the keyboard focus, or "" when none has it.
QString focusedControl(const Tfm& fm);

// Point A's grid coordinates, read from its marker's place by the grid's own
// inverse; offGrid when the marker stands on no node.
inline constexpr int offGrid = 99;
int pointX(const Tfm& fm);
int pointY(const Tfm& fm);

// Clicks the four arrow buttons until A stands on (x;y).
bool moveA(Tfm& fm, int x, int y);

// Answers right to the current question of the series (placing or typing).
bool answerRight(Tfm& fm);

// A press by an assistive tool, still in flight: Qt lets the button go (and
// clicks it) only when the timer the press started fires.
struct AssistivePress {
    QPointer<QWidget> control;
    int timerId = 0; // 0 when the press started no timer
};

// Runs a control's accessibility "Press" action, as an assistive tool would,
// whether the control is visible or not.
AssistivePress pressAsAssistiveTool(QWidget* control);

// Lands a press at once, as its timer would. False when there is no press in
// flight to land, so that a test never takes a press that never came for one
// that did nothing.
bool landPress(const AssistivePress& press);

enum class Answer { Enter, Escape, Space, ClickOk, CloseBox };

// Answers every message box that comes up, after noting its text and
// running `whileUp` on it. It keeps watching while `whileUp` runs, so a box
// that opens over another is noted and answered too.
class MessageAnswerer final : public QObject {
public:
    explicit MessageAnswerer(Answer how = Answer::Enter, int pollMs = 5);

    std::function<void(QMessageBox&)> whileUp;
    // When set, picks the answer to each box instead of `how`.
    std::function<Answer()> choose;
    QStringList texts;
    int mostAtOnce = 0; // the most message boxes seen up at the same time

    // The message boxes on screen now.
    static int boxesUp();

private:
    void poll();
    void answer(QMessageBox& box, Answer how);

    Answer how_;
    QTimer timer_;
    QList<QMessageBox*> handling_;
};

} // namespace planibus::test
