// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tray service: title, menu key and menu for every state, the menu's
// commands, the icon animation, refreshes on state, do-not-disturb and settings,
// and a desktop without a tray.
#include "services/meetingservice.h"
#include "services/tray/trayservice.h"
#include "support/fakemediaactivitysource.h"
#include "support/logcapture.h"
#include "windowrig.h"

#include <QtTest>

using namespace nubo;
using namespace nubo::test;
using namespace std::chrono_literals;

// Registering TimerState as a metatype lets QTest::addColumn and QFETCH keep it in the
// QVariant-backed data tables used by the data-driven tests below.
Q_DECLARE_METATYPE(nubo::TimerState)

namespace {

/// The tray service on the window rig, with a meeting service and a recorded exit.
class TrayRig : public WindowRig {
public:
    // The meeting service uses the rig's engine and settings and owns its FakeMediaActivitySource
    // through the unique_ptr. Here do-not-disturb changes come from calls made in this file and
    // from the tray's "dnd" entry.
    MeetingService meeting{engine, engineRig.settings, std::make_unique<FakeMediaActivitySource>()};
    // Stays empty until the tray's exit callback runs. The quit test expects it to hold 0
    // afterwards.
    std::optional<int> exitCode;
    // The tray is declared after meeting and exitCode, so both exist before the tray gets
    // references to them and the lambda that writes exitCode through this. In reverse order, the
    // tray is destroyed first.
    TrayService tray{
        engine, service, meeting, engineRig.settings, WindowRig::tray, [this](int code) { exitCode = code; }};
};

// Depth-first search that checks an item's own key before its submenu and returns the first match
// or nullptr. The pointer aims into the given vector, so it is valid only while that menu lives.
// Callers dereference it directly, so every key they look up must be in the menu.
const MenuItem *find(const std::vector<MenuItem> &menu, const QString &key)
{
    for (const MenuItem &item : menu) {
        if (item.key == key)
            return &item;
        // Recursing into an item with an empty submenu returns nullptr at once, so leaf entries
        // cost nothing extra.
        if (const MenuItem *inner = find(item.submenu, key))
            return inner;
    }
    return nullptr;
}

} // namespace

class TestTrayService : public QObject {
    Q_OBJECT
private slots:
    // Durations print as minutes:seconds, so 1445s gives 24:05 and 300s gives 5:00. With showTimer
    // true, the " · DND" suffix follows any non-empty text, while idle with DND shows "DND" alone.
    // With showTimer false, the title is empty even when DND is on.
    void titleFor_data()
    {
        QTest::addColumn<TimerState>("state");
        QTest::addColumn<bool>("dnd");
        QTest::addColumn<bool>("showTimer");
        QTest::addColumn<QString>("title");
        const QString dot = QStringLiteral(" \u00B7 DND");
        QTest::newRow("timer hidden, dnd on") << TimerState(TimerWorking{1445s}) << true << false << "";
        QTest::newRow("idle") << TimerState(TimerIdle{}) << false << true << "";
        QTest::newRow("idle, dnd") << TimerState(TimerIdle{}) << true << true << "DND";
        QTest::newRow("working, dnd") << TimerState(TimerWorking{1445s}) << true << true << "24:05" + dot;
        QTest::newRow("working") << TimerState(TimerWorking{1445s}) << false << true << "24:05";
        QTest::newRow("warning") << TimerState(TimerWarning{59s}) << false << true << "0:59";
        // A warning with zero seconds left is the held case, so it shows "On hold" instead of
        // "0:00".
        QTest::newRow("held") << TimerState(TimerWarning{0s}) << false << true << "On hold";
        QTest::newRow("held, dnd") << TimerState(TimerWarning{0s}) << true << true << "On hold" + dot;
        QTest::newRow("snoozed") << TimerState(TimerSnoozed{300s}) << false << true << "Snoozed 5:00";
        // 3600s prints as 60:00, so minutes do not roll over into hours.
        QTest::newRow("away") << TimerState(TimerSteppedAway{3600s, 3600s}) << false << true << "Away 60:00";
        QTest::newRow("paused") << TimerState(TimerPaused{100s}) << false << true << "Paused";
        QTest::newRow("idle paused") << TimerState(TimerIdlePaused{100s, 400s}) << false << true << "Paused";
        QTest::newRow("welcome back") << TimerState(TimerWelcomeBack{600s}) << false << true << "Hi!";
        QTest::newRow("on break") << TimerState(TimerOnBreak{10s, 300s, BreakType::manual}) << false << true << "Break";
        QTest::newRow("complete") << TimerState(TimerBreakComplete{300s}) << false << true << "Done!";
        QTest::newRow("catch-up") << TimerState(TimerCatchUp{30s, 30s}) << false << true << "Stretch?";
        // A negative remaining time is shown as zero and never as a minus sign.
        QTest::newRow("negative shows zero") << TimerState(TimerSnoozed{-3s}) << false << true << "Snoozed 0:00";
    }
    void titleFor()
    {
        QFETCH(TimerState, state);
        QFETCH(bool, dnd);
        QFETCH(bool, showTimer);
        QFETCH(QString, title);
        QCOMPARE(TrayService::titleFor(state, dnd, showTimer), title);
    }

