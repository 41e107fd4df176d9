// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up failures are seen: one line on stderr and a small error dialog, then
// exit status 1; without any display, one line and exit status 1, never an abort.
#include "host/startupfailure.h"
#include "support/processhome.h"

#include "data/boxfixture.h"

#include "data/sources/local/jsonpreferencesstore.h"
#include "data/sources/local/statsdatabase.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

using namespace nubo;

namespace {

// Truncate replaces any earlier contents. The file is closed when f goes out of scope at the end
// of the helper.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A box frame whose checksum holds but whose key type no version knows.
QByteArray frameOfUnknownType()
{
    // The payload is wrapped with a valid length and checksum, so only its key type can make the
    // load fail.
    return test::withLengthAndCrc(QByteArray("\x02xyzw", 5) + test::textValue("v"));
}

} // namespace

class TestHostStartup : public QObject {
    Q_OBJECT

    test::ProcessHome m_home;
    // A reference to the ProcessHome's folder; it is declared after m_home, so m_home already
    // exists when this is bound.
    QTemporaryDir &m_dir = m_home.dir;

    // Each child process gets this environment, which points its folders into m_home.
    QProcessEnvironment environment() const { return m_home.environment(); }

private slots:
    // Runs before every test function and every data row.
    void init() { m_home.prepareRuntime(); }
    void cleanup()
    {
        // Write permission is restored first because the read-only row removes it, and
        // removeRecursively could not delete inside otherwise. The folder is then recreated empty
        // at the same path, so paths in data rows stay valid.
        QFile::setPermissions(m_dir.filePath("data/nubo"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void dialog_saysWhatFailedAndWhereTheFilesAre()
    {
        const QString message = QStringLiteral("cannot open the record store: cannot open /x/daily_stats.box: boom");
        // The two paths passed in are the locations that must appear in the informative text.
        const auto box = host::startupFailureDialog(
            message, {JsonPreferencesStore::defaultPath(), StatsDatabase::defaultDirectory()});
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->windowTitle(), QStringLiteral("Nubo"));
        QCOMPARE(box->text(), QStringLiteral("Nubo could not start."));
        // The failure message comes first, followed by a blank line and then the file locations.
        QVERIFY(box->informativeText().startsWith(message + "\n\n"));
        QVERIFY(box->informativeText().contains(JsonPreferencesStore::defaultPath()));
        QVERIFY(box->informativeText().contains(StatsDatabase::defaultDirectory()));
    }

    void missingDisplay_data()
    {
        // An empty value in a row means the variable is unset.
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no DISPLAY") << QByteArray() << QByteArray()
                                    << "needs an X11 or XWayland display, and DISPLAY is not set";
        QTest::newRow("xcb chosen, no DISPLAY")
            << QByteArray("xcb") << QByteArray() << "needs an X11 or XWayland display, and DISPLAY is not set";
        QTest::newRow("nobody answers") << QByteArray() << QByteArray(":987")
                                        << "needs an X11 or XWayland display, and none answers at DISPLAY=:987";
        // With a non-X platform chosen, no problem is reported, and the empty optional reads as an
        // empty string below.
        QTest::newRow("another platform") << QByteArray("offscreen") << QByteArray() << QString();
    }
    void missingDisplay()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QString, problem);
        const QByteArray oldPlatform = qgetenv("QT_QPA_PLATFORM");
        const QByteArray oldDisplay = qgetenv("DISPLAY");
        // hadDisplay tells an unset DISPLAY apart from one set to an empty value, which oldDisplay
        // alone cannot.
        const bool hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
        auto set = [](const char *name, const QByteArray &value) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("QT_QPA_PLATFORM", platform);
        set("DISPLAY", display);
        // The environment is restored right after the call, before any check, so a failing
        // comparison leaves no changed variables behind.
        const auto found = host::missingDisplay();
        set("QT_QPA_PLATFORM", oldPlatform);
        if (hadDisplay)
            qputenv("DISPLAY", oldDisplay);
        QCOMPARE(found.value_or(QString()), problem);
    }

