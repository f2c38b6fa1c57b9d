// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application icon as the build writes it for the icon theme: every size
// a sharp whole-number enlargement of the 32 x 32 drawing, and the SVG the
// same pixels as squares.
#include "pictures/catalogue.h"
#include "pictures/qt/qt_pictures.h"
#include "tests/runner/test_runner.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

using namespace planibus::pictures;

namespace {

QString iconFile(const QString& folder, const QString& extension) {
    return QStringLiteral(PLANIBUS_ICON_FOLDER "/%1/apps/" PLANIBUS_ICON_NAME ".%2")
        .arg(folder, extension);
}

QImage drawing() {
    return toImage(applicationIcon()).convertToFormat(QImage::Format_ARGB32);
}

// The first pixel of `file` that is not the drawing enlarged `factor` times
// from `margin`, clear all around; empty when there is none.
QString firstWrongPixel(const QImage& file, int factor, int margin) {
    const QImage icon = drawing();
    for (int row = 0; row < file.height(); ++row) {
        for (int column = 0; column < file.width(); ++column) {
            const int c = column - margin;
            const int r = row - margin;
            const bool inside =
                c >= 0 && r >= 0 && c < icon.width() * factor && r < icon.height() * factor;
            const QRgb expected = inside ? icon.pixel(c / factor, r / factor) : qRgba(0, 0, 0, 0);
            const QRgb found = file.pixel(column, row);
            if (found != expected && (qAlpha(found) != 0 || qAlpha(expected) != 0))
                return QStringLiteral("pixel %1, %2 is %3, not %4")
                    .arg(column)
                    .arg(row)
                    .arg(found, 8, 16)
                    .arg(expected, 8, 16);
        }
    }
    return {};
}

} // namespace

class TestIconFiles : public QObject {
    Q_OBJECT

private slots:
    void eachThemeSizeIsTheDrawingEnlarged_data();
    void eachThemeSizeIsTheDrawingEnlarged();
    void theSvgDrawsEveryPixelAsASquare();
};

void TestIconFiles::eachThemeSizeIsTheDrawingEnlarged_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("margin");
    QTest::newRow("32: as drawn") << 32 << 1 << 0;
    // 1.5 times would make some pixels wider than others: centred instead.
    QTest::newRow("48: as drawn, centred") << 48 << 1 << 8;
    QTest::newRow("64: twice") << 64 << 2 << 0;
    QTest::newRow("128: four times") << 128 << 4 << 0;
    QTest::newRow("256: eight times") << 256 << 8 << 0;
}

void TestIconFiles::eachThemeSizeIsTheDrawingEnlarged() {
    QFETCH(int, size);
    QFETCH(int, factor);
    QFETCH(int, margin);
    const QString path = iconFile(QStringLiteral("%1x%1").arg(size), QStringLiteral("png"));
    const QImage file = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!file.isNull(), qPrintable(path));
    QCOMPARE(file.size(), QSize(size, size));
    const QString wrong = firstWrongPixel(file, factor, margin);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestIconFiles::theSvgDrawsEveryPixelAsASquare() {
    QFile file(iconFile(QStringLiteral("scalable"), QStringLiteral("svg")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString svg = QString::fromUtf8(file.readAll());
    QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 32 32\"")));
    // Paint the rectangles back into a picture, counting how often each
    // pixel is covered.
    QImage painted(32, 32, QImage::Format_ARGB32);
    painted.fill(Qt::transparent);
    QList<int> covered(qsizetype{32} * 32, 0);
    const QRegularExpression rect(QStringLiteral(
        R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)" fill="(#[0-9a-f]{6})"/>)re"));
    for (const QRegularExpressionMatch& m : rect.globalMatch(svg)) {
        const QRect r(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                      m.captured(4).toInt());
        QVERIFY2(QRect(0, 0, 32, 32).contains(r), qPrintable(m.captured(0)));
        for (int row = r.top(); row <= r.bottom(); ++row) {
            for (int column = r.left(); column <= r.right(); ++column) {
                painted.setPixel(column, row, QColor(m.captured(5)).rgb());
                ++covered[row * 32 + column];
            }
        }
    }
    QVERIFY2(std::all_of(covered.cbegin(), covered.cend(), [](int n) { return n == 1; }),
             "every pixel is drawn exactly once");
    QCOMPARE(painted, drawing());
}

PLANIBUS_TEST_GUILESS_MAIN(TestIconFiles);
#include "tst_icon_files.moc"