    // Resting is told in the title even with the timer hidden, against today.
    void titleFor_resting_data()
    {
        QTest::addColumn<TimerState>("state");
        QTest::addColumn<bool>("showTimer");
        QTest::addColumn<QString>("title");
        // Builds a resting state that ends at the given day, hour and minute of the same month.
        // titleFor_resting compares it against a fixed moment on day 7 at 12:40.
        const auto until = [](int day, int h, int m) {
            return TimerState(TimerResting{LocalDateTime::fromParts(2025, 3, unsigned(day), h, m)});
        };
        // Day 7 is the same day as the reference moment, so only the clock time is shown.
        QTest::newRow("later today") << until(7, 13, 30) << true << "Off until 13:30";
        QTest::newRow("timer hidden") << until(7, 13, 30) << false << "Off until 13:30";
        // Day 10 is a different day, so the short name of QLocale day 1, which Qt numbers as
        // Monday, comes before the time. The expected text uses the test machine's locale.
        QTest::newRow("after the weekend")
            << until(10, 9, 0) << true << "Off until " + QLocale().dayName(1, QLocale::ShortFormat) + " 09:00";
        // A default-constructed TimerResting, with no end time, gets the fixed "outside working
        // hours" wording.
        QTest::newRow("no hours on any day") << TimerState(TimerResting{}) << true << "Off outside working hours";
    }
    void titleFor_resting()
    {
        QFETCH(TimerState, state);
        QFETCH(bool, showTimer);
        QFETCH(QString, title);
        // Passing the reference moment explicitly keeps the expected titles independent of the
        // real clock. DND is always off for these rows.
        QCOMPARE(TrayService::titleFor(state, false, showTimer, LocalDateTime::fromParts(2025, 3, 7, 12, 40)), title);
    }

    // Keys have the form "<state name>-<held>-<dnd>". Remaining time is not part of the key, so
    // 100s and 99s give the same key, and only a state change, a hold or a DND change alters it.
    // The held flag is true only for the zero-second warning.
    void menuKeyFor_data()
    {
        QTest::addColumn<TimerState>("state");
        QTest::addColumn<bool>("dnd");
        QTest::addColumn<QString>("key");
        QTest::newRow("working") << TimerState(TimerWorking{100s}) << false << "TimerWorking-false-false";
        QTest::newRow("another tick") << TimerState(TimerWorking{99s}) << false << "TimerWorking-false-false";
        QTest::newRow("warning") << TimerState(TimerWarning{59s}) << false << "TimerWarning-false-false";
        QTest::newRow("held") << TimerState(TimerWarning{0s}) << false << "TimerWarning-true-false";
        QTest::newRow("idle, dnd") << TimerState(TimerIdle{}) << true << "TimerIdle-false-true";
        QTest::newRow("on break") << TimerState(TimerOnBreak{}) << false << "TimerOnBreak-false-false";
    }
    void menuKeyFor()
    {
        QFETCH(TimerState, state);
        QFETCH(bool, dnd);
        QFETCH(QString, key);
        QCOMPARE(TrayService::menuKeyFor(state, dnd), key);
    }

