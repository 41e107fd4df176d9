// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: the first page follows onboarding, and the root view follows the
// saved appearance without rebuilding for other saves.
#include "app/application.h"
#include "core/route/approuter.h"
#include "data/repositories/settingsrepository.h"
#include "presentation/shell/approot.h"
#include "support/logcapture.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Imports the statically linked QML plugin so its types resolve when the application loads its
// pages.
Q_IMPORT_QML_PLUGIN(NuboPlugin)

using namespace nubo;

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void firstPage_data()
    {
        QTest::addColumn<QByteArray>("prefs");
        QTest::addColumn<QString>("path");
        // A missing file and an empty object both count as onboarding not yet done, so both start
        // on the onboarding page.
        QTest::newRow("no preferences file") << QByteArray() << "/onboarding";
        QTest::newRow("empty preferences") << QByteArray("{}") << "/onboarding";
        QTest::newRow("onboarding done") << QByteArray("{\"onboarding_done\": true}") << "/";
    }
    void firstPage()
    {
        QFETCH(QByteArray, prefs);
        QFETCH(QString, path);
        QTemporaryDir dir;
        LocatorConfig config;
        config.preferencesPath = dir.filePath("config/preferences.json");
        config.dataDirectory = dir.filePath("data");
        // The no-file row writes nothing, so the application meets a missing file rather than an
        // empty one. The config directory is created first because opening a QFile for writing
        // does not create parent directories.
        if (!prefs.isEmpty()) {
            QDir().mkpath(dir.filePath("config"));
            QFile f(config.preferencesPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(prefs);
        }
        // Log capture starts before the Application exists, so the check at the end sees every
        // line written during start-up.
        test::LogCapture log;
        Application app(config);
        const Status st = app.start();
        // On failure the status's error message becomes the failure text. On success an empty
        // string is used, so st.error() is read only when the status reports an error.
        QVERIFY2(st.ok(), st.ok() ? "" : qPrintable(st.error().message));
        QCOMPARE(app.currentPath(), path);
        QVERIFY(app.window());
        QVERIFY(app.window()->isVisible());
        QVERIFY(app.window()->flags().testFlag(Qt::FramelessWindowHint));
        // Only a missing desktop facility may be mentioned: offscreen there is no
        // colour-scheme portal and no tray, and a test has no host.
        QStringList others = log.lines();
        // Drops the lines that offscreen runs produce when the desktop lacks a colour-scheme
        // portal, a tray, window raising or a host handler. Any line left over means start-up
        // logged something unexpected.
        others.removeIf([](const QString &l) {
            return l.startsWith(QStringLiteral("SystemColorScheme: "))
                   || l.startsWith(QStringLiteral("TrayService: no system tray"))
                   // The offscreen platform cannot raise windows and has no X11 tray signal.
                   || l.startsWith(QStringLiteral("This plugin does not support"))
                   || l.contains(QStringLiteral("systemTrayWindowChanged"))
                   || (l.startsWith(QStringLiteral("WindowService: "))
                       && l.endsWith(QStringLiteral("unavailable: no handler")))
                   // Onboarding shows whether Nubo already starts at login.
                   || l == QStringLiteral("StartupService: cannot read launch at login: no handler");
        });
        // Every remaining line fails the check and is printed in full, one per line.
        QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char('\n'))));
    }

    void rootView_followsOnlyAppearanceChanges()
    {
        QTemporaryDir dir;
        LocatorConfig config;
        config.preferencesPath = dir.filePath("preferences.json");
        config.dataDirectory = dir.filePath("data");
        Application app(config);
        QVERIFY(app.start().ok());
        auto &settings = app.locator().get<SettingsRepository>();

        // The root is given the same repository the application uses, so saves made through
        // settings are the ones the root reacts to.
        AppRoot root(settings, app.locator().get<AppRouter>());
        QCOMPARE(root.appearance(), Appearance::system);
        QSignalSpy spy(&root, &AppRoot::appearanceChanged);

        // A save that changes only workMinutes must not emit appearanceChanged. processEvents lets
        // any queued notification arrive before the count is taken.
        QVERIFY(settings.save(settings.load().copyWith({.workMinutes = 30})));
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);

        // Two saves follow, but only the first changes appearance, so exactly one signal is
        // expected and the root then reports dark.
        QVERIFY(settings.save(settings.load().copyWith({.appearance = Appearance::dark})));
        QVERIFY(settings.save(settings.load().copyWith({.soundsEnabled = true})));
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(root.appearance(), Appearance::dark);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
