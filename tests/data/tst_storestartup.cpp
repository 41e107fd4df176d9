// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxfixture.h"
#include "support/processhome.h"

#include "app/setupservicelocator.h"
#include "core/servicelocator.h"
#include "data/repositories/statsrepository.h"
#include "data/sources/local/statsdatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace nubo;
using namespace nubo::test;

/// The record store at start-up: opened before the registrations, fatal when it
/// cannot be opened, flushed and released when the process is asked to end.
class TestStoreStartup : public QObject {
    Q_OBJECT

    test::ProcessHome m_home;
    // A reference to the home's own directory, so the emptying in cleanup acts on the same folder
    // that the child processes are pointed at through environment().
    QTemporaryDir &m_dir = m_home.dir;

    // A child started with this environment keeps its data under m_dir; the tests below look for
    // its boxes in data/nubo there.
    QProcessEnvironment environment() const { return m_home.environment(); }

private slots:
    void init() { m_home.prepareRuntime(); }
    // Empties the directory but recreates it at once, because the QTemporaryDir keeps owning the
    // path and every later test and child writes into it again.
    void cleanup()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    // The lock file existing straight after setup shows the store was opened during
    // setupServiceLocator, before any repository is fetched.
    void registrations_shareTheOpenedStore()
    {
        ServiceLocator locator;
        LocatorConfig config;
        config.preferencesPath = m_dir.filePath("prefs.json");
        config.dataDirectory = m_dir.filePath("store");
        // A fixed clock makes the day key known, so the record written through the repository can
        // be read back by that key below.
        config.clock = [] { return LocalDateTime::fromParts(2025, 3, 5, 9); };
        QVERIFY(setupServiceLocator(locator, config).ok());
        QVERIFY(QFileInfo::exists(m_dir.filePath("store/daily_stats.lock")));

        auto &repo = locator.get<StatsRepository>();
        QVERIFY(repo.addFocusMinutes(config.clock()).ok());
        QCOMPARE(repo.getToday().value().focusMinutes, 1);
        // The record written through StatsRepository is visible through the locator's
        // StatsDatabase, so both registrations work on one opened store.
        QVERIFY(locator.get<StatsDatabase>().readDaily("2025-03-05").value().has_value());
        QCOMPARE(locator.get<StatsDatabase>().directory(), m_dir.filePath("store"));
    }

    void damagedStore_isSetAsideAndNuboStarts()
    {
        // Sixteen zero bytes where the day records were: the file is copied aside,
        // its unreadable bytes are dropped, and Nubo runs.
        QDir().mkpath(m_dir.filePath("data/nubo"));
        const QString box = m_dir.filePath("data/nubo/daily_stats.box");
        writeFile(box, QByteArray(16, '\0'));

        // The store opens its boxes at start-up, so the water lock appearing, waited for up to 30
        // s, shows start-up got past the damaged daily box.
        QProcess nubo;
        nubo.setProcessEnvironment(environment());
        nubo.start(QStringLiteral(NUBO_EXECUTABLE), {});
        QVERIFY(nubo.waitForStarted());
        const QString lock = m_dir.filePath("data/nubo/water_entries.lock");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lock), 30000);
        ::kill(pid_t(nubo.processId()), SIGTERM);
        QVERIFY(nubo.waitForFinished(30000));
        QCOMPARE(nubo.exitCode(), 0);

        // Exactly one copy, holding the original sixteen bytes, while the box itself is left
        // empty.
        const QStringList copies =
            QDir(m_dir.filePath("data/nubo")).entryList({"daily_stats.box.damaged-*"}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readFile(m_dir.filePath("data/nubo/" + copies.first())), QByteArray(16, '\0'));
        QCOMPARE(readFile(box), QByteArray());
        const QString err = QString::fromLocal8Bit(nubo.readAllStandardError());
        // The message on standard error names both the damaged box and the copy's full path.
        QVERIFY2(err.contains("Box: " + box + " was damaged; kept a copy as "
                              + m_dir.filePath("data/nubo/" + copies.first())),
                 qPrintable(err));
    }

    void sigterm_quitsThroughTheEventLoop()
    {
        QProcess nubo;
        nubo.setProcessEnvironment(environment());
        nubo.start(QStringLiteral(NUBO_EXECUTABLE), {});
        QVERIFY(nubo.waitForStarted());
        const QString lock = m_dir.filePath("data/nubo/water_entries.lock");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lock), 30000);
        ::kill(pid_t(nubo.processId()), SIGTERM);
        QVERIFY(nubo.waitForFinished(30000));
        // NormalExit with code 0 shows the signal ended the event loop; a process ended by the
        // default SIGTERM action would report CrashExit.
        QCOMPARE(nubo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(nubo.exitCode(), 0);
        // The boxes were closed on the way out.
        QVERIFY(!QFileInfo::exists(lock));
        QVERIFY(QFileInfo::exists(m_dir.filePath("data/nubo/daily_stats.box")));
    }
};

QTEST_GUILESS_MAIN(TestStoreStartup)
#include "tst_storestartup.moc"