    // Each entry is encoded in one string. Separators become "-", submenus become ">" plus their
    // label, checkboxes become "[x]" plus their key, and normal items become their key. This shows
    // both the order and the type of all twelve entries.
    void buildMenu_hasTwelveEntriesInOrder()
    {
        const auto menu = TrayService::buildMenu(TimerIdle{}, true);
        QCOMPARE(menu.size(), std::size_t(12));
        QStringList shape;
        for (const MenuItem &item : menu) {
            switch (item.type) {
            case MenuItemType::separator:
                // Every separator must be disabled so it can never be triggered.
                QVERIFY(item.disabled);
                shape << "-";
                break;
            case MenuItemType::submenu: shape << ">" + item.label; break;
            case MenuItemType::checkbox: shape << "[x]" + item.key; break;
            case MenuItemType::normal: shape << item.key; break;
            }
        }
        QCOMPARE(shape, QStringList({"toggle", "pause", "break_now", "-", ">Step away", "-", "[x]dnd", "-", "settings",
                                     "stats", "-", "quit"}));
        QStringList sub;
        // Index 4 is the Step away submenu and index 6 the DND checkbox. Both positions are fixed
        // by the shape compared above.
        for (const MenuItem &item : menu[4].submenu)
            sub << item.key + "=" + item.label;
        QCOMPARE(sub, QStringList({"away_10=10 minutes", "away_30=30 minutes", "away_60=1 hour",
                                   QStringLiteral("away_custom=Custom\u2026")}));
        // The DND checkbox's checked flag follows only the dnd argument, as the false call on the
        // next line shows.
        QVERIFY(menu[6].checked);
        QVERIFY(!TrayService::buildMenu(TimerIdle{}, false)[6].checked);
        QCOMPARE(menu[6].label, "Do Not Disturb");
    }

    // Label columns get a leading "!" when the entry is disabled, so one string checks both the
    // text and the enabled state. The bool columns are true when the entry is enabled.
    void buildMenu_flags_data()
    {
        QTest::addColumn<TimerState>("state");
        QTest::addColumn<QString>("toggle"); // label, "!" when disabled
        QTest::addColumn<QString>("pause");
        QTest::addColumn<bool>("breakNow"); // enabled
        QTest::addColumn<bool>("away");     // step-away items enabled
        QTest::addColumn<bool>("quit");     // enabled
        QTest::newRow("idle") << TimerState(TimerIdle{}) << "Start"
                              << "!Pause" << false << false << true;
        QTest::newRow("working") << TimerState(TimerWorking{100s}) << "Stop"
                                 << "Pause" << true << true << true;
        QTest::newRow("warning") << TimerState(TimerWarning{30s}) << "Stop"
                                 << "Pause" << true << true << true;
        // Once a warning is held at zero, Pause turns off, but Stop, Break now and Step away stay
        // on.
        QTest::newRow("held") << TimerState(TimerWarning{0s}) << "Stop"
                              << "!Pause" << true << true << true;
        // In the paused state the pause entry reads Resume and stays enabled.
        QTest::newRow("paused") << TimerState(TimerPaused{100s}) << "Stop"
                                << "Resume" << true << true << true;
        QTest::newRow("snoozed") << TimerState(TimerSnoozed{100s}) << "Stop"
                                 << "!Pause" << true << true << true;
        // During a break, toggle, break now, step-away items and quit are all disabled. This is
        // the only row where quit is disabled.
        QTest::newRow("on break") << TimerState(TimerOnBreak{}) << "!Stop"
                                  << "!Pause" << false << false << false;
        QTest::newRow("complete") << TimerState(TimerBreakComplete{}) << "Stop"
                                  << "!Pause" << false << true << true;
        QTest::newRow("welcome back") << TimerState(TimerWelcomeBack{}) << "Start"
                                      << "!Pause" << false << false << true;
        QTest::newRow("stepped away") << TimerState(TimerSteppedAway{10s, 10s}) << "Stop"
                                      << "!Pause" << false << true << true;
        QTest::newRow("idle paused") << TimerState(TimerIdlePaused{10s, 10s}) << "Stop"
                                     << "!Pause" << false << true << true;
        QTest::newRow("catch-up") << TimerState(TimerCatchUp{10s, 30s}) << "Stop"
                                  << "!Pause" << false << true << true;
        // In the resting state the toggle entry is enabled with its longer wording, and the
        // step-away items are off.
        QTest::newRow("resting") << TimerState(TimerResting{}) << "Start anyway until the end of the day"
                                 << "!Pause" << false << false << true;
    }
    void buildMenu_flags()
    {
        QFETCH(TimerState, state);
        QFETCH(QString, toggle);
        QFETCH(QString, pause);
        QFETCH(bool, breakNow);
        QFETCH(bool, away);
        QFETCH(bool, quit);
        const auto menu = TrayService::buildMenu(state, false);
        const auto shown = [&](const QString &key) {
            const MenuItem *item = find(menu, key);
            // Produces the same "!"-prefixed label form used in the data columns.
            return (item->disabled ? "!" : "") + item->label;
        };
        QCOMPARE(shown("toggle"), toggle);
        QCOMPARE(shown("pause"), pause);
        QCOMPARE(!find(menu, "break_now")->disabled, breakNow);
        for (const char *key : {"away_10", "away_30", "away_60", "away_custom"})
            QCOMPARE(!find(menu, key)->disabled, away);
        // The Step away submenu itself stays enabled in every row, even when all of its items are
        // disabled.
        QVERIFY(!menu[4].disabled);
        QCOMPARE(!find(menu, "quit")->disabled, quit);
        // Settings, stats and DND are enabled in every state.
        QVERIFY(!find(menu, "settings")->disabled && !find(menu, "stats")->disabled && !find(menu, "dnd")->disabled);
    }

