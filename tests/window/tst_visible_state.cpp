// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "visible" state Qt leaves out, heard as a screen reader would hear it:
// Qt's accessibility switched on, and the connection Qt's bridge to the
// accessibility bus would own stood in for by a private peer connection of
// the same name, on whose far end every StateChanged signal is taken down.
#include "tests/runner/test_runner.h"
#include "tests/window/accessibility_on.h"
#include "tests/window/window_test_kit.h"
#include "window/screen_reader/visible_state.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServer>
#include <QTest>
#include <memory>

using namespace planibus;
using namespace planibus::test;

namespace {

// The name Qt's bridge gives its connection, and the path it gives an
// accessible object, as screen readers know them.
const QString bridgeConnection = QStringLiteral("a11y");

QString pathOf(QWidget* control) {
    return QStringLiteral("/org/a11y/atspi/accessible/") +
           QString::number(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(control)));
}

// A state change as heard: the object's path, the state and its new value.
struct Change {
    QString path;
    QString state;
    int value = -1;
    bool operator==(const Change&) const = default;
};

QString said(const Change& c) {
    return QStringLiteral("%1 %2=%3").arg(c.path, c.state).arg(c.value);
}

// For Qt Test's messages.
char* toString(const Change& c) {
    return qstrdup(qPrintable(said(c)));
}

// The far end of the bridge's connection: every StateChanged signal sent on it.
class StateChangesHeard final : public QObject {
    Q_OBJECT

public:
    QList<Change> changes;

    bool listen(QString* error) {
        connect(&server_, &QDBusServer::newConnection, this, &StateChangesHeard::accept);
        if (!server_.isConnected()) {
            *error = QStringLiteral("no peer server: ") + server_.lastError().message();
            return false;
        }
        const QDBusConnection bridge =
            QDBusConnection::connectToPeer(server_.address(), bridgeConnection);
        if (!bridge.isConnected()) {
            *error = QStringLiteral("no peer connection: ") + bridge.lastError().message();
            return false;
        }
        if (!QTest::qWaitFor([this] { return far_ != nullptr; })) {
            *error = QStringLiteral("the peer server saw no connection");
            return false;
        }
        return true;
    }

    ~StateChangesHeard() override { QDBusConnection::disconnectFromPeer(bridgeConnection); }

private slots:
    void heard(const QDBusMessage& signal) {
        const QVariantList arguments = signal.arguments();
        changes << Change{signal.path(), arguments.value(0).toString(), arguments.value(1).toInt()};
    }

private:
    void accept(const QDBusConnection& connection) {
        far_ = std::make_unique<QDBusConnection>(connection);
        far_->connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                      QStringLiteral("StateChanged"), this, SLOT(heard(QDBusMessage)));
    }

    QDBusServer server_;
    std::unique_ptr<QDBusConnection> far_;
};

} // namespace

class VisibleStateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { heard_->changes.clear(); }
    void cleanupTestCase() { heard_.reset(); }
    void aWatchedControlIsToldVisibleAsItIsShownOrHidden_data();
    void aWatchedControlIsToldVisibleAsItIsShownOrHidden();
    void anUnwatchedControlIsToldNothing();
    void theMoveButtonsAreToldVisibleWhenASeriesStarts();

private:
    std::unique_ptr<StateChangesHeard> heard_;
};

void VisibleStateTest::initTestCase() {
    quietenPlatformNoise();
    QVERIFY2(switchAccessibilityOn(), "the platform has no accessibility");
    heard_ = std::make_unique<StateChangesHeard>();
    QString error;
    QVERIFY2(heard_->listen(&error), qPrintable(error));
}

// A reader that met a control hidden needs the state that says it is back,
// and one that met it shown the state that says it is gone.
void VisibleStateTest::aWatchedControlIsToldVisibleAsItIsShownOrHidden_data() {
    QTest::addColumn<QList<bool>>("shownInTurn");
    QTest::newRow("shown") << QList<bool>{true};
    QTest::newRow("shown, then hidden") << QList<bool>{true, false};
    QTest::newRow("shown, hidden, shown again") << QList<bool>{true, false, true};
}

void VisibleStateTest::aWatchedControlIsToldVisibleAsItIsShownOrHidden() {
    QFETCH(QList<bool>, shownInTurn);
    QWidget window;
    auto* control = new QWidget(&window);
    control->hide();
    window.show();
    window::VisibleStateTeller teller;
    teller.watch(control);
    QList<Change> expected;
    for (bool shown : shownInTurn) {
        control->setVisible(shown);
        expected << Change{pathOf(control), QStringLiteral("visible"), shown ? 1 : 0};
    }
    QTRY_COMPARE(heard_->changes, expected);
}

// Only the controls the teller watches are told: a change heard for another
// would come before the watched one's, on the one connection.
void VisibleStateTest::anUnwatchedControlIsToldNothing() {
    QWidget window;
    auto* unwatched = new QWidget(&window);
    auto* watched = new QWidget(&window);
    unwatched->hide();
    watched->hide();
    window.show();
    window::VisibleStateTeller teller;
    teller.watch(watched);
    unwatched->show();
    watched->show();
    const QList<Change> expected{{pathOf(watched), QStringLiteral("visible"), 1}};
    QTRY_COMPARE(heard_->changes, expected);
}

// The move buttons are hidden at start, where a reader first meets them.
void VisibleStateTest::theMoveButtonsAreToldVisibleWhenASeriesStarts() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({placing(5, 5)}));
    QVERIFY(w.show());
    QWidget* haut = w.fm.control(Controle::haut);
    QVERIFY(haut->isHidden());
    heard_->changes.clear();
    QVERIFY(click(w.fm, Controle::demarre));
    const Change shown{pathOf(haut), QStringLiteral("visible"), 1};
    QTRY_VERIFY2(heard_->changes.contains(shown), qPrintable(said(shown)));
}

PLANIBUS_TEST_MAIN(VisibleStateTest);
#include "tst_visible_state.moc"
