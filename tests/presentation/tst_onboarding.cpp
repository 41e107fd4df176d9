// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The first-run walk-through: its controller over the real settings, engine
// and launch at login (through a fake host channel), and its view model.
#include "app/application.h"
#include "app/setupservicelocator.h"
#include "core/hostchannels.h"
#include "core/route/approuter.h"
#include "core/servicelocator.h"
#include "data/repositories/settingsrepository.h"
#include "presentation/features/onboarding/onboardingcontroller.h"
#include "presentation/features/onboarding/onboardingviewmodel.h"
#include "services/timerengine.h"
#include "support/appworld.h"
#include "support/fakelaunchatlogin.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Drives the first-run walk-through through its view model and controller. The tests check that
// answers start from stored preferences and from the host's launch-at-login state, and that the
// step, buttons and character change as cards are answered. They also check that only the last
// button saves settings, starts the timer and routes home. Each logic test builds a World whose
// locator reads a JSON preferences string and reaches launch at login through a fake host channel.
// The page tests instead start a full Application over a temporary directory, move between cards
// by router location, and find QML items by object name to check layout, escaping and focus.
Q_IMPORT_QML_PLUGIN(NuboPlugin)

using namespace nubo;

namespace {

/// The launch at login behind a fake host channel; it outlives the locator.
struct FakeLaunch {
    // Declared before launch so the fake is destroyed before the channels it was installed into;
    // FakeLaunch is listed as a base ahead of test::World, so both are built before that base and
    // destroyed after it.
    HostChannels channels;
    test::FakeLaunchAtLogin launch;
};

/// A locator over fresh preferences (onboarding not done) and a record store.
struct World : FakeLaunch, test::World {
    // The lambda captures this but touches only FakeLaunch members, which already exist because
    // that base is constructed first; the default "{}" gives preferences with nothing set, so
    // onboarding is not done.
    explicit World(const QByteArray &prefs = "{}")
        : test::World(prefs, [this](LocatorConfig &config) {
              launch.install(channels);
              config.channels = &channels;
          })
    {
    }
};

} // namespace

