// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Until its first screen is painted, the window loads only the faces that
// screen shows: the large look, regular and bold. The hidden edit box and
// OK buttons, the scroll area and the application's own font load none.
// Qt tells each font it looks up on its font-matching log; its own process,
// so no earlier test has loaded a font already.
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"
#include "window/control_factory.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace planibus;
using namespace planibus::test;

namespace {

QStringList fontLookups;
QtMessageHandler previousHandler = nullptr;

void recordFontLookups(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (context.category != nullptr && qstrcmp(context.category, "qt.text.font.match") == 0) {
        fontLookups << text;
        return;
    }
    previousHandler(type, context, text);
}

// The pixel sizes of the fonts looked up, as Qt logs each request.
QSet<int> lookedUpPixelSizes() {
    static const QRegularExpression pixelSize(QStringLiteral("pixelSize: (\\d+)"));
    QSet<int> sizes;
    for (const QString& lookup : fontLookups) {
        for (const QRegularExpressionMatch& match : pixelSize.globalMatch(lookup))
            sizes << match.captured(1).toInt();
    }
    return sizes;
}

} // namespace

class FirstScreenFontsTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheShownFacesAreLoaded();
};

void FirstScreenFontsTest::onlyTheShownFacesAreLoaded() {
    quietenPlatformNoise();
    previousHandler = qInstallMessageHandler(recordFontLookups);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
    {
        WindowUnderTest w;
        QVERIFY(w.show());
        w.fm.grab(); // painted in full
    }
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previousHandler);
    const QSet<int> sizes = lookedUpPixelSizes();
    QVERIFY2(!sizes.isEmpty(), "Qt logged no font lookup");
    QCOMPARE(sizes, QSet<int>{window::largeLookPixels()});
}

PLANIBUS_TEST_MAIN(FirstScreenFontsTest);
#include "tst_first_screen_fonts.moc"
