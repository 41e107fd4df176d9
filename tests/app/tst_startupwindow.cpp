// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up steps 3, 4 and 7: the window service prepares the window, then the
// tray item comes up, then the popover opens on its first page.
#include "app/application.h"
#include "core/hostchannels.h"
#include "services/timerengine.h"
#include "support/fakemenubaritem.h"
#include "support/fakewindowmanager.h"

#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(NuboPlugin)

using namespace nubo;
using namespace nubo::test;

class TestStartupWindow : public QObject {
    Q_OBJECT
private slots:
    void windowThenTrayThenPopover_data()
    {
        QTest::addColumn<QByteArray>("prefs");
        QTest::addColumn<bool>("trayAvailable");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("popover");
        // The calls the window manager should receive when the popover opens on the timer page.
        // Rows that end on the timer page append them after the start-up calls below.
        const QStringList timerPage{"setWindowButtonsVisible true",
                                    "setAlwaysOnTop false",
                                    "setResizable false",
                                    "setSize 360x600",
                                    "center",
                                    "show",
                                    "focus"};
        // Onboarding opens a larger 720x560 page and goes straight to placement, without the timer
        // page's button, on-top and resize calls.
        QTest::newRow("first start") << QByteArray("{}") << true << "/onboarding"
                                     << QStringList({"setSize 720x560", "center", "show", "focus"});
        QTest::newRow("onboarding done") << QByteArray("{\"onboarding_done\": true}") << true << "/" << timerPage;
        // With no tray the window must stay reachable from the taskbar, so setSkipTaskbar false
        // comes before the timer-page calls.
        QTest::newRow("no tray") << QByteArray("{\"onboarding_done\": true}") << false << "/"
                                 << QStringList{"setSkipTaskbar false"} + timerPage;
    }
    void windowThenTrayThenPopover()
    {
        QFETCH(QByteArray, prefs);
        QFETCH(bool, trayAvailable);
        QFETCH(QString, path);
        QFETCH(QStringList, popover);
        QTemporaryDir dir;
        FakeWindowManager window;
        FakeMenuBarItem tray;
        // Whether the fake tray reports itself available decides the "no tray" row's extra taskbar
        // call.
        tray.available = trayAvailable;
        LocatorConfig config;
        config.preferencesPath = dir.filePath("preferences.json");
        config.dataDirectory = dir.filePath("data");
        config.windowManager = &window;
        config.menuBarItem = &tray;
        // Every row writes a file, even "{}", so the application always finds preferences here.
        QFile f(config.preferencesPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(prefs);
        f.close();

        Application app(config);
        const Status st = app.start();
        QVERIFY2(st.ok(), st.ok() ? "" : qPrintable(st.error().message));
        // The window is first prepared hidden, always on top and protected from closing, before
        // the tray comes up. The popover's own calls then follow in the log.
        const QStringList init{"ensureInitialized",
                               "prepareToShow 360x600 skipTaskbar=1",
                               "setResizable false",
                               "setAlwaysOnTop true",
                               "hide",
                               "setPreventClose true"};
        // Comparing the whole log at once checks the order of the calls as well as their content.
        QCOMPARE(*window.log, init + popover);
        QCOMPARE(tray.icons.first(), "assets/tray/base_1.png");
        QCOMPARE(tray.heardSignals(), 3);
        QCOMPARE(app.currentPath(), path);
        // The engine waits for the user.
        QVERIFY(holds<TimerIdle>(app.locator().get<TimerEngine>().state()));
    }

    void firstPlacement_clampsAWindowTheHostKnows()
    {
        QTemporaryDir dir;
        FakeWindowManager window;
        FakeMenuBarItem tray;
        // A separate channel set lets the test see every clampToScreen call on the screens
        // channel.
        HostChannels channels;
        QWindow *known = nullptr;
        QList<QWindow *> clampedWith;
        channels.setHandler(channel::screens, [&](const QString &method, const QVariantMap &) {
            // The handler receives only the method and arguments, not a window, so it records
            // whichever window windowCreated last reported.
            if (method == u"clampToScreen")
                clampedWith.append(known);
            return ChannelReply::success();
        });
        LocatorConfig config;
        config.preferencesPath = dir.filePath("preferences.json");
        config.dataDirectory = dir.filePath("data");
        config.windowManager = &window;
        config.menuBarItem = &tray;
        config.channels = &channels;
        // If a clamp arrived before this ran, a null pointer would be recorded and the comparison
        // with app.window() below would fail.
        config.windowCreated = [&](QWindow *w) { known = w; };
        QFile f(config.preferencesPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"onboarding_done\": true}");
        f.close();

        Application app(config);
        QVERIFY(app.start().ok());
        // There must be at least one clamp, and each one must have happened after the
        // application's window had been reported.
        QVERIFY(!clampedWith.isEmpty());
        for (QWindow *w : clampedWith)
            QCOMPARE(w, static_cast<QWindow *>(app.window()));
        // The handler is removed before app is destroyed at the end of scope, so no call during
        // teardown reaches the lambda's captured locals.
        channels.removeHandler(channel::screens);
    }
};

QTEST_MAIN(TestStartupWindow)
#include "tst_startupwindow.moc"