    void init_setsIconTitleAndMenu_thenFollowsTicksWithoutMenuRebuilds()
    {
        TrayRig rig;
        // The window service is initialised before the tray, which is the order every test here
        // follows.
        QVERIFY(rig.service.init().ok());
        QVERIFY(rig.tray.init().ok());
        FakeMenuBarItem &item = rig.WindowRig::tray;
        // Init sets the base icon twice and the idle title, which is empty, once. It builds one
        // menu and leaves the fake item with three connected signals. Quit later brings that count
        // to 0.
        QCOMPARE(item.icons, QStringList({"assets/tray/base_1.png", "assets/tray/base_1.png"}));
        QCOMPARE(item.titles, QStringList({""}));
        QCOMPARE(item.menus.size(), std::size_t(1));
        QCOMPARE(item.heardSignals(), 3);

        // Starting changes the state from idle to working, so the menu key changes and a second
        // menu is sent. The title starts at the rig's 120s work length, shown as 2:00.
        rig.engine.start();
        rig.settle();
        QCOMPARE(item.titles.last(), "2:00");
        QCOMPARE(item.menus.size(), std::size_t(2));
        QCOMPARE(find(item.menus.back(), "toggle")->label, "Stop");

        rig.engineRig.tick();
        rig.settle();
        rig.engineRig.tick();
        rig.settle();
        // Each tick sends a new title, but the menu count stays at two because the menu key
        // ignores remaining time.
        QCOMPARE(item.titles.mid(item.titles.size() - 2), QStringList({"1:59", "1:58"}));
        QCOMPARE(item.menus.size(), std::size_t(2));

        // Do-not-disturb and settings changes refresh too.
        rig.meeting.setDoNotDisturb(true);
        rig.settle();
        QCOMPARE(item.titles.last(), QStringLiteral("1:58 \u00B7 DND"));
        QVERIFY(find(item.menus.back(), "dnd")->checked);
        auto &settings = rig.engineRig.settings;
        // Saving settings with the timer hidden refreshes the title to empty, even though DND is
        // still on.
        QVERIFY(settings.save(settings.load().copyWith({.showTimerInMenuBar = false})).ok());
        rig.settle();
        QCOMPARE(item.titles.last(), "");
        const auto sent = item.titles.size();
        rig.engineRig.tick();
        rig.settle();
        QCOMPARE(item.titles.size(), sent); // an unchanged title is not sent again
    }

