// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One Nubo per session and per data folder: a second launch hands over to the
// first over D-Bus and leaves without touching the files; a Nubo that finds the
// data folder held waits for it in one logged line, reads the preferences only
// once it holds the folder, and stops waiting at SIGTERM.
#include "support/logcapture.h"
#include "support/processhome.h"

#include "app/setupservicelocator.h"
#include "boxstore/box.h"
#include "core/servicelocator.h"
#include "data/repositories/settingsrepository.h"
#include "host/desktopbus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>

using namespace nubo;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Stands in for a running Nubo on the bus and notes what it is asked.
class RecordingApplication : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    int activations = 0;
public Q_SLOTS:
    Q_SCRIPTABLE void Activate(const QVariantMap &) { ++activations; }
};

} // namespace

class TestOneInstance : public QObject {
    Q_OBJECT

    test::ProcessHome m_home;
    QTemporaryDir &m_dir = m_home.dir;
    std::unique_ptr<QDBusConnection> m_bus;
    int m_busCount = 0;

    QString dataFolder() const { return m_dir.filePath("data/nubo"); }

    QDBusConnection &bus()
    {
        if (!m_bus) {
            m_bus = std::make_unique<QDBusConnection>(
                QDBusConnection::connectToBus(m_home.bus.address(), QStringLiteral("test%1").arg(++m_busCount)));
        }
        return *m_bus;
    }

    std::unique_ptr<QProcess> startNubo()
    {
        auto nubo = std::make_unique<QProcess>();
        nubo->setProcessEnvironment(m_home.environment());
        nubo->start(QStringLiteral(NUBO_EXECUTABLE), {});
        return nubo;
    }

    // Calls the running Nubo; the reply comes once its event loop runs.
    QDBusMessage call(const QString &method, const QVariantList &args)
    {
        QDBusMessage msg = QDBusMessage::createMethodCall(DesktopBusNames::name(), DesktopBusNames::path(),
                                                          QStringLiteral("org.freedesktop.Application"), method);
        msg.setArguments(args);
        return bus().call(msg, QDBus::Block, 30000);
    }

    struct DesktopBusNames {
        static QString name() { return QLatin1String(host::DesktopBus::appId); }
        static QString path() { return QLatin1String(host::DesktopBus::objectPath); }
    };

