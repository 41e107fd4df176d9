// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The host's ears on the desktop, against stand-in services on a private bus:
// where idle time comes from in X11 and Wayland sessions, the wake-up after a
// suspend, and a change of time zone while running.
#include "host/channels/idlechannel.h"
#include "host/sleepmonitor.h"
#include "host/timezonemonitor.h"

#include "services/enginerig.h"
#include "support/logcapture.h"

#include <QDBusConnection>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace nubo;
using namespace nubo::host;
using namespace nubo::test;
using namespace std::chrono;

namespace {

// The name the private connection is registered under; bus() looks the connection up by it.
const QString busName = QStringLiteral("nubo-private-bus");

// A bus daemon of the test's own, and the stand-in services on it.
class PrivateBus {
public:
    bool start()
    {
        // --print-address=1 makes the daemon write its address to standard output, read as its
        // first line.
        m_daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        // False when the daemon does not start or print within 5 s each.
        if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
            return false;
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        return QDBusConnection::connectToBus(m_address, busName).isConnected();
    }
    ~PrivateBus()
    {
        // The connection is dropped before the daemon is stopped.
        QDBusConnection::disconnectFromBus(busName);
        m_daemon.terminate();
        m_daemon.waitForFinished(3000);
    }
    [[nodiscard]] QDBusConnection bus() const { return QDBusConnection(busName); }

    /// Starts the stand-ins with the given names taken; null when they could not start.
    std::unique_ptr<QProcess> services(const QStringList &args)
    {
        auto p = std::make_unique<QProcess>();
        auto env = QProcessEnvironment::systemEnvironment();
        // The private address stands in as the session bus, so the child's sessionBus() reaches
        // this daemon.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(FAKE_DESKTOP_SERVICES), args);
        // Null unless the first line arrives within 5 s and reads "ready", which the child prints
        // only after all its names are taken.
        if (!p->waitForReadyRead(5000) || p->readLine().trimmed() != "ready")
            return nullptr;
        return p;
    }

private:
    QProcess m_daemon;
    QString m_address;
};

void stop(QProcess *p)
{
    if (!p)
        return;
    // Closing the write channel gives the child end of input, which quits it; it is killed after 3
    // s otherwise.
    p->closeWriteChannel();
    if (!p->waitForFinished(3000))
        p->kill();
}

} // namespace

class TestDesktopBus : public QObject {
    Q_OBJECT
    PrivateBus m_bus;
    QByteArray m_tz;

private slots:
    void initTestCase()
    {
        QVERIFY(m_bus.start());
        // TZ is saved once; cleanup restores or unsets it after every test and reloads the zone,
        // so a zone set in one test does not reach the next.
        m_tz = qgetenv("TZ");
    }

    void cleanup()
    {
        if (m_tz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_tz);
        LocalDateTime::reloadTimeZone();
    }

    void idleTime_asksTheRightSourceFirst_data()
    {
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<QStringList>("services");
        // With -1 the X callback returns no value.
        QTest::addColumn<int>("xMs");    // -1: no X server answers
        QTest::addColumn<int>("idleMs"); // -1: nobody answers
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("xAsked");
        const QString mutter = "org.gnome.Mutter.IdleMonitor";
        const QString screenSaver = "org.freedesktop.ScreenSaver";
        const QString x = "the XScreenSaver extension";
        const QStringList both{"--mutter=5000", "--screensaver=7"};
        // Both monitors answer in a Wayland session: GNOME's 5000 ms wins and X is never asked.
        QTest::newRow("Wayland: GNOME's monitor first") << true << both << 9000 << 5000 << mutter << false;
        // The screen saver's 7 seconds come back as 7000 ms.
        QTest::newRow("Wayland: then the screen saver")
            << true << QStringList{"--screensaver=7"} << 9000 << 7000 << screenSaver << false;
        QTest::newRow("Wayland: X only when no compositor answers")
            << true << QStringList{} << 9000 << 9000 << x << true;
        // In X11 the X answer, 9000, comes first even with both monitors present.
        QTest::newRow("X11: the X server first") << false << both << 9000 << 9000 << x << true;
        QTest::newRow("X11 without an X answer: the monitors") << false << both << -1 << 5000 << mutter << true;
        QTest::newRow("nobody answers") << true << QStringList{} << -1 << -1 << QString() << true;
    }

