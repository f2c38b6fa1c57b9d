// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The message box of ShowMessage: its look, the ways to close it, its size and
// place, its title, and that the window behind waits but still repaints.
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"
#include "window/desktop/application_title.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

using namespace planibus;
using namespace planibus::test;

namespace {

// Finds the label by the object name Qt itself gives the text of a message box, which sets it
// apart from the box's other labels. The tests use the result without a null check, so they depend
// on that name.
QLabel* textLabel(QMessageBox& box) {
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// The line spacing includes the leading between lines, so a label's height divided by it gives its
// number of lines.
int lineHeight(const QLabel& label) {
    return QFontMetrics(label.font()).lineSpacing();
}

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    // Counting starts here, so the counter has to be made before the change whose painting is to
    // be seen.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so the widget still paints itself as usual.
        return false;
    }
};

} // namespace

// ShowMessage returns only once its box is closed, so each test sets up a MessageAnswerer first.
// The answerer calls whileUp with the open box, answers it and keeps its text in texts. Most of
// what whileUp sees is copied into locals and checked after ShowMessage has returned, when the box
// need no longer exist.
class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietenPlatformNoise(); }
    void theBoxShowsTheTextWithASingleOkAndNoIcon();
    void everyWayOfClosingTheBoxEndsIt_data();
    void everyWayOfClosingTheBoxEndsIt();
    void theBoxBelongsToTheWindow();
    void aMinimisedBoxTakesTheWindowDownAndComesBackWithIt();
    void theWindowActivatedBehindTheBoxHandsTheKeyboardBack();
    void theBoxIsCentredOnTheScreen();
    void longTextsWrapAtHalfTheScreenWidth();
    void textsUpToHalfTheScreenStayOnOneLine();
    void theBoxUsesTheDesktopFontNotTheWindowFont();
    void theMainWindowTakesNoInputWhileTheBoxIsUp();
    void whatTheHandlerChangedIsPaintedWhileTheBoxIsUp();
    void theBoxIsTitledWithTheProgramFileName();
    void titleFromFile_data();
    void titleFromFile();
    void aRenamedCopyShowsItsOwnName();
};

void MessageBoxTest::theBoxShowsTheTextWithASingleOkAndNoIcon() {
    WindowUnderTest w;
    QVERIFY(w.show());
    MessageAnswerer pupil;
    // A failing QCOMPARE or QVERIFY inside the lambda leaves the lambda and not the test. The flag
    // is set after the last of them, so it also shows that whileUp ran, and ran to its end.
    bool checked = false;
    pupil.whileUp = [&](QMessageBox& box) {
        QCOMPARE(box.icon(), QMessageBox::NoIcon);
        QVERIFY(box.iconPixmap().isNull());
        QCOMPARE(box.buttons().size(), 1);
        QAbstractButton* ok = box.buttons().first();
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY2(ok->icon().isNull(), "no icon on the button either");
        // The same button has to serve as default and as escape button, so that Enter and Escape
        // both lead to the single OK.
        QCOMPARE(box.defaultButton(), qobject_cast<QPushButton*>(ok));
        QCOMPARE(box.escapeButton(), ok);
        QCOMPARE(box.windowModality(), Qt::ApplicationModal);
        QCOMPARE(box.minimumSize(), box.maximumSize()); // not resizable
        QVERIFY(!box.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!box.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        checked = true;
    };
    w.fm.ShowMessage("Non, regardez la reponse...");
    QCOMPARE(pupil.texts, QStringList{QStringLiteral("Non, regardez la reponse...")});
    QVERIFY(checked);
}

// The answers travel as int, a type QTest already knows how to store in a column, and are cast
// back to Answer in the test.
void MessageBoxTest::everyWayOfClosingTheBoxEndsIt_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Enter") << int(Answer::Enter);
    QTest::newRow("Escape") << int(Answer::Escape);
    QTest::newRow("Space on OK") << int(Answer::Space);
    QTest::newRow("click on OK") << int(Answer::ClickOk);
    QTest::newRow("close box") << int(Answer::CloseBox);
}

