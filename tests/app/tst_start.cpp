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

// Feeds argument lists and desktop variables to the start-up decisions as plain data, so that no
// desktop is needed to test them. Rows write variables as NAME=value text, which desktopOf() turns
// into the structure the program's functions take, and the tests put the program name in front of
// the arguments. Only the last test touches the real environment: it sets each variable, compares
// what the program reads, and then puts the earlier values back. The declaration here lets a
// StartRequest be stored in a test data column.
Q_DECLARE_METATYPE(StartRequest)

class TestStart : public QObject {
    Q_OBJECT

private slots:
    void onlyHelpAndVersionMeanAnything_data();
    void onlyHelpAndVersionMeanAnything();
    void aDesktopIsNamedOrChosen_data();
    void aDesktopIsNamedOrChosen();
    void gnomeOnWaylandRunsOnXWayland_data();
    void gnomeOnWaylandRunsOnXWayland();
    void theDesktopVariablesAreTheProgramsOwn();
};

void TestStart::onlyHelpAndVersionMeanAnything_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<StartRequest>("request");
    const auto row = [](const char* tag, QStringList args, StartRequest r) {
        // The program name comes first, as in a real argument list, so each row lists only what
        // follows it.
        args.prepend(QStringLiteral("planibus"));
        QTest::newRow(tag) << args << r;
    };
    row("nothing", {}, StartRequest::Run);
    row("--help", {"--help"}, StartRequest::ShowHelp);
    row("-h", {"-h"}, StartRequest::ShowHelp);
    row("--version", {"--version"}, StartRequest::ShowVersion);
    row("-v", {"-v"}, StartRequest::ShowVersion);
    // Version stands first here and help is still expected, so the answer does not depend on the
    // order of the two.
    row("help wins over version", {"--version", "--help"}, StartRequest::ShowHelp);
    // Neither an unknown option nor a file name ends the search for a known option.
    row("after unknown options", {"--foo", "fichier.txt", "--version"}, StartRequest::ShowVersion);
    row("an unknown option", {"--foo"}, StartRequest::Run);
    row("a file name", {"fichier.txt"}, StartRequest::Run);
    // Qt's own options hold the letters v and h: they are not read as -v or -h.
    row("Qt's -reverse", {"-reverse"}, StartRequest::Run);
    row("Qt's -stylesheet", {"-stylesheet", "style.qss"}, StartRequest::Run);
    row("Qt's -platform", {"-platform", "offscreen"}, StartRequest::Run);
    // A double dash ends the options, so the --version after it counts as an ordinary argument.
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
    // A variable that is set but empty counts as no display, the same as one that is unset.
    QTest::newRow("empty DISPLAY") << QStringList{"DISPLAY="} << QStringList{} << false;
    QTest::newRow("X display") << QStringList{"DISPLAY=:0"} << QStringList{} << true;
    QTest::newRow("Wayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QStringList{} << true;
    QTest::newRow("platform variable")
        << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{} << true;
    QTest::newRow("empty platform variable")
        << QStringList{"QT_QPA_PLATFORM="} << QStringList{} << false;
    QTest::newRow("-platform") << QStringList{} << QStringList{"-platform", "offscreen"} << true;
    QTest::newRow("--platform") << QStringList{} << QStringList{"--platform", "vnc"} << true;
    // The option is the last argument, so no platform has been named.
    QTest::newRow("-platform without a name") << QStringList{} << QStringList{"-platform"} << false;
    // The option only begins like -platform; it has to match as a whole word, or the theme name
    // would be taken for a platform.
    QTest::newRow("other Qt option")
        << QStringList{} << QStringList{"-platformtheme", "gtk3"} << false;
    QTest::newRow("unrelated variable") << QStringList{"HOME=/root"} << QStringList{} << false;
}

namespace {

// The variables as "NAME=value" lines; an unlisted one reads as unset.
DesktopVariables desktopOf(const QStringList& variables) {
    DesktopVariables desktop;
    // Pairs each variable name with the member that holds it, so one loop can fill the structure.
    // A name outside this table, such as HOME, is dropped without an error.
    const std::pair<const char*, QByteArray DesktopVariables::*> fields[] = {
        {"DISPLAY", &DesktopVariables::display},
        {"WAYLAND_DISPLAY", &DesktopVariables::waylandDisplay},
        {"QT_QPA_PLATFORM", &DesktopVariables::platform},
        {"XDG_SESSION_TYPE", &DesktopVariables::sessionType},
        {"XDG_CURRENT_DESKTOP", &DesktopVariables::currentDesktop}};
    // If a name is listed twice, the later line wins, because each match overwrites the member.
    for (const QString& v : variables) {
        const QString name = v.section('=', 0, 0);
        for (const auto& [variable, field] : fields) {
            // The value is everything after the first equals sign, so a value with another one in
            // it stays whole, and "DISPLAY=" gives an empty value.
            if (name == QLatin1String(variable))
                desktop.*field = v.section('=', 1).toUtf8();
        }
    }
    return desktop;
}

} // namespace