    void iconAnimation_followsStateAndKeepsItsFrame()
    {
        TrayRig rig;
        QVERIFY(rig.service.init().ok());
        QVERIFY(rig.tray.init().ok());
        FakeMenuBarItem &item = rig.WindowRig::tray;
        // While idle, no animation runs, so the frame timer is stopped.
        QVERIFY(!rig.tray.animationTimer().isActive());

        rig.engine.start();
        rig.settle();
        QCOMPARE(rig.tray.currentAnimation(), TrayAnimation::typing);
        QCOMPARE(item.icons.last(), "assets/tray/typing_1.png");
        QVERIFY(rig.tray.animationTimer().isActive());
        // The working state uses the typing animation with 250 ms frames.
        QCOMPARE(rig.tray.animationTimer().interval(), 250);

        // Advancing by hand instead of waiting for the timer keeps the test deterministic. Frame
        // index 1 is typing_2.
        rig.tray.advanceFrame();
        QCOMPARE(item.icons.last(), "assets/tray/typing_2.png");
        const auto sent = item.icons.size();
        rig.engineRig.tick(); // still working: the animation goes on from frame 2
        rig.settle();
        QCOMPARE(item.icons.size(), sent);
        // The tick keeps the same animation, so no icon is re-sent and the frame index stays at 1.
        QCOMPARE(rig.tray.currentFrame(), 1);
        rig.tray.advanceFrame();
        // Advancing from index 1 wraps back to the first frame, so the typing animation has two
        // frames.
        QCOMPARE(item.icons.last(), "assets/tray/typing_1.png");

        // One earlier tick plus 59 more leaves 120 - 1 - 59 = 60 seconds. That is the point where
        // the warning and the stretch animation begin.
        rig.engineRig.tick(59); // into the final minute
        rig.settle();
        QCOMPARE(item.icons.last(), "assets/tray/stretch_1.png");
        QCOMPARE(rig.tray.animationTimer().interval(), 333);

        rig.engine.pause();
        rig.settle();
        // Pausing shows the base icon and stops the frame timer.
        QCOMPARE(item.icons.last(), "assets/tray/base_1.png");
        QVERIFY(!rig.tray.animationTimer().isActive());

        rig.engine.resume();
        rig.engine.stepAway(600s);
        rig.settle();
        QCOMPARE(item.icons.last(), "assets/tray/sleeping_1.png");
        // Stepping away switches to the sleeping animation with one-second frames.
        QCOMPARE(rig.tray.animationTimer().interval(), 1000);
    }

    void still_holdsTheFirstFrameWithoutATimer()
    {
        TrayRig rig;
        QVERIFY(rig.service.init().ok());
        QVERIFY(rig.tray.init().ok());
        FakeMenuBarItem &item = rig.WindowRig::tray;
        rig.engine.start();
        rig.settle();
        rig.tray.advanceFrame();
        QCOMPARE(item.icons.last(), "assets/tray/typing_2.png");

        // Turning still on shows the first frame right away and stops the timer, with no settle
        // needed.
        rig.tray.setStill(true);
        QCOMPARE(item.icons.last(), "assets/tray/typing_1.png");
        QVERIFY(!rig.tray.animationTimer().isActive());
        // 120 - 60 = 60 seconds left, the same warning point reached in the animation test.
        rig.engineRig.tick(60); // into the final minute: a new animation starts still too
        rig.settle();
        QCOMPARE(item.icons.last(), "assets/tray/stretch_1.png");
        QVERIFY(!rig.tray.animationTimer().isActive());

        // Turning still off restarts the timer with the current animation's interval, here the 333
        // ms of the stretch animation.
        rig.tray.setStill(false);
        QVERIFY(rig.tray.animationTimer().isActive());
        QCOMPARE(rig.tray.animationTimer().interval(), 333);
    }

    // The setup column is one of "idle", "working" or "paused". The expected state text comes from
    // describe(), and the engine rig's work length is 120s.
    void menuCommands_data()
    {
        QTest::addColumn<QString>("setup"); // how far to drive the engine first
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("start") << "idle"
                               << "toggle"
                               << "TimerWorking(120s)";
        QTest::newRow("stop") << "working"
                              << "toggle"
                              << "TimerIdle()";
        QTest::newRow("pause") << "working"
                               << "pause"
                               << "TimerPaused(120s)";
        QTest::newRow("resume") << "paused"
                                << "pause"
                                << "TimerWorking(120s)";
        QTest::newRow("break now") << "working"
                                   << "break_now"
                                   << "TimerOnBreak(0s of 120s, manual)";
        // Each away_N entry steps away for N minutes, so 10 gives 600s of 600s.
        QTest::newRow("away 10") << "working"
                                 << "away_10"
                                 << "TimerSteppedAway(600s of 600s)";
        QTest::newRow("away 30") << "working"
                                 << "away_30"
                                 << "TimerSteppedAway(1800s of 1800s)";
        QTest::newRow("away 60") << "working"
                                 << "away_60"
                                 << "TimerSteppedAway(3600s of 3600s)";
        // An unknown key leaves the state as it was.
        QTest::newRow("unknown key") << "working"
                                     << "nope"
                                     << "TimerWorking(120s)";
    }
    // Neither service is initialised here. onEntryTriggered is called directly, and the state is
    // read back with no settle, so each command takes effect within that call.
    void menuCommands()
    {
        QFETCH(QString, setup);
        QFETCH(QString, key);
        QFETCH(QString, after);
        TrayRig rig;
        // Every setup except "idle" starts the engine, and "paused" also pauses it.
        if (setup != "idle")
            rig.engine.start();
        if (setup == "paused")
            rig.engine.pause();
        rig.tray.onEntryTriggered(key);
        QCOMPARE(describe(rig.engine.state()), after);
    }