void MessageBoxTest::everyWayOfClosingTheBoxEndsIt() {
    QFETCH(int, answer);
    WindowUnderTest w;
    QVERIFY(w.show());
    MessageAnswerer pupil(static_cast<Answer>(answer));
    w.fm.ShowMessage("Un message");
    // One text means that the box came up once and that its closing did not bring up another.
    QCOMPARE(pupil.texts.size(), 1);
    // With no modal widget left and the window active again, the user can carry on at once; a box
    // merely hidden but still modal would fail here.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QApplication::activeWindow(), &w.fm);
}

// Owned by fm and transient for fm's own window, the box is kept above it by
// the desktop; it stays a window of its own.
void MessageBoxTest::theBoxBelongsToTheWindow() {
    WindowUnderTest w;
    QVERIFY(w.show());
    MessageAnswerer pupil;
    const QWidget* owner = nullptr;
    const QWindow* transientFor = nullptr;
    bool ownWindow = false;
    pupil.whileUp = [&](QMessageBox& box) {
        owner = box.parentWidget();
        // A widget has no windowHandle() until its native window exists, hence the test before
        // asking for the transient parent.
        transientFor = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
        ownWindow = box.isWindow();
    };
    w.fm.ShowMessage("Un message");
    QCOMPARE(owner, &w.fm);
    // Needed before the comparison below: if neither native window existed, both pointers would be
    // null and would compare equal.
    QVERIFY(w.fm.windowHandle() != nullptr);
    QCOMPARE(transientFor, w.fm.windowHandle());
    QVERIFY(ownWindow);
}

// A desktop that minimises the box alone would leave the window up, taking no
// input, with nothing to answer.
void MessageBoxTest::aMinimisedBoxTakesTheWindowDownAndComesBackWithIt() {
    // Both directions are tried within one box: minimising the box must take the window along, and
    // restoring the window must bring the box back. The waits run the event loop, since window
    // states may change some time after the call.
    WindowUnderTest w;
    QVERIFY(w.show());
    MessageAnswerer pupil;
    bool windowWentDown = false;
    bool boxCameBack = false;
    pupil.whileUp = [&](QMessageBox& box) {
        box.setWindowState(Qt::WindowMinimized); // as the desktop's minimise button does
        windowWentDown = QTest::qWaitFor([&] { return w.fm.isMinimized(); }, 2000);
        w.fm.setWindowState(Qt::WindowMaximized); // back from the taskbar
        boxCameBack = QTest::qWaitFor([&] { return !box.isMinimized() && box.isVisible(); }, 2000);
    };
    w.fm.ShowMessage("Un message");
    QVERIFY(windowWentDown);
    QVERIFY(boxCameBack);
    // The restored box must be the same one, not a second message.
    QCOMPARE(pupil.texts.size(), 1);
}

// A desktop may give the keyboard to the window clicked behind the box (KWin
// on Wayland does), where it reaches nothing.
void MessageBoxTest::theWindowActivatedBehindTheBoxHandsTheKeyboardBack() {
    WindowUnderTest w;
    QVERIFY(w.show());
    MessageAnswerer pupil;
    bool windowActive = false;
    bool boxActiveAgain = false;
    pupil.whileUp = [&](QMessageBox& box) {
        // The box must have the keyboard first, or its own first activation could be mistaken for
        // the window handing the focus back. If it never becomes active, the early return leaves
        // windowActive false and the test fails below.
        if (!QTest::qWaitFor([&] { return box.isActiveWindow(); }, 2000))
            return;
        // As the desktop tells it, past the window's refusal of the focus.
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
            w.fm.windowHandle(), Qt::MouseFocusReason);
        // The window may hold the focus only briefly. Synchronous delivery handles the activation
        // within the call, and qWaitFor tests its condition before it runs further events, so the
        // moment is not missed.
        windowActive = QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == w.fm.windowHandle(); }, 2000);
        boxActiveAgain = QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == box.windowHandle(); }, 2000);
    };
    w.fm.ShowMessage("Un message");
    QVERIFY2(windowActive, "the window was never made active behind the box");
    QVERIFY(boxActiveAgain);
}

void MessageBoxTest::theBoxIsCentredOnTheScreen() {
    WindowUnderTest w;
    QVERIFY(w.show());
    MessageAnswerer pupil;
    QRect frame;
    QRect screen;
    pupil.whileUp = [&](QMessageBox& box) {
        // The frame is measured, not the inner area, so a title bar counts towards the centring.
        frame = box.frameGeometry();
        screen = box.screen()->geometry();
    };
    w.fm.ShowMessage("Non. Voici la réponse : les coordonnées de A sont (4;-1).");
    // A default QRect is invalid, so this fails if whileUp never ran, before the centres are
    // compared.
    QVERIFY(frame.isValid());
    // Two pixels allow one of rounding on each axis. On a screen 1600 wide the centre is column
    // 799; a frame 301 wide placed at 650 ends at 950 and has its centre at 800.
    QVERIFY2((frame.center() - screen.center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())));
}