    static void stop(QProcess &nubo)
    {
        if (nubo.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(nubo.processId()), SIGTERM);
        nubo.waitForFinished(30000);
    }

private slots:
    void initTestCase()
    {
        if (!m_home.bus.daemon)
            QSKIP("needs dbus-daemon");
        QVERIFY(bus().isConnected());
    }
    void init()
    {
        m_home.prepareRuntime();
        writeFile(m_dir.filePath("config/nubo/preferences.json"), R"({"onboarding_done": true})");
    }
    void cleanup()
    {
        // A named connection lives on until it is disconnected, and with it any
        // name the test took.
        if (m_bus) {
            const QString name = m_bus->name();
            m_bus.reset();
            QDBusConnection::disconnectFromBus(name);
        }
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    // The protocol as the desktop sees it: Activate on the name's owner, exit 0,
    // and nothing of Nubo's own files touched.
    void secondLaunch_activatesTheOwnerAndLeavesTheFilesAlone()
    {
        RecordingApplication running;
        QVERIFY(bus().registerObject(DesktopBusNames::path(), &running, QDBusConnection::ExportScriptableSlots));
        QVERIFY(bus().registerService(DesktopBusNames::name()));
        QDir(m_dir.filePath("config")).removeRecursively();

        auto nubo = startNubo();
        QTRY_COMPARE_WITH_TIMEOUT(nubo->state(), QProcess::NotRunning, 30000);
        QCOMPARE(nubo->exitStatus(), QProcess::NormalExit);
        QCOMPARE(nubo->exitCode(), 0);
        QCOMPARE(running.activations, 1);
        QVERIFY(!QFile::exists(m_dir.filePath("config/nubo")));
        QVERIFY(!QFile::exists(dataFolder()));
    }

    // The issue's case: autostart plus a click in the launcher. The second sees the
    // first on the bus and is gone at once, never waiting on the data folder.
    void secondNubo_exitsAtOnceAndTheFirstAnswersTheDesktop()
    {
        auto first = startNubo();
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(bus().interface()->isServiceRegistered(DesktopBusNames::name()), 30000);
        const QDBusMessage activated = call(QStringLiteral("Activate"), {QVariantMap()});
        QVERIFY2(activated.type() == QDBusMessage::ReplyMessage, qPrintable(activated.errorMessage()));

        auto second = startNubo();
        QVERIFY(second->waitForFinished(15000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(!second->readAllStandardError().contains("holds the data folder"));
        QCOMPARE(first->state(), QProcess::Running);

        // An action it does not know is refused; one it knows runs.
        const QDBusMessage unknown =
            call(QStringLiteral("ActivateAction"), {QStringLiteral("dance"), QVariantList(), QVariantMap()});
        QCOMPARE(unknown.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(unknown.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
        const QDBusMessage quit =
            call(QStringLiteral("ActivateAction"), {QStringLiteral("quit"), QVariantList(), QVariantMap()});
        QCOMPARE(quit.type(), QDBusMessage::ReplyMessage);
        QVERIFY(first->waitForFinished(30000));
        QCOMPARE(first->exitStatus(), QProcess::NormalExit);
        QCOMPARE(first->exitCode(), 0);
    }

    void withoutABus_runsAloneAndSaysSo()
    {
        QProcessEnvironment env = m_home.environment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_dir.filePath("no-bus-here"));
        QProcess nubo;
        nubo.setProcessEnvironment(env);
        nubo.start(QStringLiteral(NUBO_EXECUTABLE), {});
        QByteArray err;
        QTRY_VERIFY_WITH_TIMEOUT((err += nubo.readAllStandardError()).contains("\n"), 30000);
        QVERIFY2(err.startsWith("nubo: no D-Bus session bus"), err.constData());
        QCOMPARE(err.count("D-Bus"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dataFolder() + "/daily_stats.lock"), 30000);
        stop(nubo);
        QCOMPARE(nubo.exitCode(), 0);
    }

    // A Nubo of another session holds the data folder: one line, then SIGTERM ends
    // the wait at once and nothing is written.
    void heldDataFolder_waitsInOneLineAndStopsAtSigterm()
    {
        QDir(m_dir.filePath("config")).removeRecursively();
        auto held = Box::open(dataFolder(), QStringLiteral("daily_stats"));
        QVERIFY(held.ok());
        const QStringList before = QDir(dataFolder()).entryList(QDir::Files);

        auto nubo = startNubo();
        QByteArray err;
        QTRY_VERIFY2_WITH_TIMEOUT((err += nubo->readAllStandardError()).contains("holds the data folder"),
                                  err.constData(), 30000);
        QTest::qWait(500);
        err += nubo->readAllStandardError();
        QCOMPARE(err.count("\n"), 1);
        QVERIFY2(err.startsWith("StatsDatabase: another Nubo holds the data folder " + dataFolder().toLocal8Bit()),
                 err.constData());

        QElapsedTimer sinceSignal;
        sinceSignal.start();
        ::kill(pid_t(nubo->processId()), SIGTERM);
        QVERIFY(nubo->waitForFinished(30000));
        QVERIFY2(sinceSignal.elapsed() < 5000, "the wait went on after SIGTERM");
        QCOMPARE(nubo->exitStatus(), QProcess::NormalExit);
        QCOMPARE(nubo->exitCode(), 0);
        QCOMPARE(QDir(dataFolder()).entryList(QDir::Files), before);
        QVERIFY(!QFile::exists(m_dir.filePath("config/nubo")));
    }

    // What the user saved while this Nubo waited is what it runs on.
    void preferences_areReadOnlyOnceTheFolderIsHeld()
    {
        const QString prefs = m_dir.filePath("prefs.json");
        writeFile(prefs, R"({"user_name": "Old"})");
        auto held = Box::open(m_dir.filePath("store"), QStringLiteral("break_sessions"));
        QVERIFY(held.ok());

        test::LogCapture log;
        ServiceLocator locator;
        LocatorConfig config;
        config.preferencesPath = prefs;
        config.dataDirectory = m_dir.filePath("store");
        int pauses = 0;
        config.lockPause = [&](std::chrono::milliseconds) {
            if (++pauses == 2) {
                // The other Nubo saves and quits.
                writeFile(prefs, R"({"user_name": "New"})");
                held.value()->close();
            }
            return true;
        };
        QVERIFY(setupServiceLocator(locator, config).ok());
        QCOMPARE(locator.get<SettingsRepository>().load().userName, QStringLiteral("New"));
        QCOMPARE(log.lines().filter("holds the data folder").size(), 1);
    }

    void endedWait_failsTheSetUpWithoutReadingOrWriting()
    {
        auto held = Box::open(m_dir.filePath("store"), QStringLiteral("water_entries"));
        QVERIFY(held.ok());
        ServiceLocator locator;
        LocatorConfig config;
        config.preferencesPath = m_dir.filePath("config2/prefs.json");
        config.dataDirectory = m_dir.filePath("store");
        config.lockPause = [](std::chrono::milliseconds) { return false; };
        test::LogCapture log;
        const Status st = setupServiceLocator(locator, config);
        QVERIFY(!st.ok());
        QVERIFY2(st.error().message.contains("stopped waiting"), qPrintable(st.error().message));
        QVERIFY(!QFile::exists(m_dir.filePath("config2")));
    }
};

QTEST_MAIN(TestOneInstance)
#include "tst_oneinstance.moc"
