// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever face stands in for the window's font, every text stays within its
// place in the layout: each instruction ends before the grid, the target
// coordinates before the keypad, the letters within their boxes, the welcome
// text within its box, and each button's text within the button. Run once
// with the usual fonts and once on a font set with no comic face
// (PLANIBUS_EXPECTED_FACE then names the face that must be in use).
#include "exercise/textes.h"
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"
#include "window/layout.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

using namespace planibus;
using namespace planibus::test;

namespace {

QRect storedRect(Controle c) {
    return window::storedRow(c).rect;
}

} // namespace

class LabelsFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void selfSizingLabelsEndBeforeTheirNeighbour_data();
    void selfSizingLabelsEndBeforeTheirNeighbour();
    void theWelcomeTextFitsItsBox();
    void buttonTextsFitTheirButtons_data();
    void buttonTextsFitTheirButtons();
};

void LabelsFitTest::initTestCase() {
    quietenPlatformNoise();
    WindowUnderTest w;
    const QString face = QFontInfo(w.fm.control(Controle::consigne)->font()).family();
    qInfo("face in use: %s", qPrintable(face));
    const QString expected = qEnvironmentVariable("PLANIBUS_EXPECTED_FACE");
    if (!expected.isEmpty())
        QCOMPARE(face, expected);
}

void LabelsFitTest::selfSizingLabelsEndBeforeTheirNeighbour_data() {
    QTest::addColumn<int>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("limit"); // the first pixel column the label may not reach
    const int grid = storedRect(Controle::repere).left();
    const int keypad = storedRect(Controle::symv).left();
    const auto row = [](const char* tag, Controle c, const QString& caption, int limit) {
        QTest::newRow(tag) << int(c) << caption << limit;
    };
    row("placing instruction", Controle::consigne, QString::fromUtf8(textes::consignePlacer), grid);
    row("reading instruction", Controle::consigne, QString::fromUtf8(textes::consigneLire), grid);
    row("correction instruction", Controle::consigne, QString::fromUtf8(textes::consigneCorrection),
        grid);
    row("widest target", Controle::coord, QStringLiteral("(-9;-9)"), keypad);
    const QRect letter = storedRect(Controle::nom);
    row("letter", Controle::nom, QStringLiteral("A"), letter.left() + letter.width());
    const QRect red = storedRect(Controle::corr2);
    row("red letter", Controle::corr2, QStringLiteral("A"), red.left() + red.width());
}

void LabelsFitTest::selfSizingLabelsEndBeforeTheirNeighbour() {
    QFETCH(int, label);
    QFETCH(QString, caption);
    QFETCH(int, limit);
    WindowUnderTest w;
    const auto c = Controle(label);
    w.fm.setCaption(c, caption.toStdString());
    w.fm.setVisible(c, true); // as shown: a hidden label takes its size once shown
    const QRect placed = w.fm.control(c)->geometry();
    QVERIFY2(placed.left() + placed.width() <= limit,
             qPrintable(QStringLiteral("%1 px wide from %2, beyond %3")
                            .arg(placed.width())
                            .arg(placed.left())
                            .arg(limit)));
    QVERIFY(placed.height() <= storedRect(c).height());
}

void LabelsFitTest::theWelcomeTextFitsItsBox() {
    WindowUnderTest w;
    const auto* accueil = static_cast<const QLabel*>(w.fm.control(Controle::accueil));
    const QRect box = storedRect(Controle::accueil);
    const QRect needed = QFontMetrics(accueil->font())
                             .boundingRect(QRect(0, 0, box.width(), 10 * box.height()),
                                           Qt::TextWordWrap, accueil->text());
    QVERIFY2(
        needed.height() <= box.height(),
        qPrintable(QStringLiteral("needs %1 px of %2").arg(needed.height()).arg(box.height())));
}

void LabelsFitTest::buttonTextsFitTheirButtons_data() {
    QTest::addColumn<int>("button");
    for (Controle c : {Controle::demarre, Controle::Button3, Controle::valid1, Controle::valid2})
        QTest::newRow(nomDe(c)) << int(c);
}

void LabelsFitTest::buttonTextsFitTheirButtons() {
    QFETCH(int, button);
    WindowUnderTest w;
    const auto* b = static_cast<const QAbstractButton*>(w.fm.control(Controle(button)));
    const QFontMetrics metrics(b->font());
    QVERIFY(metrics.horizontalAdvance(b->text()) <= b->width());
    QVERIFY(metrics.height() <= b->height());
}

PLANIBUS_TEST_MAIN(LabelsFitTest);
#include "tst_labels_fit.moc"