class TestOnboarding : public QObject {
    Q_OBJECT
private slots:
    // Every stored answer carries into the input except water and launch at login: water starts
    // off whatever is stored, and launch at login follows the fake, which reports off here. The
    // indices map values onto choice lists: 25 minutes is work choice 0, hard is mode 2, and 45
    // minutes is water interval 2.
    void startsFromTheSettings_waterAndLaunchOff()
    {
        World w(R"({"work_minutes": 25, "break_mode": "hard", "water_enabled": true, "launch_at_login": true,
                    "water_interval_minutes": 45, "user_name": "Sam", "pause_when_away": false})");
        OnboardingViewModel vm(w.locator);
        const auto &in = std::get<OnboardingInput>(vm.controller().state());
        QCOMPARE(in.workMinutes, 25);
        QCOMPARE(in.mode, BreakMode::hard);
        QCOMPARE(in.step, 0);
        QCOMPARE(in.name, QStringLiteral("Sam"));
        QVERIFY(!in.pauseWhenAway);
        QCOMPARE(in.waterIntervalMinutes, 45);
        QVERIFY(!in.waterEnabled);
        QVERIFY(!in.launchAtLogin);
        QCOMPARE(vm.screen().workIndex, 0);
        QCOMPARE(vm.screen().modeIndex, 2);
        QCOMPARE(vm.screen().waterIntervalIndex, 2);
    }

    // Walks all five cards forward and back, checking back visibility, primary label, title and
    // character at each step.
    void steps_buttonsAndCards()
    {
        World w;
        OnboardingViewModel vm(w.locator);
        QCOMPARE(vm.screen().stepCount, 5);
        QVERIFY(!vm.screen().backVisible);
        QCOMPARE(vm.screen().primaryText, QStringLiteral("Sounds good →"));
        QCOMPARE(vm.screen().title, QStringLiteral("Meet Nubo"));
        QCOMPARE(vm.screen().character, QStringLiteral("wave"));
        QCOMPARE(vm.screen().meetRows.size(), 4);
        QCOMPARE(vm.screen().meetRows.at(2).toMap().value("emoji").toString(), QStringLiteral("⏸\uFE0F"));

        // Step 0's primary only advances; on step 1 the character thinks until a name is typed,
        // then gives a thumbs up.
        vm.primary();
        QCOMPARE(vm.screen().step, 1);
        QVERIFY(vm.screen().backVisible);
        QCOMPARE(vm.screen().primaryText, QStringLiteral("Continue"));
        QCOMPARE(vm.screen().character, QStringLiteral("thinking"));
        vm.nameChanged(QStringLiteral("Ann"));
        QCOMPARE(vm.screen().character, QStringLiteral("thumbsUp"));
        vm.nameEntered();
        QCOMPARE(vm.screen().step, 2);

        // The character types until a mode is picked on this card.
        QCOMPARE(vm.screen().character, QStringLiteral("typing"));
        vm.chooseMode(1);
        QCOMPARE(vm.screen().character, QStringLiteral("modeMedium"));
        vm.chooseMode(0);
        QCOMPARE(vm.screen().character, QStringLiteral("modeEasy"));
        // Leaving and re-entering the mode card resets the character to typing even though a mode
        // is already chosen.
        vm.back();
        vm.primary();
        QCOMPARE(vm.screen().character, QStringLiteral("typing"));

        // On step 3 the character types until water is switched on.
        vm.primary();
        QCOMPARE(vm.screen().character, QStringLiteral("typing"));
        vm.setWaterEnabled(true);
        QCOMPARE(vm.screen().character, QStringLiteral("water"));
        vm.primary();
        QCOMPARE(vm.screen().step, 4);
        // The title carries the name given on step 1, and back from the last card returns to step
        // 3.
        QCOMPARE(vm.screen().title, QStringLiteral("You're all set, Ann"));
        // Linux desktops have a panel with a tray, not a menu bar.
        QCOMPARE(vm.screen().line, QStringLiteral("Find Settings any time in the tray icon's menu."));
        QCOMPARE(vm.screen().character, QStringLiteral("celebrating"));
        vm.back();
        QCOMPARE(vm.screen().step, 3);
    }

    // A name of only spaces counts as blank, so the button is disabled and neither Enter nor the
    // primary button leaves step 1.
    void blankName_blocksContinueAndEnter()
    {
        World w;
        OnboardingViewModel vm(w.locator);
        vm.primary();
        vm.nameChanged(QStringLiteral("   "));
        QVERIFY(!vm.screen().primaryEnabled);
        vm.nameEntered();
        QCOMPARE(vm.screen().step, 1);
        vm.primary();
        QCOMPARE(vm.screen().step, 1);
    }

    // The limit counts visible characters, not UTF-16 units: 35 skin-toned thumbs-ups (two code
    // points each) keep exactly 30 whole ones, with no half pair left over, and markup is kept
    // unchanged rather than escaped or stripped.
    void nameChanged_keepsThirtyCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("40 letters") << QString(40, u'a') << QString(30, u'a');
        // A thumbs-up with a skin tone is two code points and one character.
        const QString thumb = QStringLiteral("👍🏽");
        QTest::newRow("35 emoji") << thumb.repeated(35) << thumb.repeated(30);
        QTest::newRow("30 emoji") << thumb.repeated(30) << thumb.repeated(30);
        QTest::newRow("markup kept as typed") << QStringLiteral("<b>x</b>") << QStringLiteral("<b>x</b>");
    }
    void nameChanged_keepsThirtyCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        World w;
        OnboardingViewModel vm(w.locator);
        vm.nameChanged(typed);
        QCOMPARE(vm.screen().name, kept);
    }

    // Answers gathered across the cards: "  Ann " is trimmed to Ann when saved, work choice 3
    // becomes 60 minutes, mode 2 becomes hard, heads-up and hold during calls are turned off, and
    // pause when away is left at its default of on.
    void finish_savesEveryAnswerThenStartsTheTimer()
    {
        World w(R"({"water_enabled": true})");
        // Raw file bytes are snapshotted so the later comparison proves nothing was written before
        // the last button.
        const QByteArray before = w.prefsFile();
        OnboardingViewModel vm(w.locator);
        vm.primary();
        vm.nameChanged(QStringLiteral("  Ann "));
        vm.primary();
        vm.chooseWork(3);
        vm.chooseMode(2);
        vm.primary();
        vm.setHeadsUp(false);
        vm.setHoldDuringCalls(false);
        vm.setLaunchAtLogin(true);
        vm.primary();
        QCOMPARE(vm.screen().primaryText, QStringLiteral("Let's go, Ann! 🎉"));

        // Nothing is saved before the last button; launch at login reaches the system at once.
        QCOMPARE(w.prefsFile(), before);
        // setLaunchAtLogin(true) has already switched the fake on, before any settings are saved.
        QVERIFY(w.launch.enabled);
        QVERIFY(std::holds_alternative<TimerIdle>(w.locator.get<TimerEngine>().state()));

        // The final primary writes every answer, marks onboarding done, starts the timer working
        // and routes to "/".
        vm.primary();
        QVERIFY(std::holds_alternative<OnboardingFinished>(vm.controller().state()));
        const Settings s = w.stored();
        QCOMPARE(s.userName, QStringLiteral("Ann"));
        QCOMPARE(s.workMinutes, 60);
        QCOMPARE(s.breakMode, BreakMode::hard);
        QVERIFY(!s.headsUpEnabled);
        QVERIFY(!s.holdDuringCalls);
        QVERIFY(s.pauseWhenAway);
        QVERIFY(s.launchAtLogin);
        QVERIFY(!s.waterEnabled); // off unless turned on here, whatever was stored
        QVERIFY(s.onboardingDone);
        QVERIFY(std::holds_alternative<TimerWorking>(w.locator.get<TimerEngine>().state()));
        QCOMPARE(w.router().path(), QStringLiteral("/"));
    }

    // Jumping straight to the last card skips the name, so finishing is refused: the state stays
    // input, onboardingDone stays false and the timer stays idle.
    void finish_withoutName_doesNothing()
    {
        World w;
        OnboardingViewModel vm(w.locator);
        vm.controller().goToStep(4);
        // No blank where the name would go.
        QCOMPARE(vm.screen().title, QStringLiteral("You're all set"));
        QCOMPARE(vm.screen().primaryText, QStringLiteral("Let's go! 🎉"));
        vm.primary();
        QVERIFY(std::holds_alternative<OnboardingInput>(vm.controller().state()));
        QVERIFY(!w.stored().onboardingDone);
        QVERIFY(std::holds_alternative<TimerIdle>(w.locator.get<TimerEngine>().state()));
    }

    // The answer starts as the system has it: "Allow", quit, and a second run's
    // finish must not store off while the autostart entry still starts Nubo.
    void launchAtLogin_startsFromTheSystem_data()
    {
        QTest::addColumn<bool>("systemOn");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<bool>("expected");
        QTest::newRow("on") << true << false << true;
        QTest::newRow("off") << false << false << false;
        QTest::newRow("unreadable") << true << true << false;
    }
    // The stored false is ignored: the answer starts from the fake's enabled flag, and an
    // unreadable system state counts as off. Finishing then stores that answer without asking the
    // system to change anything, so changes stays 0.
    void launchAtLogin_startsFromTheSystem()
    {
        QFETCH(bool, systemOn);
        QFETCH(bool, unreadable);
        QFETCH(bool, expected);
        World w(R"({"launch_at_login": false})");
        w.launch.enabled = systemOn;
        w.launch.unreadable = unreadable;
        OnboardingViewModel vm(w.locator);
        QCOMPARE(vm.screen().launchAtLogin, expected);
        vm.nameChanged(QStringLiteral("Ann"));
        vm.controller().goToStep(4);
        vm.primary();
        QCOMPARE(w.stored().launchAtLogin, expected);
        QCOMPARE(w.launch.changes, 0);
    }

    // When the fake refuses, the toggle stays off and the line explains why; a later accepted try
    // restores both. Nothing is written before finishing, so the stored value stays false.
    void launchAtLogin_refusedKeepsAllow()
    {
        World w;
        OnboardingViewModel vm(w.locator);
        QCOMPARE(vm.screen().launchLine, QStringLiteral("So I'm ready as soon as you start work."));
        w.launch.refuse = true;
        vm.setLaunchAtLogin(true);
        QVERIFY(!vm.screen().launchAtLogin);
        QCOMPARE(vm.screen().launchLine,
                 QStringLiteral("Your system did not allow this. You can try again in Settings."));
        w.launch.refuse = false;
        vm.setLaunchAtLogin(true);
        QVERIFY(vm.screen().launchAtLogin);
        QCOMPARE(vm.screen().launchLine, QStringLiteral("So I'm ready as soon as you start work."));
        QVERIFY(!w.stored().launchAtLogin);
    }

    // Goal labels use thousands separators. Turning water off hides the choices but keeps the
    // interval and goal indices, so turning it back on shows the same picks.
    void waterToggle_keepsItsChoices()
    {
        World w;
        OnboardingViewModel vm(w.locator);
        QCOMPARE(vm.screen().waterGoalLabels, QStringList({"1,500 ml", "2,000 ml", "2,500 ml", "3,000 ml"}));
        vm.setWaterEnabled(true);
        vm.chooseWaterInterval(2);
        vm.chooseWaterGoal(3);
        vm.setWaterEnabled(false);
        QVERIFY(!vm.screen().waterEnabled);
        QCOMPARE(vm.screen().waterIntervalIndex, 2);
        QCOMPARE(vm.screen().waterGoalIndex, 3);
        vm.setWaterEnabled(true);
        QCOMPARE(vm.screen().waterIntervalIndex, 2);
        QCOMPARE(vm.screen().waterGoalIndex, 3);
    }

    void goToStep_isClamped_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("step");
        QTest::newRow("step 9") << "/onboarding?step=9" << 4;
        QTest::newRow("step -2") << "/onboarding?step=-2" << 0;
        QTest::newRow("step 2") << "/onboarding?step=2" << 2;
        QTest::newRow("no step") << "/onboarding" << 0;
        QTest::newRow("not a number") << "/onboarding?step=two" << 0;
    }
    // The step query is clamped to 0..4, and a missing or non-numeric step gives 0. The location
    // is set before the view model is built because the view model takes its starting step from
    // it.
    void goToStep_isClamped()
    {
        QFETCH(QString, location);
        QFETCH(int, step);
        World w;
        w.router().go(location);
        OnboardingViewModel vm(w.locator);
        QCOMPARE(vm.screen().step, step);
    }

    // --- the page ---

    // On a short window every card fits or shows that it scrolls, the buttons stay
    // in sight, and a control reached by keyboard is scrolled into view.
    void page_everyStepFitsOrScrollsVisibly_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("scale 1") << QSize(720, 560);
        QTest::newRow("1920x1080 at scale 2") << QSize(720, 526);
        QTest::newRow("1366x768 at scale 2") << QSize(683, 370);
    }
    // The 526 and 370 heights stand for the logical window sizes left at scale 2 on the named
    // screens; every step must fit or show a scroll bar while the primary button stays on the
    // page.
    void page_everyStepFitsOrScrollsVisibly()
    {
        QFETCH(QSize, size);
        QTemporaryDir dir;
        LocatorConfig config;
        config.preferencesPath = dir.filePath(QStringLiteral("preferences.json"));
        config.dataDirectory = dir.path();
        Application app(std::move(config));
        QVERIFY(app.start().ok());
        QQuickWindow *window = app.window();
        window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(window->size(), size);

        auto &router = app.locator().get<AppRouter>();
        const auto page = [&] { return window->property("page").value<QQuickItem *>(); };
        const auto item = [&](const char *name) { return page()->findChild<QQuickItem *>(QLatin1String(name)); };
        // Maps the item's rectangle into the area's coordinates and checks only vertical
        // containment, with half a pixel of slack for fractional layout.
        const auto inside = [](QQuickItem *what, QQuickItem *area) {
            const QRectF r = what->mapRectToItem(area, QRectF(0, 0, what->width(), what->height()));
            return r.top() >= -0.5 && r.bottom() <= area->height() + 0.5;
        };
        for (int step = 0; step < 5; ++step) {
            router.go(QStringLiteral("/onboarding?step=%1").arg(step));
            QTRY_COMPARE(item("dots")->property("current").toInt(), step);
            window->resize(size); // as the screen's clamp leaves it
            QTRY_COMPARE(window->size(), size);
            QQuickItem *area = item("cardArea");
            QQuickItem *card = item("card");
            QTRY_VERIFY(card->height() > 0);
            // A card taller than its area passes only if its scroll bar is visible and has a
            // nonzero size.
            const bool fits = card->height() <= area->height() + 0.5;
            QQuickItem *bar = item("cardScrollBar");
            QVERIFY2(fits || (bar && bar->isVisible() && bar->width() > 0 && bar->height() > 0),
                     qPrintable(QStringLiteral("step %1: the card is cut off without a scroll bar").arg(step)));
            QVERIFY(inside(item("primaryButton"), page()));
        }

        // Giving step 3's allow button keyboard focus must scroll it fully into the card area.
        router.go(QStringLiteral("/onboarding?step=3"));
        QQuickItem *allow = nullptr;
        QTRY_VERIFY((allow = item("allowButton")));
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        allow->forceActiveFocus();
        QTRY_VERIFY(inside(allow, item("cardArea")));
    }

    // A stored name containing markup and no onboardingDone flag makes the app open on /onboarding
    // and lets the test check that the name is shown as plain text.
    void page_everyStepBuilds_andFinishingLeaves()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("preferences.json")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"user_name": "<b>x</b>"})");
        f.close();
        LocatorConfig config;
        config.preferencesPath = f.fileName();
        config.dataDirectory = dir.path();
        Application app(std::move(config));
        QVERIFY(app.start().ok());
        QCOMPARE(app.currentPath(), QStringLiteral("/onboarding"));
        // Any QML error on a card shows up as a warning naming its file.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/")));

        auto &router = app.locator().get<AppRouter>();
        const auto page = [&] { return app.window()->property("page").value<QQuickItem *>(); };
        const auto item = [&](const char *name) { return page()->findChild<QQuickItem *>(QLatin1String(name)); };
        // The back button is hidden only on step 0.
        for (int step = 0; step < 5; ++step) {
            router.go(QStringLiteral("/onboarding?step=%1").arg(step));
            QTRY_VERIFY(item("cardTitle"));
            QCOMPARE(item("dots")->property("current").toInt(), step);
            QCOMPARE(item("backButton")->isVisible(), step != 0);
        }
        // The name shows as typed, never as formatting.
        QQuickItem *title = item("cardTitle");
        QCOMPARE(title->property("text").toString(), QStringLiteral("You're all set, <b>x</b>"));
        QCOMPARE(title->property("textFormat").toInt(), int(Qt::PlainText));
        QQuickItem *primary = item("primaryButton");
        QCOMPARE(primary->property("text").toString(), QStringLiteral("Let's go, <b>x</b>! 🎉"));

        // Returning to step 1 focuses the name field, which is prefilled with the stored name.
        router.go(QStringLiteral("/onboarding?step=1"));
        QQuickItem *name = nullptr;
        QTRY_VERIFY((name = item("nameField")));
        QVERIFY(name->hasFocus());
        QCOMPARE(name->property("text").toString(), QStringLiteral("<b>x</b>"));
        // Words are capitalised as they are typed.
        QVERIFY(QMetaObject::invokeMethod(name, "selectAll"));
        // Range iteration over a QByteArray stops before its terminating null, so only the eleven
        // visible characters are typed.
        for (const char c : QByteArray("ann van lee"))
            QTest::keyClick(app.window(), c);
        QCOMPARE(name->property("text").toString(), QStringLiteral("Ann Van Lee"));
        // The capitalised text also reached the view model, read here through the page's model
        // property.
        QCOMPARE(app.window()
                     ->property("page")
                     .value<QQuickItem *>()
                     ->property("model")
                     .value<QObject *>()
                     ->property("screen")
                     .value<OnboardingScreen>()
                     .name,
                 QStringLiteral("Ann Van Lee"));

        router.go(QStringLiteral("/onboarding?step=4"));
        QTRY_VERIFY((primary = item("primaryButton")));
        // Invoking clicked takes the same finishing path as a real press: it must route to "/" and
        // persist onboardingDone.
        QVERIFY(QMetaObject::invokeMethod(primary, "clicked"));
        QCOMPARE(app.currentPath(), QStringLiteral("/"));
        QVERIFY(app.locator().get<SettingsRepository>().load().onboardingDone);
    }
};

// QTEST_MAIN supplies main with an application object, which the window tests need to create QML
// windows.
QTEST_MAIN(TestOnboarding)
#include "tst_onboarding.moc"
