// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window is scaled by a whole number however the scale is set: by the
// screen's resolution, or by Qt's scale settings in the environment. Each
// setting needs an application of its own, so each case runs this program
// again as a child that reports its window's scale.
#include "app/scale_settings.h"
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>

using namespace planibus;
using namespace planibus::test;

namespace {

// Checks the rounding of scale settings on two levels. The first two tests hand setting text to
// the app's rounding functions and compare the text that comes back. The third starts this program
// again with a cleaned environment and the flag below, and the child opens the real window, prints
// its device pixel ratio and exits. The entry function has to tell child from parent before any
// application object exists, because the child must set up scaling ahead of its QApplication. The
// parent then reads the number from the child's standard output.
constexpr char childFlag[] = "--report-scale";

int reportScale(int argc, char* argv[]) {
    // Must come before the QApplication: Qt takes its scale variables and rounding policy into
    // account while the application object is built, so a later call would leave the window at the
    // raw factor.
    app::useWholeNumberScaling();
    QApplication application(argc, argv);
    quietenPlatformNoise();
    WindowUnderTest w;
    if (!w.show())
        return 1;
    // With %g a whole scale prints as 2 and a fractional one as 1.5, so a missed rounding reaches
    // the parent intact.
    std::printf("%g\n", w.fm.devicePixelRatioF());
    return 0;
}

} // namespace

class ScaleSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void oneFactorIsRounded_data();
    void oneFactorIsRounded();
    void aListOfFactorsIsRoundedEntryByEntry_data();
    void aListOfFactorsIsRoundedEntryByEntry();
    void theWindowIsScaledByAWholeNumber_data();
    void theWindowIsScaledByAWholeNumber();
};

void ScaleSettingsTest::oneFactorIsRounded_data() {
    QTest::addColumn<QByteArray>("set");
    QTest::addColumn<QByteArray>("used");
    // Halves go up: 1.5 gives 2 and 2.5 gives 3, where rounding to the even number would give 2
    // for both.
    QTest::newRow("150 %") << QByteArray("1.5") << QByteArray("2");
    QTest::newRow("125 %") << QByteArray("1.25") << QByteArray("1");
    QTest::newRow("175 %") << QByteArray("1.75") << QByteArray("2");
    QTest::newRow("250 %") << QByteArray("2.5") << QByteArray("3");
    QTest::newRow("whole") << QByteArray("2") << QByteArray("2");
    QTest::newRow("spaces") << QByteArray(" 1.5 ") << QByteArray("2");
    // Plain rounding would turn 0.4 into 0, which is no usable scale, so the result is held at 1
    // or more.
    QTest::newRow("below one") << QByteArray("0.4") << QByteArray("1");
    // Text that is no number comes back as it was, and so does an empty setting.
    QTest::newRow("not a number") << QByteArray("big") << QByteArray("big");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
}

void ScaleSettingsTest::oneFactorIsRounded() {
    QFETCH(QByteArray, set);
    QFETCH(QByteArray, used);
    QCOMPARE(app::wholeScaleFactor(set), used);
}

void ScaleSettingsTest::aListOfFactorsIsRoundedEntryByEntry_data() {
    QTest::addColumn<QByteArray>("set");
    QTest::addColumn<QByteArray>("used");
    QTest::newRow("one") << QByteArray("1.5") << QByteArray("2");
    QTest::newRow("by order") << QByteArray("1.5;1.25;3") << QByteArray("2;1;3");
    // The screen name and its equals sign are kept, and only the number after them is rounded: 2.4
    // gives 2.
    QTest::newRow("by name") << QByteArray("HDMI-1=1.5;DP-2=2.4") << QByteArray("HDMI-1=2;DP-2=2");
    // The empty entry after the last semicolon stays empty; it is not turned into a factor.
    QTest::newRow("trailing semicolon") << QByteArray("1.5;") << QByteArray("2;");
}

void ScaleSettingsTest::aListOfFactorsIsRoundedEntryByEntry() {
    QFETCH(QByteArray, set);
    QFETCH(QByteArray, used);
    QCOMPARE(app::wholeScaleFactors(set), used);
}

void ScaleSettingsTest::theWindowIsScaledByAWholeNumber_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("screenAt150");
    QTest::addColumn<double>("scale");
    // The values are streamed in the order of the columns above. Taking the scale as a double lets
    // rows write 2, since Qt Test insists on the column's exact type.
    const auto row = [](const char* tag, const char* variable, const char* value, bool at150,
                        double scale) {
        QTest::newRow(tag) << QString::fromLatin1(variable) << QString::fromLatin1(value) << at150
                           << scale;
    };
    row("screen at 150 %", "", "", true, 2);
    row("scale factor 1.5", "QT_SCALE_FACTOR", "1.5", false, 2);
    row("scale factor 1.25", "QT_SCALE_FACTOR", "1.25", false, 1);
    // The variable and the screen are each rounded to 2 and then multiplied, giving 4. Rounding
    // only the product, 1.5 x 1.5 = 2.25, would give 2.
    row("scale factor 1.5 on a 150 % screen", "QT_SCALE_FACTOR", "1.5", true, 4);
    row("screen factors", "QT_SCREEN_SCALE_FACTORS", "1.5", false, 2);
    // The expected 2, not 4, shows that a factor given for a screen is not multiplied by that
    // screen's own 150 %.
    row("screen factor by name", "QT_SCREEN_SCALE_FACTORS", "hidpi=1.5", true, 2);
    row("rounding passed through", "QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough", true, 2);
    // Rounding down already gives a whole number, so this policy is respected and 1.5 becomes 1,
    // while PassThrough above would let 1.5 through and is overruled.
    row("rounding down", "QT_SCALE_FACTOR_ROUNDING_POLICY", "Floor", true, 1);
}

void ScaleSettingsTest::theWindowIsScaledByAWholeNumber() {
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(bool, screenAt150);
    QFETCH(double, scale);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Settings inherited from the machine running the tests would add to the row's own and change
    // the expected scale.
    for (const char* setting :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        environment.remove(QString::fromLatin1(setting));
    if (!variable.isEmpty())
        environment.insert(variable, value);
    const QString screen = QStringLiteral(PLANIBUS_SCREEN_150_PERCENT);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       screenAt150 ? QStringLiteral("offscreen:configfile=") + screen
                                   : QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {planibus::test::runningSuite(), QString::fromLatin1(childFlag)});
    // False both when the child cannot start and when it is still running after 20 seconds.
    QVERIFY(child.waitForFinished(20000));
    // Checked before the output, so a window that could not be shown is reported as such and not
    // as a wrong scale.
    QCOMPARE(child.exitCode(), 0);
    // Text that is no number reads as 0, which no row expects.
    QCOMPARE(child.readAllStandardOutput().trimmed().toDouble(), scale);
}

// The child branch returns before the QCoreApplication below is made: a process can hold only one
// application object, and reportScale() builds its own.
static int runScaleSettingsTest(int argc, char* argv[]) {
    if (argc > 1 && qstrcmp(argv[1], childFlag) == 0)
        return reportScale(argc, argv);
    QCoreApplication application(argc, argv);
    ScaleSettingsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
PLANIBUS_TEST_OWN_MAIN(runScaleSettingsTest);

#include "tst_scale_settings.moc"