void MessageBoxTest::longTextsWrapAtHalfTheScreenWidth() {
    WindowUnderTest w;
    QVERIFY(w.show());
    MessageAnswerer pupil;
    int labelWidth = 0;
    int lines = 0;
    int halfScreen = 0;
    pupil.whileUp = [&](QMessageBox& box) {
        QLabel* label = textLabel(box);
        labelWidth = label->width();
        lines = label->height() / lineHeight(*label);
        halfScreen = box.screen()->geometry().width() / 2;
    };
    QString text;
    // Forty numbered words make 229 characters after trimming, with a space between them at which
    // the label can break.
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("mot%1 ").arg(i);
    w.fm.ShowMessage(text.trimmed().toStdString());
    // The lower bound matters as much as the upper one: on a screen 1600 wide the label must be
    // between 741 and 800 pixels, so wrapping much earlier fails as well.
    QVERIFY2(labelWidth <= halfScreen && labelWidth > halfScreen - 60,
             qPrintable(QString::number(labelWidth)));
    QVERIFY(lines >= 3);
}

void MessageBoxTest::textsUpToHalfTheScreenStayOnOneLine() {
    // The screen here is 1600 pixels wide: Qt alone would wrap past 500.
    WindowUnderTest w;
    QVERIFY(w.show());
    MessageAnswerer pupil;
    QSize label;
    int line = 0;
    QString text;
    pupil.whileUp = [&](QMessageBox& box) {
        label = textLabel(box)->size();
        line = lineHeight(*textLabel(box));
    };
    // The text is measured in the font the box is expected to use, the one
    // theBoxUsesTheDesktopFontNotTheWindowFont checks; in another font the widths would not match.
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    // Adds words until the text is at least 520 pixels wide, just past the width at which Qt alone
    // would wrap.
    for (int i = 0; metrics.horizontalAdvance(text) < 520; ++i)
        text += QStringLiteral("mot%1 ").arg(i);
    // The text must also fit in half the screen with 40 pixels to spare. At 1600 the limit is 760
    // and the test runs; at 1100 it is 510, below the 520 already reached, and the test is
    // skipped.
    if (metrics.horizontalAdvance(text) >
        QApplication::primaryScreen()->geometry().width() / 2 - 40)
        QSKIP("needs a screen of more than 1200 pixels (the test's own is 1600)");
    w.fm.ShowMessage(text.toStdString());
    // Anything under two lines counts as one, which leaves room for margins around the text.
    QVERIFY2(label.height() < 2 * line, qPrintable(QString::number(label.height())));
}

void MessageBoxTest::theBoxUsesTheDesktopFontNotTheWindowFont() {
    WindowUnderTest w;
    QVERIFY(w.show());
    MessageAnswerer pupil;
    QFont font;
    pupil.whileUp = [&](QMessageBox& box) { font = textLabel(box)->font(); };
    w.fm.ShowMessage("Un message");
    QVERIFY(font.family() != QStringLiteral("Comic Sans MS"));
    // Beyond not being the window's family, the font must equal the one the application holds for
    // QMessageBox, in size and weight too.
    QCOMPARE(font, QApplication::font("QMessageBox"));
}

void MessageBoxTest::theMainWindowTakesNoInputWhileTheBoxIsUp() {
    WindowUnderTest w;
    // The series gives the click on "demarre" something to start; without it the test could not
    // tell a blocked click from one with nothing to do.
    w.generateur.addSeries(seriesStartingWith({placing(1, 1)}));
    QVERIFY(w.show());
    MessageAnswerer pupil;
    pupil.whileUp = [&](QMessageBox&) {
        click(w.fm, Controle::demarre);
        click(w.fm, Controle::Button3);
    };
    w.fm.ShowMessage("Un message");
    QVERIFY2(w.fm.control(Controle::demarre)->isVisible(), "no series started");
    QVERIFY2(w.fm.isVisible(), "not closed");
    // A started series would have moved numero() to 1, so 0 shows that the click did not get
    // through to the game.
    QCOMPARE(w.fm.jeu().numero(), 0);
}

