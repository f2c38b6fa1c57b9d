// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/accessibility_bus.h"

#include "tests/e2e/x_session.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace planibus::e2e {

namespace {

// Runs a private session bus and reads a program's accessible objects over it. start() launches
// dbus-daemon and keeps the address it prints, and environment() passes that address to the
// program under test. find() and listenToDescriptions() ask the session bus for the address of the
// separate accessibility bus and work on that one. Lookups walk the object tree by blocking D-Bus
// calls, while description changes arrive as signals and gather in a listener object. start() has
// to succeed before the others are of use, and stop() drops both the listener and the address.
constexpr int startTimeoutMs = 5000;
constexpr int pollIntervalMs = 100;
const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// An accessible object on the accessibility bus: its owner and its path.
struct Reference {
    QString service;
    QString path;
};

// Blocks until the reply or the timeout. A failure comes back as an error message rather than an
// exception, so callers look at the reply before using its contents.
QDBusMessage call(const QDBusConnection& bus, const Reference& object, const QString& interface,
                  const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(object.service, object.path, interface, method);
    message.setArguments(arguments);
    // Long enough for the bus to start a service on the first call.
    return bus.call(message, QDBus::Block, 5000);
}

// An empty result can mean an empty property or a failed call. Callers that compare names treat
// both as no match.
QString property(const QDBusConnection& bus, const Reference& object, const QString& name) {
    const QDBusMessage reply = call(bus, object, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {accessibleInterface, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Properties.Get wraps its answer in a D-Bus variant, which has to be opened before the text
    // can be read.
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

QString roleName(const QDBusConnection& bus, const Reference& object) {
    const QDBusMessage reply =
        call(bus, object, accessibleInterface, QStringLiteral("GetRoleName"));
    return reply.arguments().isEmpty() ? QString() : reply.arguments().first().toString();
}

// GetChildren answers a(so): (owner, path) pairs.
QList<Reference> children(const QDBusConnection& bus, const Reference& object) {
    const QDBusMessage reply =
        call(bus, object, accessibleInterface, QStringLiteral("GetChildren"));
    QList<Reference> found;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return found;
    // A list of structures has no ready-made Qt type here, so it is taken apart by hand. The begin
    // and end calls must pair up, and the fields must be read in the order they were sent: owner,
    // then path.
    const auto list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        Reference child;
        QDBusObjectPath path;
        list.beginStructure();
        list >> child.service >> path;
        list.endStructure();
        child.path = path.path();
        found << child;
    }
    list.endArray();
    return found;
}

// Searches depth first, so the first match in tree order wins. Each object visited costs at least
// one blocking call, which makes a miss in a large tree slow.
std::optional<Reference> findByName(const QDBusConnection& bus, const Reference& object,
                                    const QString& name, int depth = 0) {
    // Depth 0 is the application itself, whose name may equal that of the object sought, so only
    // its descendants can match.
    if (depth > 0 && property(bus, object, QStringLiteral("Name")) == name)
        return object;
    // Bounds the walk even if an object lists one of its ancestors as a child. Objects at depth 13
    // are still compared by name, but their children are not asked for.
    if (depth > 12)
        return std::nullopt;
    for (const Reference& child : children(bus, object)) {
        if (auto hit = findByName(bus, child, name, depth + 1))
            return hit;
    }
    return std::nullopt;
}

QString readAddress(QProcess& daemon) {
    QByteArray output;
    const QDeadlineTimer deadline(startTimeoutMs);
    // The address may arrive in pieces, so output is gathered until the line is complete. The loop
    // also ends when time runs out or the daemon exits; with nothing printed, the result is empty
    // and start() reports it.
    while (!output.contains('\n') && !deadline.hasExpired() &&
           daemon.state() != QProcess::NotRunning) {
        daemon.waitForReadyRead(int(deadline.remainingTime()));
        output += daemon.readAllStandardOutput();
    }
    return QString::fromLatin1(output).trimmed();
}

} // namespace

// Hears the PropertyChange events the program sends for descriptions.
class DescriptionListener : public QObject {
    Q_OBJECT

public:
    QStringList changed;

public slots:
    // The first argument says which property changed, and events for other properties are passed
    // over. Taking the whole message gives access to the path of the object that sent it.
    // listenToDescriptions() names this slot as text, so the two must be changed together.
    void heard(const QDBusMessage& event) {
        if (!event.arguments().isEmpty() &&
            event.arguments().first().toString() == QLatin1String("accessible-description"))
            changed << event.path();
    }
};

// Defined here and not in the header because the listener's unique_ptr needs the complete class,
// which only this file has.
AccessibilityBus::AccessibilityBus() = default;

// The body runs before the members are destroyed, so the daemon is dealt with while its runtime
// folder still exists.
AccessibilityBus::~AccessibilityBus() {
    stop();
}

QString AccessibilityBus::missingTool() {
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        return QStringLiteral("dbus-daemon");
    // Programs in libexec are normally outside the search path, so this one is looked for at its
    // fixed place.
    if (!QFile::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")))
        return QStringLiteral("at-spi-bus-launcher");
    return {};
}

bool AccessibilityBus::start(QString* error) {
    if (!runtimeDir_.isValid()) {
        *error = QStringLiteral("no temporary folder for the bus");
        return false;
    }
    endWithTheTest(daemon_);
    // The accessibility bus puts its socket in XDG_RUNTIME_DIR: a private one
    // keeps it apart from any other session on the machine.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    daemon_.setProcessEnvironment(environment);
    // Without --nofork the daemon could move to the background, and daemon_ would no longer be the
    // process to stop. The 1 is standard output, where readAddress() looks for the address.
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
    if (!daemon_.waitForStarted(startTimeoutMs)) {
        *error = "dbus-daemon did not start: " + daemon_.errorString();
        return false;
    }
    address_ = readAddress(daemon_);
    if (address_.isEmpty()) {
        *error = "dbus-daemon gave no address; it said: " +
                 QString::fromLocal8Bit(daemon_.readAllStandardError());
        // The daemon may still be running without having given an address. It is stopped only
        // after its error output has been read for the message.
        stop();
        return false;
    }
    return true;
}

// Also reached from a failed start() and from the destructor, so it can run twice or with no
// daemon started.
void AccessibilityBus::stop() {
    listener_.reset();
    stopProcess(daemon_);
    address_.clear();
}

// Works on its own copy of the caller's environment. The address is empty before start() and after
// stop(), so call it in between.
QProcessEnvironment AccessibilityBus::environment(QProcessEnvironment base) const {
    base.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    base.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    // Qt speaks AT-SPI once a screen reader is on; this stands for one.
    base.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return base;
}

QString AccessibilityBus::accessibilityAddress() const {
    const QDBusConnection session =
        QDBusConnection::connectToBus(address_, QStringLiteral("planibus-e2e-session"));
    // Asking for the address is what makes the session bus start the accessibility launcher, so
    // the first call can take a while.
    const QDBusMessage reply =
        call(session, {QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus")},
             QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().toString();
}

bool AccessibilityBus::listenToDescriptions(QString* error) {
    const QString address = accessibilityAddress();
    if (address.isEmpty()) {
        *error = QStringLiteral("the accessibility bus (at-spi-bus-launcher) did not start");
        return false;
    }
    // find() uses the same connection name, and Qt hands out an existing connection again under
    // its name.
    QDBusConnection bus =
        QDBusConnection::connectToBus(address, QStringLiteral("planibus-e2e-a11y"));
    // A new listener starts with an empty list, so calling this again forgets the changes heard
    // before.
    listener_ = std::make_unique<DescriptionListener>();
    // The empty service and path match every sender and object. The signal is connected before the
    // registry is asked for events, so none can slip by in between.
    if (!bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                     QStringLiteral("PropertyChange"), listener_.get(),
                     SLOT(heard(QDBusMessage)))) {
        *error = "cannot listen on the accessibility bus: " + bus.lastError().message();
        return false;
    }
    // Programs may hold back events nobody has registered for, so connecting to the signal is not
    // enough by itself.
    const QDBusMessage reply = call(
        bus,
        {QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry")},
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"),
        {QStringLiteral("object:property-change:accessible-description"), QStringList(),
         QString()});
    if (reply.type() != QDBusMessage::ReplyMessage) {
        *error = "the registry refused the listener: " + reply.errorMessage();
        return false;
    }
    return true;
}

// Empty before listening starts and after stop(). Qt delivers the signals through the event loop,
// so the caller has to let events run for the list to grow.
QStringList AccessibilityBus::descriptionChanges() const {
    return listener_ ? listener_->changed : QStringList();
}

std::optional<AccessibilityBus::Seen>
AccessibilityBus::find(const QString& application, const QString& name, int timeoutMs) const {
    // An accessibility bus that cannot be reached ends the search at once, without waiting for the
    // timeout.
    const QString address = accessibilityAddress();
    if (address.isEmpty())
        return std::nullopt;
    const QDBusConnection bus =
        QDBusConnection::connectToBus(address, QStringLiteral("planibus-e2e-a11y"));
    const Reference registry{QStringLiteral("org.a11y.atspi.Registry"), rootPath};
    const QDeadlineTimer deadline(timeoutMs);
    // At least one pass is made, even with a timeout of 0. The time is checked only between
    // passes, so a slow pass can run beyond it.
    do {
        // The registry root's children are the running applications. They are listed anew on each
        // pass, because the program may register late or still be building its controls.
        for (const Reference& app : children(bus, registry)) {
            if (property(bus, app, QStringLiteral("Name")) != application)
                continue;
            if (const auto hit = findByName(bus, app, name))
                return Seen{hit->path, roleName(bus, *hit),
                            property(bus, *hit, QStringLiteral("Description"))};
        }
        QThread::msleep(pollIntervalMs);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

} // namespace planibus::e2e

#include "accessibility_bus.moc"