    void menuCommands_pagesDndAndQuit()
    {
        TrayRig rig;
        QVERIFY(rig.service.init().ok());
        QVERIFY(rig.tray.init().ok());
        FakeMenuBarItem &item = rig.WindowRig::tray;
        item.rect = QRectF(1800, 0, 24, 24);

        // Each page entry routes the window to its path and shows it. The custom step-away entry
        // opens the /step-away page instead of changing the engine.
        for (const auto &[key, path] : {std::pair{"settings", "/settings"}, std::pair{"stats", "/stats"},
                                        std::pair{"away_custom", "/step-away"}}) {
            emit item.entryTriggered(key);
            QCOMPARE(rig.router->path(), path);
            QVERIFY(rig.window.isVisible());
        }

        // Each "dnd" trigger flips the meeting service's do-not-disturb flag.
        emit item.entryTriggered("dnd");
        QVERIFY(rig.meeting.status().doNotDisturb);
        emit item.entryTriggered("dnd");
        QVERIFY(!rig.meeting.status().doNotDisturb);

        // Quit calls the exit callback with 0, destroys the item, drops its signal connections and
        // stops the frame timer.
        emit item.entryTriggered("quit");
        QCOMPARE(rig.exitCode, 0);
        QVERIFY(item.destroyed);
        QCOMPARE(item.heardSignals(), 0);
        QVERIFY(!rig.tray.animationTimer().isActive());
        // Nothing follows the engine any more.
        const auto titles = item.titles.size();
        rig.engine.start();
        rig.settle();
        QCOMPARE(item.titles.size(), titles);
    }

    void iconPresses_toggleThePopoverAndOpenTheMenu()
    {
        TrayRig rig;
        QVERIFY(rig.service.init().ok());
        QVERIFY(rig.tray.init().ok());
        FakeMenuBarItem &item = rig.WindowRig::tray;
        item.rect = QRectF(1800, 0, 24, 24);

        // The first activation shows the window at the root route. A second activation while the
        // window is focused hides it.
        emit item.activated();
        QVERIFY(rig.window.isVisible());
        QCOMPARE(rig.router->path(), "/");
        emit item.activated(); // focused: closes
        QVERIFY(!rig.window.isVisible());

        rig.engine.start();
        // Holding the break lets the 120 tick-seconds run out the work period without a break
        // starting. Releasing the hold then puts the engine in catch-up.
        rig.engine.setBreakHold(true);
        rig.engineRig.tick(120);
        rig.engine.setBreakHold(false); // the held break is released: catch-up
        rig.settle();
        QVERIFY(holds<TimerCatchUp>(rig.engine.state()));
        // The window is hidden first so that the next activation shows it. It then opens on the
        // catch-up route instead of the root.
        QVERIFY(rig.service.hide().ok());
        emit item.activated();
        QCOMPARE(rig.router->path(), "/catch-up");

        emit item.contextMenuRequested();
        // A context-menu request pops the menu up once.
        QCOMPARE(item.popUps, 1);
    }

    void withoutTray_windowStaysReachable()
    {
        TrayRig rig;
        // Marking the tray unavailable before init puts the tray on its no-tray path.
        rig.WindowRig::tray.available = false;
        QVERIFY(rig.service.init().ok());
        LogCapture log;
        QVERIFY(rig.tray.init().ok());
        // Init still succeeds. It logs a single line and leaves the window with a taskbar entry,
        // so skipTaskbar is false.
        QCOMPARE(log.lines(), QStringList({"TrayService: no system tray; the window keeps a taskbar entry"}));
        QVERIFY(rig.service.keepsTaskbarEntry());
        QVERIFY(!rig.window.skipTaskbar);

        QVERIFY(rig.service.showPopover(std::nullopt, "/").ok());
        // The rig log is cleared after showing, so the check below sees only what the close
        // request caused.
        rig.log.clear();
        emit rig.window.closeRequested();
        rig.settle();
        // With no tray, a close request minimizes the window instead of hiding it, and nothing
        // with "hide" is logged.
        QVERIFY(rig.window.minimized);
        QVERIFY(!rig.log.contains("hide"));
    }
};

// The tests run under a QCoreApplication, so the tray item they drive is the FakeMenuBarItem from
// the rig.
QTEST_GUILESS_MAIN(TestTrayService)
#include "tst_trayservice.moc"
