// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as it first appears: every control's kind, place, size, text,
// hint, font and visibility, and the window's own properties.
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace planibus;
using namespace planibus::test;

namespace {

// The name the controls ask for, not the face that gets drawn: QFont::family() returns the
// requested family, so comparisons with it hold even where another face stands in.
const QString family = QStringLiteral("Comic Sans MS");

// Tries each kind of text-bearing widget in turn. A plain widget such as "repere" falls through to
// a null string, which QString counts as equal to the "" in its row.
QString textOf(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    return {};
}

// The size expected of a label that fits itself to a single line of text, measured separately from
// the label. An empty text is measured as one space, so an empty label is still expected to be a
// space wide and a full line high.
QSize oneLine(const QString& text, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text),
            metrics.height()};
}

// Looks among the direct children of the content alone, so a widget nested inside a control cannot
// be taken for one. The result is null when no child has that name.
QWidget* byName(const Tfm& fm, const QString& name) {
    return fm.content()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

} // namespace

// Holds no state of its own: each test, and each row of a data-driven one, builds a new
// WindowUnderTest, so captions or visibility changed by one cannot reach the next.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietenPlatformNoise(); }
    void everyControlAtStart_data();
    void everyControlAtStart();
    void theWindowItself();
    void controlsAreStackedInStoredOrderWithButtonsOnTop();
    void labelsFillWithTheWindowColourExceptTheLetters();
    void selfSizingLabelsTakeTheSizeOfANewCaption_data();
    void selfSizingLabelsTakeTheSizeOfANewCaption();
    void theWelcomeTextKeepsItsBoxAndWraps();
    void theContentCoversTheVisibleControls();
    void resizingTheWindowNeitherMovesNorScalesAControl();
    void creationSeedsTheDrawOnce();
};

// Each row's name is also the object name of the control to look up, because everyControlAtStart
// passes the current data tag to byName. A row must therefore be renamed together with its
// control.
void LayoutTest::everyControlAtStart_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("rect"); // a negative size: sized to its text
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("bold");

    const QString welcome = QStringLiteral(
        "Bienvenue dans Planibus. Vous allez devoir placer des points dans un repère ou lire "
        "des coordonnées. Chaque bonne réponse rapporte 1 point. Il y a dix questions en tout. "
        "Cliquez sur Nouvelle série.");
    const QString typing =
        QStringLiteral("Ecrivez les coordonnées de A en respectant les conventions d'écriture");
    // These are class names for QObject::inherits(), which also accepts derived classes: a row
    // naming QWidget or QAbstractButton is met by any subclass of it.
    const QString image = QStringLiteral("QWidget");
    const QString label = QStringLiteral("QLabel");
    const QString speed = QStringLiteral("QAbstractButton");
    const QString push = QStringLiteral("QPushButton");

    // The order of the streamed values must match the order of the addColumn calls above, since
    // QTest pairs them by position and type.
    const auto row = [](const char* name, const QString& kind, QRect rect, const QString& text,
                        const QString& hint, bool visible, int px, bool bold) {
        QTest::newRow(name) << kind << rect << text << hint << visible << px << bold;
    };
    // clang-format off
    row("repere", image, {465, 73, 500, 500}, "", "", true, 13, false);
    row("pt", image, {706, 310, 17, 17}, "", "", true, 13, false);
    row("haut", speed, {376, 336, 25, 25}, "", QStringLiteral("Cliquez ici pour déplacer A vers le haut"), false, 13, false);
    row("gauche", speed, {344, 368, 25, 25}, "", QStringLiteral("Cliquez ici pour déplacer A vers la gauche"), false, 13, false);
    row("bas", speed, {376, 400, 25, 25}, "", QStringLiteral("Cliquez ici pour déplacer A vers le bas"), false, 13, false);
    row("droite", speed, {408, 368, 25, 25}, "", QStringLiteral("vers la droite"), false, 13, false);
    row("nom", label, {731, 320, -1, -1}, QStringLiteral("A"), "", true, 16, true);
    row("accueil", label, {40, 88, 407, 105}, welcome, "", true, 16, false);
    row("consigne", label, {48, 296, -1, -1}, QStringLiteral("Déplacer le point A pour que ses coordonnées soient :"), "", false, 16, false);
    row("symv", speed, {344, 336, 25, 25}, "", QStringLiteral("Cliquez ici pour déplacer A par une symétrie par rapport à l'axe des abscisses"), false, 13, false);
    row("symh", speed, {408, 336, 25, 25}, "", QStringLiteral("Cliquez ici pour déplacer A par une symétrie par rapport à l'axe des ordonnées"), false, 13, false);
    row("coord", label, {192, 336, -1, -1}, "", typing, true, 16, false);
    row("corr", image, {539, 39, 20, 19}, "", "", false, 13, false);
    row("corr2", label, {566, 32, -1, -1}, QStringLiteral("A"), "", false, 16, false);
    row("valid1", push, {376, 368, 25, 25}, QStringLiteral("OK"), "", false, 13, false);
    row("demarre", push, {48, 240, 129, 33}, QStringLiteral("Nouvelle série"), "", true, 16, false);
    row("rep", QStringLiteral("QLineEdit"), {168, 328, 97, 31}, "", typing, false, 16, false);
    row("valid2", push, {288, 336, 25, 25}, QStringLiteral("OK"), QStringLiteral("Cliquez ici pour valider votre réponse"), false, 13, false);
    row("Button3", push, {304, 240, 113, 33}, QStringLiteral("Quitter"), "", true, 16, false);
    // clang-format on
}