    void idleTime_asksTheRightSourceFirst()
    {
        QFETCH(bool, wayland);
        QFETCH(QStringList, services);
        QFETCH(int, xMs);
        QFETCH(int, idleMs);
        QFETCH(QString, source);
        QFETCH(bool, xAsked);

        auto fake = m_bus.services(services);
        QVERIFY(fake);
        int xCalls = 0;
        // The callback stands in for the X server and counts every call.
        IdleChannel idle(m_bus.bus(), wayland, [&]() -> std::optional<quint64> {
            ++xCalls;
            return xMs < 0 ? std::nullopt : std::optional<quint64>(xMs);
        });
        LogCapture log;
        const ChannelReply first = idle.handle(QStringLiteral("getIdleSeconds"), {});
        // Two polls, to check the value holds and the source is logged once only.
        const ChannelReply second = idle.handle(QStringLiteral("getIdleSeconds"), {});
        stop(fake.get());

        if (idleMs < 0) {
            QCOMPARE(first.kind, ChannelReply::Kind::NotImplemented);
            QVERIFY(log.lines().isEmpty());
        } else {
            QCOMPARE(first.kind, ChannelReply::Kind::Success);
            // Milliseconds become seconds: 5000 is 5.0.
            QCOMPARE(first.value.toDouble(), idleMs / 1000.0);
            QCOMPARE(second.value.toDouble(), idleMs / 1000.0);
            QCOMPARE(idle.source(), source);
            // Said once, not on every poll.
            QCOMPARE(log.lines(), QStringList{"nubo: idle time from " + source});
        }
        QCOMPARE(xCalls > 0, xAsked);
    }

    void wakeAnnouncement_dealsWithTheSleepWithoutWaitingForATick()
    {
        auto fake = m_bus.services({"--login"});
        QVERIFY(fake);
        SleepMonitor monitor(m_bus.bus());
        QVERIFY(monitor.isListening());
        EngineRig rig;
        // The wake signal drives checkForSleep directly, without waiting for a timer tick.
        connect(&monitor, &SleepMonitor::woke, &rig.engine, [&rig] { rig.engine.checkForSleep(); });
        QSignalSpy woke(&monitor, &SleepMonitor::woke);
        rig.engine.start();
        rig.tick(10);

        fake->write("sleep\n");
        // Three hours pass between the sleep and the wake announcements, which the engine reports
        // as a welcome back of 3h with one break recorded.
        rig.sleep(3h);
        fake->write("wake\n");
        QVERIFY(woke.wait(5000));
        QCOMPARE(woke.count(), 1);
        QCOMPARE(rig.engine.state(), TimerState(TimerWelcomeBack{3h}));
        QCOMPARE(rig.stats.breaks.size(), std::size_t(1));
        stop(fake.get());
    }

    void zoneChange_movesTheDayKeyAtOnce_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::newRow("zone file replaced") << false;
        QTest::newRow("time-date service announces") << true;
    }

    void zoneChange_movesTheDayKeyAtOnce()
    {
        QFETCH(bool, announced);
        auto fake = m_bus.services({"--timedate"});
        QVERIFY(fake);
        QTemporaryDir etc;
        // POSIX TZ strings: UTC0 is UTC, JST-9 is nine hours ahead, so 23:30 UTC becomes 08:30 on
        // the next day and the day key moves by one.
        qputenv("TZ", "UTC0");
        LocalDateTime::reloadTimeZone();
        const auto lateEvening = sys_days{year(2025) / 3 / 7} + 23h + 30min;
        QCOMPARE(LocalDateTime::fromUtc(lateEvening).dayKey(), QStringLiteral("2025-03-07"));

        TimeZoneMonitor monitor(m_bus.bus(), etc.filePath("localtime"));
        QSignalSpy changed(&monitor, &TimeZoneMonitor::changed);
        // TZ changes before the trigger, so the zone is read anew when the monitor fires.
        qputenv("TZ", "JST-9");
        if (announced) {
            fake->write("zone Asia/Tokyo\n");
        } else {
            QFile zone(etc.filePath("localtime"));
            // Opening for writing creates the file at the watched path, the change the monitor
            // reacts to.
            QVERIFY(zone.open(QIODevice::WriteOnly));
        }
        QVERIFY(changed.wait(5000));
        QCOMPARE(LocalDateTime::fromUtc(lateEvening).dayKey(), QStringLiteral("2025-03-08"));
        QCOMPARE(LocalDateTime::fromUtc(lateEvening).toIsoString(), QStringLiteral("2025-03-08T08:30:00.000"));
        // The zone text ends with its offset from UTC.
        QVERIFY2(monitor.zone().endsWith(u"(UTC+09:00)"), qPrintable(monitor.zone()));
        stop(fake.get());
    }
};

QTEST_GUILESS_MAIN(TestDesktopBus)
#include "tst_desktopbus.moc"
