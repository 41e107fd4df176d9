// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the desktop asks of a running Nubo goes through the tray menu's commands,
// and only while the menu offers them.
#include "app/application.h"
#include "app/desktopactions.h"
#include "core/route/approuter.h"
#include "services/timerengine.h"
#include "services/window/windowservice.h"
#include "support/fakemenubaritem.h"
#include "support/fakewindowmanager.h"

#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Links the statically imported NuboPlugin QML module into this test binary, so the Application
// started by each Rig can load its QML types.
Q_IMPORT_QML_PLUGIN(NuboPlugin)

using namespace nubo;
using namespace std::chrono_literals;

namespace {

// Keeps the part of describe() before the first '(': a description such as "TimerPaused(…)" gives
// "TimerPaused". A description without '(' comes back whole.
QString kind(const TimerState &state)
{
    return describe(state).section(u'(', 0, 0);
}

// A started Nubo on fakes, the timer brought into a named state.
struct Rig {
    // Holds the config and data folders for one Rig and is removed with it, so no test sees
    // another's preferences or data.
    QTemporaryDir dir;
    // The fakes are declared before app, so app is destroyed first and never outlives the window
    // manager and tray item its config points at.
    test::FakeWindowManager window;
    test::FakeMenuBarItem tray;
    std::unique_ptr<Application> app;

    explicit Rig(const QString &state)
    {
        // QFile does not create missing folders, so the config folder must exist before the open.
        // A failed open is not checked; start then runs without the file.
        QDir().mkpath(dir.filePath("config"));
        QFile prefs(dir.filePath("config/preferences.json"));
        if (prefs.open(QIODevice::WriteOnly))
            prefs.write(R"({"onboarding_done": true})");
        prefs.close();
        LocatorConfig config;
        config.preferencesPath = prefs.fileName();
        config.dataDirectory = dir.filePath("data");
        config.windowManager = &window;
        config.menuBarItem = &tray;
        app = std::make_unique<Application>(std::move(config));
        if (const Status st = app->start(); !st)
            qFatal("start failed: %s", qPrintable(st.error().message));
        // The working hours are set before start() so that start lands in TimerResting, as the
        // "start while resting" row expects.
        if (state == u"resting") {
            WorkingHours none; // on, with no hours on any day
            none.enabled = true;
            engine().setWorkingHours(none);
        }
        // Any name other than "idle" starts the engine, so "working" and "resting" need no branch
        // of their own; "paused" and "onBreak" then act on the running timer.
        if (state != u"idle")
            engine().start();
        if (state == u"paused")
            engine().pause();
        else if (state == u"onBreak")
            engine().takeBreakNow();
        // Lets the state broadcasts and the window service's queued tasks run before a test
        // inspects the window, the page or the tray.
        settle();
    }
    TimerEngine &engine() { return app->locator().get<TimerEngine>(); }
    DesktopActions &actions() { return *app->desktopActions(); }
    // Broadcasts and the window service's queue run on the event loop.
    static void settle()
    {
        // Runs a fixed five rounds, so work that posts further events is finished only while the
        // chain stays within five rounds.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

} // namespace

class TestDesktopActions : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the starting state, the action and its parameters, then the timer kind and
    // page expected afterwards. Rows the menu would not offer, such as "stop on a break" or
    // "take-break while idle", still expect activateAction to report ok, and the state and page
    // stay unchanged.
    void action_runsTheMenuCommandWhenTheMenuOffersIt_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantList>("parameters");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("path");

        const QVariantList none;
        QTest::newRow("start") << "idle"
                               << "start" << none << "TimerWorking"
                               << "/";
        QTest::newRow("start while working") << "working"
                                             << "start" << none << "TimerWorking"
                                             << "/";
        QTest::newRow("stop") << "working"
                              << "stop" << none << "TimerIdle"
                              << "/";
        QTest::newRow("stop while idle") << "idle"
                                         << "stop" << none << "TimerIdle"
                                         << "/";
        QTest::newRow("stop while resting") << "resting"
                                            << "stop" << none << "TimerIdle"
                                            << "/";
        QTest::newRow("start while resting") << "resting"
                                             << "start" << none << "TimerResting"
                                             << "/";
        QTest::newRow("stop on a break") << "onBreak"
                                         << "stop" << none << "TimerOnBreak"
                                         << "/break";
        QTest::newRow("pause") << "working"
                               << "pause" << none << "TimerPaused"
                               << "/";
        QTest::newRow("pause while paused") << "paused"
                                            << "pause" << none << "TimerPaused"
                                            << "/";
        QTest::newRow("resume") << "paused"
                                << "resume" << none << "TimerWorking"
                                << "/";
        QTest::newRow("resume while working") << "working"
                                              << "resume" << none << "TimerWorking"
                                              << "/";
        QTest::newRow("take-break") << "working"
                                    << "take-break" << none << "TimerOnBreak"
                                    << "/break";
        QTest::newRow("take-break while idle") << "idle"
                                               << "take-break" << none << "TimerIdle"
                                               << "/";
        // The minutes come as an int here and as a qint64 in the next row; both must be accepted.
        QTest::newRow("step-away, a menu length") << "working"
                                                  << "step-away" << QVariantList{30} << "TimerSteppedAway"
                                                  << "/";
        QTest::newRow("step-away, another length") << "working"
                                                   << "step-away" << QVariantList{qint64(45)} << "TimerSteppedAway"
                                                   << "/";
        QTest::newRow("step-away while idle") << "idle"
                                              << "step-away" << QVariantList{10} << "TimerIdle"
                                              << "/";
        QTest::newRow("step-away on a break") << "onBreak"
                                              << "step-away" << QVariantList{10} << "TimerOnBreak"
                                              << "/break";
        QTest::newRow("settings") << "working"
                                  << "settings" << none << "TimerWorking"
                                  << "/settings";
        QTest::newRow("stats") << "idle"
                               << "stats" << none << "TimerIdle"
                               << "/stats";
        QTest::newRow("settings on a break") << "onBreak"
                                             << "settings" << none << "TimerOnBreak"
                                             << "/break";
    }
    void action_runsTheMenuCommandWhenTheMenuOffersIt()
    {
        QFETCH(QString, from);
        QFETCH(QString, action);
        QFETCH(QVariantList, parameters);
        QFETCH(QString, state);
        QFETCH(QString, path);
        Rig rig(from);
        QVERIFY(rig.actions().activateAction(action, parameters).ok());
        Rig::settle();
        QCOMPARE(kind(rig.engine().state()), state);
        QCOMPARE(rig.app->currentPath(), path);
        // Remaining time is checked only when stepping away took effect. For example, 45 minutes
        // must leave exactly 45 minutes remaining.
        if (action == u"step-away" && state == u"TimerSteppedAway") {
            const auto &away = std::get<TimerSteppedAway>(rig.engine().state());
            QCOMPARE(away.remaining, Duration(std::chrono::minutes(parameters.first().toInt())));
        }
    }

