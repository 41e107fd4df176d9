// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stand-ins for desktop services, on the session bus it is given (a test's
// private bus): the idle monitors, the login manager's sleep announcement and
// the time-date service's zone announcement.
//   fakedesktopservices [--mutter=MS] [--screensaver=S] [--login] [--timedate]
// Prints "ready" once its names are taken. Commands on standard input:
//   sleep | wake      announce a suspend or the wake-up after it
//   zone NAME         announce a new time zone
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

// Answers idle-time queries with the fixed milliseconds given by --mutter; ExportAllSlots makes
// the public slot a method on the bus.
class IdleMonitor : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")
public:
    explicit IdleMonitor(quint64 ms) : m_ms(ms) {}
public slots:
    quint64 GetIdletime() { return m_ms; }

private:
    quint64 m_ms;
};

// The same for the screen saver interface, in seconds from --screensaver.
class ScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    explicit ScreenSaver(uint seconds) : m_seconds(seconds) {}
public slots:
    uint GetSessionIdleTime() { return m_seconds; }

private:
    uint m_seconds;
};

namespace {

bool take(QDBusConnection &bus, const QString &service, const QString &path, QObject *object)
{
    // Because of the &&, the service name is claimed only once the object is registered; false
    // when either step fails.
    return bus.registerObject(path, object, QDBusConnection::ExportAllSlots) && bus.registerService(service);
}

void announce(QDBusConnection &bus, const QString &path, const QString &interface, const QString &name,
              const QVariantList &args)
{
    // A signal, sent without waiting for any reply.
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal.setArguments(args);
    bus.send(signal);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    auto bus = QDBusConnection::sessionBus();
    std::unique_ptr<IdleMonitor> mutter;
    std::unique_ptr<ScreenSaver> screenSaver;
    // Starts from the connection state; each option ANDs its result in, so once ok is false later
    // registrations are skipped and the program exits with 1 before printing ready.
    bool ok = bus.isConnected();
    for (const QString &arg : app.arguments().mid(1)) {
        if (arg.startsWith(u"--mutter=")) {
            // mid(9) drops "--mutter="; a value that is not a number gives 0.
            mutter = std::make_unique<IdleMonitor>(arg.mid(9).toULongLong());
            ok = ok && take(bus, "org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core", mutter.get());
        } else if (arg.startsWith(u"--screensaver=")) {
            screenSaver = std::make_unique<ScreenSaver>(arg.mid(14).toUInt());
            ok = ok && take(bus, "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", screenSaver.get());
        } else if (arg == u"--login") {
            // The login and time-date names are only claimed, with no object; their signals are
            // sent by announce.
            ok = ok && bus.registerService("org.freedesktop.login1");
        } else if (arg == u"--timedate") {
            ok = ok && bus.registerService("org.freedesktop.timedate1");
        }
    }
    if (!ok) {
        std::fprintf(stderr, "fakedesktopservices: cannot take the names\n");
        return 1;
    }
    std::printf("ready\n");
    // Flushed at once because standard output is a pipe the parent reads line by line.
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buf[256];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf - 1);
        // End of input, when the parent closes its write channel, or a read error quits the
        // program.
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        for (const QByteArray &line : QByteArray(buf, n).split('\n')) {
            const QByteArray command = line.trimmed();
            // PrepareForSleep carries true for sleep and false for the wake-up.
            if (command == "sleep" || command == "wake")
                announce(bus, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep",
                         {command == "sleep"});
            else if (command.startsWith("zone "))
                announce(bus, "/org/freedesktop/timedate1", "org.freedesktop.DBus.Properties", "PropertiesChanged",
                         {QStringLiteral("org.freedesktop.timedate1"),
                          QVariantMap{{QStringLiteral("Timezone"), QString::fromUtf8(command.mid(5))}}, QStringList()});
        }
    });
    return app.exec();
}

#include "fakedesktopservices.moc"