// The instruction is hidden at first, so it has no earlier paint to count. Showing it only asks
// for a paint, which the event loop carries out later; the loop that ShowMessage runs has to do it
// while the box is still open.
void MessageBoxTest::whatTheHandlerChangedIsPaintedWhileTheBoxIsUp() {
    WindowUnderTest w;
    QVERIFY(w.show());
    PaintCounter painted(w.fm.control(Controle::consigne));
    w.fm.setCaption(Controle::consigne, "Texte changé");
    w.fm.setVisible(Controle::consigne, true);
    MessageAnswerer pupil;
    bool paintedWhileUp = false;
    pupil.whileUp = [&](QMessageBox&) {
        paintedWhileUp = QTest::qWaitFor([&] { return painted.paints > 0; }, 5000);
    };
    w.fm.ShowMessage("Un message");
    QVERIFY(paintedWhileUp);
}

void MessageBoxTest::theBoxIsTitledWithTheProgramFileName() {
    WindowUnderTest w;
    QVERIFY(w.show());
    MessageAnswerer pupil;
    QString title;
    pupil.whileUp = [&](QMessageBox& box) { title = box.windowTitle(); };
    w.fm.ShowMessage("Un message");
    // The title comes from the file name of the running program, here the test program, so giving
    // that program another name changes the expected text. The window's own title must stay apart
    // from it.
    QCOMPARE(title, QStringLiteral("planibus_window_tests"));
    QCOMPARE(w.fm.windowTitle(), QStringLiteral("PLANIBUS"));
}

// The rows pin down the steps: drop the folder, cut at the first full stop, keep the first
// character and put the rest in lower case. "/opt/Plani.Bus.exe" gives "Plani.Bus.exe" and then
// "Plani". For ".Cache" the cut would leave nothing, so the whole name is kept and becomes
// ".cache". "ÉCOLE" shows that the lower case must reach beyond plain ASCII.
void MessageBoxTest::titleFromFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("installed") << "/usr/bin/planibus"
                               << "planibus";
    QTest::newRow("capitals and extension") << "C:/Jeux/PLANIBUS.EXE"
                                            << "Planibus";
    QTest::newRow("cut at the first full stop") << "/opt/Plani.Bus.exe"
                                                << "Plani";
    QTest::newRow("the first letter keeps its case") << "/x/planiBUS"
                                                     << "planibus";
    QTest::newRow("accented") << "/x/ÉCOLE.bin"
                              << "École";
    QTest::newRow("no folder") << "MonJeu"
                               << "Monjeu";
    QTest::newRow("a leading full stop keeps the name") << "/x/.Cache"
                                                        << ".cache";
}

void MessageBoxTest::titleFromFile() {
    QFETCH(QString, file);
    QFETCH(QString, title);
    QCOMPARE(window::titleFromFile(file), title);
}

// Copies the running test program under another name and starts the copy, so the title is worked
// out from a real file name by a real process and not from a string handed to titleFromFile.
void MessageBoxTest::aRenamedCopyShowsItsOwnName() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString copy = folder.filePath(QStringLiteral("PLANIBUS.EXE"));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is passed on unchanged; only the platform is replaced, so that
    // the copy needs no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(environment);
    // The suite's name leads the copy to runMessageBoxTest, where --print-title makes it print its
    // title and leave.
    run.start(copy, {planibus::test::runningSuite(), QStringLiteral("--print-title")});
    QVERIFY(run.waitForFinished(20000));
    // The output is compared whole, so the copy must print nothing but the title, not even a line
    // end.
    QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()), QStringLiteral("Planibus"));
}

// This suite has its own main so that the copy started by aRenamedCopyShowsItsOwnName can answer
// and return before any test runs; otherwise it would run the suite itself and start further
// copies. The QApplication comes first because the arguments are read through it.
static int runMessageBoxTest(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (QCoreApplication::arguments().contains(QStringLiteral("--print-title"))) {
        QTextStream(stdout) << window::applicationTitle();
        return 0;
    }
    MessageBoxTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
PLANIBUS_TEST_OWN_MAIN(runMessageBoxTest);

#include "tst_message_box.moc"