void LayoutTest::everyControlAtStart() {
    QFETCH(QString, kind);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QFETCH(bool, visible);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);
    WindowUnderTest w;
    // The window has to be up before visibility is read: isVisible() is false for any child of a
    // window that is not shown, whatever the child's own setting.
    QVERIFY(w.show());
    QWidget* c = byName(w.fm, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(c != nullptr);

    QVERIFY2(c->inherits(kind.toLatin1()), c->metaObject()->className());
    QCOMPARE(c->pos(), rect.topLeft());
    QCOMPARE(textOf(c), text);
    QCOMPARE(c->toolTip(), hint);
    // Read before the show() below, which would make each hidden control count as visible.
    QCOMPARE(c->isVisible(), visible);
    // The size it shows at: a hidden label takes its size once shown.
    c->show();
    // For example "coord" has the rectangle {192, 336, -1, -1} and an empty text, so its expected
    // size is one space by one line at 16 pixels; "repere" is held to its stored 500 by 500.
    const QSize size = rect.width() < 0 ? oneLine(text, fontPixels, bold) : rect.size();
    QCOMPARE(c->size(), size);
    QCOMPARE(c->font().family(), family);
    QCOMPARE(c->font().pixelSize(), fontPixels);
    QCOMPARE(c->font().bold(), bold);
}

void LayoutTest::theWindowItself() {
    WindowUnderTest w;
    QVERIFY(w.show());
    const Tfm& fm = w.fm;
    QCOMPARE(fm.objectName(), QStringLiteral("fm"));
    QCOMPARE(fm.windowTitle(), QStringLiteral("PLANIBUS"));
    QCOMPARE(fm.font().family(), family);
    QCOMPARE(fm.font().pixelSize(), 13);
    QVERIFY(!fm.font().bold());
    // Where Comic Sans MS is missing, the comic face stands in for it.
    const QString shown = QFontInfo(fm.font()).family();
    QVERIFY2(shown == family || shown == QStringLiteral("Comic Neue"), qPrintable(shown));
    // The window and its content carry separate palettes, so both are held to the button colour; a
    // difference would show as a patch of another shade.
    QCOMPARE(fm.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    QCOMPARE(fm.content()->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Button));
    QVERIFY(!fm.windowIcon().isNull());
    // An icon made from a file name is not null even when the file cannot be loaded, so a pixmap
    // is asked for as well to prove that there is a picture.
    QVERIFY(!fm.windowIcon().pixmap(32, 32).isNull());
    QVERIFY2(fm.minimumSize() != fm.maximumSize(), "the frame is sizeable");
    QVERIFY(fm.windowFlags().testFlag(Qt::Window));
}

// Qt keeps sibling widgets in children() in stacking order, the last on top, so the order of this
// list decides which control covers another and which one gets a click where two overlap.
void LayoutTest::controlsAreStackedInStoredOrderWithButtonsOnTop() {
    WindowUnderTest w;
    QStringList stack; // bottom first
    for (const QObject* child : w.fm.content()->children()) {
        if (child->isWidgetType())
            stack << child->objectName();
    }
    // The order matters where places overlap: "pt" and "nom" lie inside the rectangle of "repere"
    // and must come after it, and "rep" at {168, 328, 97, 31} covers the place of "coord" at (192,
    // 336).
    const QStringList expected{"repere",  "pt",       "haut", "gauche", "bas",    "droite", "nom",
                               "accueil", "consigne", "symv", "symh",   "coord",  "corr",   "corr2",
                               "valid1",  "demarre",  "rep",  "valid2", "Button3"};
    QCOMPARE(stack, expected);
}

// A filled label hides what lies under it. The letter "nom" stands over the grid, so a fill there
// would blot out a piece of the grid around it.
void LayoutTest::labelsFillWithTheWindowColourExceptTheLetters() {
    WindowUnderTest w;
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    for (const char* name : {"accueil", "consigne", "coord"}) {
        const QWidget* label = byName(w.fm, QString::fromLatin1(name));
        QVERIFY2(label->autoFillBackground(), name);
        QCOMPARE(label->palette().color(QPalette::Window), buttonFace);
    }
    for (const char* name : {"nom", "corr2"})
        QVERIFY2(!byName(w.fm, QString::fromLatin1(name))->autoFillBackground(), name);
    QCOMPARE(byName(w.fm, QStringLiteral("corr2"))->palette().color(QPalette::WindowText),
             QColor(255, 0, 0));
    QCOMPARE(byName(w.fm, QStringLiteral("nom"))->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::WindowText));
}