    // The fake tray item reports destroyed once the app has ended. During a break, quit still
    // reports ok but leaves the tray in place.
    void quit_endsLikeTheMenusQuitButNotDuringABreak_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("ends");
        QTest::newRow("working") << "working" << true;
        QTest::newRow("on a break") << "onBreak" << false;
    }
    void quit_endsLikeTheMenusQuitButNotDuringABreak()
    {
        QFETCH(QString, from);
        QFETCH(bool, ends);
        Rig rig(from);
        QVERIFY(rig.actions().activateAction(QStringLiteral("quit"), {}).ok());
        QCOMPARE(rig.tray.destroyed, ends);
    }

    // The rows fix the accepted minutes for step-away: 0 and 481 (eight hours plus one minute) are
    // refused. The text "10" and 10.5 are refused rather than converted, and start takes no
    // parameters.
    void badRequests_areRefused_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantList>("parameters");
        QTest::newRow("unknown action") << "snooze" << QVariantList();
        QTest::newRow("step-away without minutes") << "step-away" << QVariantList();
        QTest::newRow("step-away, zero minutes") << "step-away" << QVariantList{0};
        QTest::newRow("step-away, over eight hours") << "step-away" << QVariantList{481};
        QTest::newRow("step-away, minutes as text") << "step-away" << QVariantList{QStringLiteral("10")};
        QTest::newRow("step-away, fractional minutes") << "step-away" << QVariantList{10.5};
        QTest::newRow("start with a parameter") << "start" << QVariantList{1};
    }
    void badRequests_areRefused()
    {
        QFETCH(QString, action);
        QFETCH(QVariantList, parameters);
        // Each refusal starts from a working timer and must leave it working, so a rejected
        // request has no side effect on the engine.
        Rig rig(QStringLiteral("working"));
        QVERIFY(!rig.actions().activateAction(action, parameters).ok());
        Rig::settle();
        QCOMPARE(kind(rig.engine().state()), QStringLiteral("TimerWorking"));
    }

    // A started, working Rig shows its window at once. Activating while the window is focused must
    // keep /settings on screen rather than toggle it away. Once hidden, activation shows the
    // window again on "/", not on the page it last showed.
    void activate_opensThePopoverAndNeverHidesIt()
    {
        Rig rig(QStringLiteral("working"));
        QVERIFY(rig.window.visible);
        // Open and focused: a second activation keeps the page and the window.
        rig.window.focused = true;
        QVERIFY(rig.actions().activateAction(QStringLiteral("settings"), {}).ok());
        Rig::settle();
        rig.actions().activate();
        Rig::settle();
        QVERIFY(rig.window.visible);
        QCOMPARE(rig.app->currentPath(), QStringLiteral("/settings"));

        QVERIFY(rig.app->locator().get<WindowService>().hide().ok());
        Rig::settle();
        QVERIFY(!rig.window.visible);
        rig.actions().activate();
        Rig::settle();
        QVERIFY(rig.window.visible);
        QCOMPARE(rig.app->currentPath(), QStringLiteral("/"));
    }

    // During a break, activation must not touch the window at all: its call log stays exactly as
    // it was, and the break page remains.
    void activate_leavesABreakAlone()
    {
        Rig rig(QStringLiteral("onBreak"));
        const QStringList before = *rig.window.log;
        rig.actions().activate();
        Rig::settle();
        QCOMPARE(*rig.window.log, before);
        QCOMPARE(rig.app->currentPath(), QStringLiteral("/break"));
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so its moc output is included at the end.
// QTEST_MAIN supplies the application object the Rigs need.
QTEST_MAIN(TestDesktopActions)
#include "tst_desktopactions.moc"
