// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What start-up decides before any window exists: what the command line asks
// for, and whether there is a desktop to show the window on.
#include "app/command_line.h"
#include "app/display.h"
#include "tests/runner/test_runner.h"

#include <QTest>
#include <utility>

using namespace planibus::app;

Q_DECLARE_METATYPE(StartRequest)

class TestStart : public QObject {
    Q_OBJECT

private slots:
    void onlyHelpAndVersionMeanAnything_data();
    void onlyHelpAndVersionMeanAnything();
    void aDesktopIsNamedOrChosen_data();
    void aDesktopIsNamedOrChosen();
    void theDesktopVariablesAreTheProgramsOwn();
};

void TestStart::onlyHelpAndVersionMeanAnything_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<StartRequest>("request");
    const auto row = [](const char* tag, QStringList args, StartRequest r) {
        args.prepend(QStringLiteral("planibus"));
        QTest::newRow(tag) << args << r;
    };
    row("nothing", {}, StartRequest::Run);
    row("--help", {"--help"}, StartRequest::ShowHelp);
    row("-h", {"-h"}, StartRequest::ShowHelp);
    row("--version", {"--version"}, StartRequest::ShowVersion);
    row("-v", {"-v"}, StartRequest::ShowVersion);
    row("help wins over version", {"--version", "--help"}, StartRequest::ShowHelp);
    row("after unknown options", {"--foo", "fichier.txt", "--version"}, StartRequest::ShowVersion);
    row("an unknown option", {"--foo"}, StartRequest::Run);
    row("a file name", {"fichier.txt"}, StartRequest::Run);
    // Qt's own options hold the letters v and h: they are not read as -v or -h.
    row("Qt's -reverse", {"-reverse"}, StartRequest::Run);
    row("Qt's -stylesheet", {"-stylesheet", "style.qss"}, StartRequest::Run);
    row("Qt's -platform", {"-platform", "offscreen"}, StartRequest::Run);
    row("after --", {"--", "--version"}, StartRequest::Run);
}

void TestStart::onlyHelpAndVersionMeanAnything() {
    QFETCH(QStringList, arguments);
    QFETCH(StartRequest, request);
    QCOMPARE(startRequest(arguments), request);
}

void TestStart::aDesktopIsNamedOrChosen_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("available");
    QTest::newRow("nothing") << QStringList{} << QStringList{} << false;
    QTest::newRow("empty DISPLAY") << QStringList{"DISPLAY="} << QStringList{} << false;
    QTest::newRow("X display") << QStringList{"DISPLAY=:0"} << QStringList{} << true;
    QTest::newRow("Wayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QStringList{} << true;
    QTest::newRow("platform variable")
        << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{} << true;
    QTest::newRow("empty platform variable")
        << QStringList{"QT_QPA_PLATFORM="} << QStringList{} << false;
    QTest::newRow("-platform") << QStringList{} << QStringList{"-platform", "offscreen"} << true;
    QTest::newRow("--platform") << QStringList{} << QStringList{"--platform", "vnc"} << true;
    QTest::newRow("-platform without a name") << QStringList{} << QStringList{"-platform"} << false;
    QTest::newRow("other Qt option")
        << QStringList{} << QStringList{"-platformtheme", "gtk3"} << false;
    QTest::newRow("unrelated variable") << QStringList{"HOME=/root"} << QStringList{} << false;
}

void TestStart::aDesktopIsNamedOrChosen() {
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QFETCH(bool, available);
    DesktopVariables desktop;
    for (const QString& v : variables) {
        const QString name = v.section('=', 0, 0);
        const QByteArray value = v.section('=', 1).toUtf8();
        if (name == QLatin1String("DISPLAY"))
            desktop.display = value;
        else if (name == QLatin1String("WAYLAND_DISPLAY"))
            desktop.waylandDisplay = value;
        else if (name == QLatin1String("QT_QPA_PLATFORM"))
            desktop.platform = value;
    }
    arguments.prepend(QStringLiteral("planibus"));
    QCOMPARE(desktopAvailable(arguments, desktop), available);
}

// Read from the program's environment as it is when asked.
void TestStart::theDesktopVariablesAreTheProgramsOwn() {
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("DISPLAY", ":42");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const DesktopVariables variables = desktopVariables();
    QCOMPARE(variables.display, QByteArray(":42"));
    QCOMPARE(variables.platform, QByteArray("offscreen"));
    QVERIFY(variables.waylandDisplay.isEmpty());
    qputenv("WAYLAND_DISPLAY", "wayland-7");
    QCOMPARE(desktopVariables().waylandDisplay, QByteArray("wayland-7"));

    for (const auto& [name, value] : {std::pair{"DISPLAY", display},
                                      {"WAYLAND_DISPLAY", wayland},
                                      {"QT_QPA_PLATFORM", platform}}) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}

PLANIBUS_TEST_GUILESS_MAIN(TestStart);
#include "tst_start.moc"
