// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A caption a label keeps drawn shows the very pixels the label draws anew,
// whether it sizes itself to its caption or wraps it in a fixed box, and
// after its colours or its font change. Run at the screen's usual scale and
// at twice it.
#include "exercise/textes.h"
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"
#include "window/controls/caption_label.h"
#include "window/fonts.h"

#include <QTest>
#include <QWidget>
#include <memory>

using namespace planibus;
using namespace planibus::window;

namespace {

// A label as the window makes one that fills its box, in the large look.
std::unique_ptr<CaptionLabel> makeLabel(Sizing sizing, QWidget& parent) {
    auto label = std::make_unique<CaptionLabel>(sizing, &parent);
    label->setFont(fontFor(Look::Large));
    label->setGeometry(40, 88, 407, 105);
    label->setAutoFillBackground(true);
    return label;
}

// The label showing `caption`, as it paints itself.
QImage shown(CaptionLabel& label, const QString& caption) {
    label.setCaption(caption);
    label.show();
    return label.grab().toImage();
}

} // namespace

class CaptionLabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keptCaptionsShowWhatTheLabelDraws_data();
    void keptCaptionsShowWhatTheLabelDraws();
    void keptCaptionsFollowTheLabelsColoursAndFont_data();
    void keptCaptionsFollowTheLabelsColoursAndFont();
    void otherCaptionsAreDrawnAsUsual();

private:
    QWidget parent_;
};

void CaptionLabelTest::initTestCase() {
    test::quietenPlatformNoise();
    installFontFallback();
    parent_.resize(600, 300);
    parent_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent_));
    qInfo("screen scale: %g", parent_.devicePixelRatio());
}

void CaptionLabelTest::keptCaptionsShowWhatTheLabelDraws_data() {
    QTest::addColumn<int>("sizing");
    QTest::addColumn<QString>("caption");
    const auto fits = int(Sizing::FitsText);
    QTest::newRow("instruction to place") << fits << QString::fromUtf8(textes::consignePlacer);
    QTest::newRow("instruction to read") << fits << QString::fromUtf8(textes::consigneLire);
    QTest::newRow("instruction to go on") << fits << QString::fromUtf8(textes::consigneCorrection);
    QTest::newRow("wrapped in a fixed box")
        << int(Sizing::FixedBox) << QString::fromUtf8(textes::consignePlacer).repeated(3);
}

void CaptionLabelTest::keptCaptionsShowWhatTheLabelDraws() {
    QFETCH(int, sizing);
    QFETCH(QString, caption);
    const auto kept = makeLabel(Sizing(sizing), parent_);
    kept->keepDrawn({caption});
    const auto drawn = makeLabel(Sizing(sizing), parent_);
    const QImage expected = shown(*drawn, caption);
    QCOMPARE(shown(*kept, caption), expected);
    // Shown again, after another caption.
    shown(*kept, QStringLiteral("(-3;5)"));
    QCOMPARE(shown(*kept, caption), expected);
}

void CaptionLabelTest::keptCaptionsFollowTheLabelsColoursAndFont_data() {
    QTest::addColumn<bool>("red");
    QTest::addColumn<int>("look");
    QTest::newRow("text in red") << true << int(Look::Large);
    QTest::newRow("bold font") << false << int(Look::LargeBold);
}

void CaptionLabelTest::keptCaptionsFollowTheLabelsColoursAndFont() {
    QFETCH(bool, red);
    QFETCH(int, look);
    const QString caption = QString::fromUtf8(textes::consignePlacer);
    const auto kept = makeLabel(Sizing::FitsText, parent_);
    kept->keepDrawn({caption});
    const auto drawn = makeLabel(Sizing::FitsText, parent_);
    for (CaptionLabel* label : {kept.get(), drawn.get()}) {
        label->setFont(fontFor(Look(look)));
        if (red) {
            QPalette colours = label->palette();
            colours.setColor(QPalette::WindowText, Qt::red);
            label->setPalette(colours);
        }
    }
    QCOMPARE(shown(*kept, caption), shown(*drawn, caption));
}

void CaptionLabelTest::otherCaptionsAreDrawnAsUsual() {
    const QString other = QStringLiteral("(-3;5)");
    const auto kept = makeLabel(Sizing::FitsText, parent_);
    kept->keepDrawn({QString::fromUtf8(textes::consignePlacer)});
    const auto drawn = makeLabel(Sizing::FitsText, parent_);
    QCOMPARE(shown(*kept, other), shown(*drawn, other));
}

PLANIBUS_TEST_MAIN(CaptionLabelTest);
#include "tst_caption_label.moc"
