// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the desktop portal's settings interface on the session bus:
// answers color-scheme with the value given on the command line and announces
// each new value read from standard input.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

// QDBusContext is what lets ReadOne answer the call it is serving with an error instead of a
// value.
class PortalSettings : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit PortalSettings(uint value) : m_value(value) {}

    // Stores the value first, so a ReadOne made in answer to the signal returns the value just
    // announced.
    void set(uint value)
    {
        m_value = value;
        emit SettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                            QDBusVariant(QVariant(m_value)));
    }

public slots:
    // For any other group or key, sendErrorReply sends the NotFound error in place of the reply.
    // The value still returned is then not sent.
    QDBusVariant ReadOne(const QString &group, const QString &key)
    {
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such setting"));
        return QDBusVariant(QVariant(m_value));
    }

signals:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    uint m_value;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // With no argument, or with text that is not a number, the scheme starts at 0.
    PortalSettings settings(argc > 1 ? QByteArray(argv[1]).toUInt() : 0);
    auto bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &settings,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "fakeportal: cannot register\n");
        return 1;
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buf[64];
        // Reads at most 63 bytes, leaving room for the terminator. End of input or a read error
        // quits the portal. The rest is trimmed, so "1\n" announces 1.
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf - 1);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        buf[n] = '\0';
        settings.set(QByteArray(buf).trimmed().toUInt());
    });
    return app.exec();
}

#include "fakeportal.moc"