void TestStart::aDesktopIsNamedOrChosen() {
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QFETCH(bool, available);
    arguments.prepend(QStringLiteral("planibus"));
    QCOMPARE(desktopAvailable(arguments, desktopOf(variables)), available);
}

void TestStart::gnomeOnWaylandRunsOnXWayland_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("xWayland");
    // The base case that the platform rows below extend: a GNOME desktop, a Wayland display and an
    // X display together.
    const QStringList gnomeWayland{"XDG_CURRENT_DESKTOP=GNOME", "WAYLAND_DISPLAY=wayland-0",
                                   "DISPLAY=:0"};
    QTest::newRow("GNOME on Wayland") << gnomeWayland << QStringList{} << true;
    // XDG_CURRENT_DESKTOP is a list separated by colons, and GNOME counts in any place, here the
    // second.
    QTest::newRow("Ubuntu's GNOME") << QStringList{"XDG_CURRENT_DESKTOP=ubuntu:GNOME",
                                                   "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
                                    << QStringList{} << true;
    // WAYLAND_DISPLAY is missing here, so the session type alone must be enough to recognise
    // Wayland.
    QTest::newRow("told by the session type")
        << QStringList{"XDG_CURRENT_DESKTOP=GNOME", "XDG_SESSION_TYPE=wayland", "DISPLAY=:0"}
        << QStringList{} << true;
    // Without DISPLAY there is no X server to run on, so the program has to stay on Wayland.
    QTest::newRow("no XWayland") << QStringList{"XDG_CURRENT_DESKTOP=GNOME",
                                                "WAYLAND_DISPLAY=wayland-0"}
                                 << QStringList{} << false;
    QTest::newRow("GNOME on X11") << QStringList{"XDG_CURRENT_DESKTOP=GNOME",
                                                 "XDG_SESSION_TYPE=x11", "DISPLAY=:0"}
                                  << QStringList{} << false;
    QTest::newRow("KDE on Wayland")
        << QStringList{"XDG_CURRENT_DESKTOP=KDE", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
        << QStringList{} << false;
    // List entries are compared whole: a desktop whose name merely starts with GNOME is a
    // different one.
    QTest::newRow("a desktop named after GNOME")
        << QStringList{"XDG_CURRENT_DESKTOP=GNOMEish", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
        << QStringList{} << false;
    // A platform named by the user, in the variable or on the command line, goes before the
    // program's own preference.
    QTest::newRow("platform chosen by the variable")
        << gnomeWayland + QStringList{"QT_QPA_PLATFORM=wayland"} << QStringList{} << false;
    QTest::newRow("platform chosen by -platform")
        << gnomeWayland << QStringList{"-platform", "wayland"} << false;
}

void TestStart::gnomeOnWaylandRunsOnXWayland() {
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QFETCH(bool, xWayland);
    arguments.prepend(QStringLiteral("planibus"));
    QCOMPARE(prefersXWayland(arguments, desktopOf(variables)), xWayland);
}

// Read from the program's environment as it is when asked.
void TestStart::theDesktopVariablesAreTheProgramsOwn() {
    // The order matters: WAYLAND_DISPLAY has to stay at index 1, because the test replaces set[1]
    // below.
    const QStringList names{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                            "XDG_CURRENT_DESKTOP"};
    QList<QByteArray> saved;
    QStringList set;
    for (const QString& name : names) {
        // qgetenv() gives a null array for an unset variable and an empty one for a variable set
        // to nothing; the restoring loop relies on that difference.
        saved << qgetenv(name.toLatin1());
        // Each variable gets a value containing its own name, such as "value of DISPLAY", so
        // reading one in place of another makes a comparison fail.
        set << name + QStringLiteral("=value of ") + name;
        qputenv(name.toLatin1(), set.back().section('=', 1).toUtf8());
    }
    // One variable is left unset to cover that reading too; the list entry is emptied to match.
    qunsetenv("WAYLAND_DISPLAY");
    set[1] = QStringLiteral("WAYLAND_DISPLAY=");
    const DesktopVariables read = desktopVariables();
    const DesktopVariables expected = desktopOf(set);
    QCOMPARE(read.display, expected.display);
    QCOMPARE(read.waylandDisplay, QByteArray());
    QCOMPARE(read.platform, expected.platform);
    QCOMPARE(read.sessionType, expected.sessionType);
    QCOMPARE(read.currentDesktop, expected.currentDesktop);
    // Changed after the first reading: a copy kept from that call would still be empty here.
    qputenv("WAYLAND_DISPLAY", "wayland-7");
    QCOMPARE(desktopVariables().waylandDisplay, QByteArray("wayland-7"));

    for (qsizetype i = 0; i < names.size(); ++i) {
        // A variable that was unset is removed again, since writing an empty value would leave it
        // set.
        if (saved[i].isNull())
            qunsetenv(names[i].toLatin1());
        else
            qputenv(names[i].toLatin1(), saved[i]);
    }
}

PLANIBUS_TEST_GUILESS_MAIN(TestStart);
#include "tst_start.moc"