// The empty caption is a case of its own: the label must shrink back to the width of one space and
// keep its line height, as oneLine works it out.
void LayoutTest::selfSizingLabelsTakeTheSizeOfANewCaption_data() {
    QTest::addColumn<int>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("fontPixels");
    QTest::newRow("target coordinates") << int(Controle::coord) << QStringLiteral("(-9;-9)") << 16;
    QTest::newRow("back to empty") << int(Controle::coord) << QString() << 16;
    QTest::newRow("instruction") << int(Controle::consigne)
                                 << QStringLiteral("Cliquez à nouveau sur OK pour continuer.")
                                 << 16;
}

// Checks that a new caption changes a label's size in both directions while its top left corner
// stays where it was.
void LayoutTest::selfSizingLabelsTakeTheSizeOfANewCaption() {
    QFETCH(int, label);
    QFETCH(QString, caption);
    QFETCH(int, fontPixels);
    WindowUnderTest w;
    const auto c = Controle(label);
    const QPoint place(w.fm.Left(c), w.fm.Top(c));
    // A longer text goes in first so that the next caption has to shrink the label; one that could
    // grow but not shrink would pass without this step.
    w.fm.setCaption(c, "quelque chose de plus long");
    w.fm.setCaption(c, caption.toStdString());
    w.fm.setVisible(c, true); // the instruction is hidden at start
    QCOMPARE(textOf(w.fm.control(c)), caption);
    QCOMPARE(w.fm.control(c)->size(), oneLine(caption, fontPixels, false));
    QCOMPARE(QPoint(w.fm.Left(c), w.fm.Top(c)), place);
}

// Unlike the self-sizing labels, this one has a fixed box, and its text must adapt to the box.
void LayoutTest::theWelcomeTextKeepsItsBoxAndWraps() {
    WindowUnderTest w;
    auto* accueil = static_cast<QLabel*>(w.fm.control(Controle::accueil));
    QVERIFY(accueil->wordWrap());
    QCOMPARE(accueil->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // The 400 letters form one word with no place to break, far wider than the 407 pixels of the
    // box, so a label that followed its text would grow here.
    w.fm.setCaption(Controle::accueil, std::string(400, 'x') + " fin");
    QCOMPARE(accueil->geometry(), QRect(40, 88, 407, 105));
}

void LayoutTest::theContentCoversTheVisibleControls() {
    WindowUnderTest w;
    QVERIFY(w.show());
    // The extent is the furthest right and bottom edge of the visible controls, measured from the
    // content's origin: the grid gives 465 + 500 = 965 and 73 + 500 = 573.
    QCOMPARE(w.fm.visibleExtent(), QSize(965, 573));
    QCOMPARE(w.fm.content()->minimumSize(), QSize(965, 573));
    w.fm.setVisible(Controle::repere, false);
    // The point's letter now reaches furthest right, the empty target label lowest.
    const QWidget* nom = w.fm.control(Controle::nom);
    const QWidget* coord = w.fm.control(Controle::coord);
    // Hidden controls must not count: "bas" would reach down to 400 + 25 = 425, yet the lowest
    // edge expected is that of "coord", which starts at 336.
    QCOMPARE(w.fm.visibleExtent(), QSize(731 + nom->width(), 336 + coord->height()));
}

// The rectangles are relative to the content, so they change only if a control itself moves or is
// resized, not when the window does.
void LayoutTest::resizingTheWindowNeitherMovesNorScalesAControl() {
    WindowUnderTest w;
    QVERIFY(w.show());
    QList<QRect> before;
    for (const QObject* child : w.fm.content()->children())
        before << static_cast<const QWidget*>(child)->geometry();
    // The sizes lie on both sides of the 965 by 573 extent, so the controls are tried with too
    // little room and with room to spare.
    for (QSize size : {QSize(300, 200), QSize(1400, 900), QSize(680, 441)}) {
        w.fm.resize(size);
        // Lets the event loop run, so that work the resize has left in the queue is done before
        // the rectangles are read again.
        QTest::qWait(1);
        QList<QRect> after;
        for (const QObject* child : w.fm.content()->children())
            after << static_cast<const QWidget*>(child)->geometry();
        QCOMPARE(after, before);
    }
}

// The count is read before the window is shown, which ties the one seeding to construction, and
// again once a series is running. The check on numero() proves that the click did start a series,
// without which the last comparison would say little.
void LayoutTest::creationSeedsTheDrawOnce() {
    WindowUnderTest w;
    QCOMPARE(w.generateur.seedings, 1);
    w.generateur.addSeries(seriesStartingWith({placing(0, 0)}));
    QVERIFY(w.show());
    QVERIFY(click(w.fm, Controle::demarre));
    QCOMPARE(w.fm.jeu().numero(), 1);
    QCOMPARE(w.generateur.seedings, 1); // neither showing nor a series seeds again
}

PLANIBUS_TEST_MAIN(LayoutTest);
#include "tst_layout.moc"