    // DISPLAY unset, also in a Wayland session without XWayland: one line, status 1.
    void nubo_withoutADisplay_saysSoAndExits1_data()
    {
        QTest::addColumn<bool>("wayland");
        QTest::newRow("X11 session") << false;
        QTest::newRow("Wayland without XWayland") << true;
    }
    void nubo_withoutADisplay_saysSoAndExits1()
    {
        QFETCH(bool, wayland);
        QProcessEnvironment env = environment();
        // With QT_QPA_PLATFORM removed, the program makes its own platform choice, and it must
        // still find no X display.
        env.remove("QT_QPA_PLATFORM");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        if (wayland) {
            // A Wayland session is advertised with no X server behind it.
            env.insert("WAYLAND_DISPLAY", "wayland-0");
            env.insert("XDG_SESSION_TYPE", "wayland");
        }
        QProcess nubo;
        nubo.setProcessEnvironment(env);
        nubo.start(QStringLiteral(NUBO_EXECUTABLE), {});
        QVERIFY(nubo.waitForFinished(30000));
        QCOMPARE(nubo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(nubo.exitCode(), 1);
        // Standard error must hold exactly this one line and nothing more.
        QCOMPARE(QString::fromLocal8Bit(nubo.readAllStandardError()),
                 QStringLiteral("nubo: needs an X11 or XWayland display, and DISPLAY is not set\n"));
    }

    // Each failure: the one line on stderr, then the dialog waits (the process runs
    // on) until it is closed (here by SIGTERM), then status 1.
    void nubo_failedStart_showsTheLineAndTheDialog_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("line");
        // The expected lines are built from m_dir paths; cleanup recreates the folder at the same
        // path, so they hold for every row.
        QTest::newRow("data folder is a file")
            << "file"
            << "nubo: cannot open the record store: cannot open " + m_dir.filePath("data/nubo/daily_stats.box")
                   + ": cannot create folder " + m_dir.filePath("data/nubo") + ": Not a directory";
        // The read-only row pins only the prefix of the message.
        QTest::newRow("data folder read-only") << "readonly"
                                               << "nubo: cannot open the record store: cannot ";
        QTest::newRow("box damaged beyond use")
            << "beyond"
            << "nubo: cannot open the record store: cannot open " + m_dir.filePath("data/nubo/daily_stats.box")
                   + ": Unsupported key type. Frame might be corrupted.";
        QTest::newRow("preferences.json is a folder")
            << "prefsdir"
            << "nubo: cannot open preferences: cannot read " + m_dir.filePath("config/nubo/preferences.json")
                   + ": it is a folder, not a file";
    }
    void nubo_failedStart_showsTheLineAndTheDialog()
    {
        QFETCH(QString, setup);
        QFETCH(QString, line);
        if (setup == u"file") {
            QDir().mkpath(m_dir.filePath("data"));
            writeFile(m_dir.filePath("data/nubo"), "not a folder");
        } else if (setup == u"readonly") {
            // Root ignores permission bits, so this row cannot fail as intended.
            if (::geteuid() == 0)
                QSKIP("root writes into read-only folders");
            QDir().mkpath(m_dir.filePath("data/nubo"));
            // The folder is left readable and searchable but not writable.
            QFile::setPermissions(m_dir.filePath("data/nubo"), QFile::ReadOwner | QFile::ExeOwner);
        } else if (setup == u"beyond") {
            QDir().mkpath(m_dir.filePath("data/nubo"));
            writeFile(m_dir.filePath("data/nubo/daily_stats.box"), frameOfUnknownType());
        } else if (setup == u"prefsdir") {
            // A folder sits where preferences.json should be.
            QDir().mkpath(m_dir.filePath("config/nubo/preferences.json"));
        }

        QProcess nubo;
        nubo.setProcessEnvironment(environment());
        nubo.start(QStringLiteral(NUBO_EXECUTABLE), {});
        QVERIFY(nubo.waitForStarted());
        QByteArray err;
        // Reads are accumulated, because one read can return part of a line; the retry stops at
        // the first newline or after 30 s.
        QTRY_VERIFY_WITH_TIMEOUT((err += nubo.readAllStandardError()).contains('\n'), 30000);
        const QString first = QString::fromLocal8Bit(err).section(u'\n', 0, 0);
        QVERIFY2(first.startsWith(line), qPrintable(first));
        // The dialog holds the process until it is closed.
        QTest::qWait(500);
        QCOMPARE(nubo.state(), QProcess::Running);
        ::kill(pid_t(nubo.processId()), SIGTERM);
        QVERIFY(nubo.waitForFinished(30000));
        QCOMPARE(nubo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(nubo.exitCode(), 1);
    }

    // The user's languages in their order: the first Nubo speaks wins, English listed
    // before it keeps English (which installs nothing and says nothing).
    void nubo_speaksTheFirstLanguageOfTheSession_data()
    {
        // Each row gives LANG, LANGUAGE (empty means unset) and the expected start of the first
        // stderr line.
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("firstLine");
        // When no catalogue is installed, the first line is the preferences failure itself.
        const QString failure = QStringLiteral("nubo: cannot open preferences");
        QTest::newRow("German") << "de_DE.UTF-8" << QString() << "Translations: de_DE";
        QTest::newRow("German of Austria") << "de_AT.UTF-8" << QString() << "Translations: de_AT";
        QTest::newRow("no catalogue for French") << "fr_FR.UTF-8" << QString() << failure;
        QTest::newRow("English first") << "de_DE.UTF-8"
                                       << "en_GB:de" << failure;
        QTest::newRow("French, then German") << "fr_FR.UTF-8"
                                             << "fr:de"
                                             << "Translations: de";
    }
    void nubo_speaksTheFirstLanguageOfTheSession()
    {
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(QString, firstLine);
        // The preferences folder makes start-up fail after the language has been chosen, so every
        // row produces a stderr line and then waits in the dialog.
        QDir().mkpath(m_dir.filePath("config/nubo/preferences.json"));
        QProcessEnvironment env = environment();
        // These variables take precedence over LANG, so they are cleared to keep each row to its
        // own LANG and LANGUAGE.
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), lang);
        if (!language.isEmpty())
            env.insert(QStringLiteral("LANGUAGE"), language);
        QProcess nubo;
        nubo.setProcessEnvironment(env);
        nubo.start(QStringLiteral(NUBO_EXECUTABLE), {});
        QVERIFY(nubo.waitForStarted());
        QByteArray err;
        QTRY_VERIFY_WITH_TIMEOUT((err += nubo.readAllStandardError()).contains('\n'), 30000);
        const QString first = QString::fromLocal8Bit(err).section(u'\n', 0, 0);
        QVERIFY2(first.startsWith(firstLine), qPrintable(first));
        ::kill(pid_t(nubo.processId()), SIGTERM);
        QVERIFY(nubo.waitForFinished(30000));
    }
};

// A full application object is needed because the dialog test builds a QMessageBox.
QTEST_MAIN(TestHostStartup)
#include "tst_hoststartup.moc"
