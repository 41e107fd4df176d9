// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The heads-up, catch-up and welcome-back cards: their view models over the real
// engine, window service and prompt tracker, the warning chains and their
// picker, and the pages themselves in the application's window.
#include "app/application.h"
#include "app/setupservicelocator.h"
#include "core/route/approuter.h"
#include "core/servicelocator.h"
#include "presentation/features/catch_up/catchupviewmodel.h"
#include "presentation/features/heads_up/headsupviewmodel.h"
#include "presentation/features/heads_up/warningchainpicker.h"
#include "presentation/features/welcome_back/awaytext.h"
#include "presentation/features/welcome_back/welcomebackviewmodel.h"
#include "services/headsupwatcher.h"
#include "services/prompttracker.h"
#include "services/timerengine.h"
#include "services/window/windowservice.h"
#include "support/appworld.h"
#include "support/fakemenubaritem.h"
#include "support/fakewindowmanager.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <set>

using namespace nubo;
using namespace std::chrono_literals;

// Registering these types lets QTest data columns and QFETCH carry TimerState and Duration values,
// which the break-in and away-text rows need.
Q_DECLARE_METATYPE(nubo::TimerState)
Q_DECLARE_METATYPE(nubo::Duration)

namespace nubo {
// QCOMPARE on two TimerState values prints a failure through this overload, found by lookup in
// namespace nubo. QTest frees the returned string with delete[], so it must come from qstrdup over
// the describe() text.
inline char *toString(const TimerState &s)
{
    return qstrdup(qPrintable(describe(s)));
}
} // namespace nubo

namespace {

/// The locator over fresh files, a fake window and tray item, and a clock the
/// engine's ticks move; the window service and the heads-up watcher started.
struct Fakes {
    // The fake window whose visible flag the tests read and whose leftFullScreen signal endBreak
    // emits.
    test::FakeWindowManager window;
    test::FakeMenuBarItem tray;
    // The single clock of the world: the locator's clock lambda returns it, and tick() moves it
    // one second before each engine tick. It starts at nine in the morning, so pickers built
    // through the locator see the morning part of the day.
    LocalDateTime now = LocalDateTime::fromParts(2025, 3, 7, 9, 0, 0);
};

// Fakes comes first among the bases, so its window, tray and clock exist before test::World's
// constructor runs the config callback that takes their addresses.
struct World : Fakes, test::World {
    // extraPrefs is spliced inside the JSON object, so it must begin with a comma. For example, `,
    // "break_mode": "easy"` yields `{..., "break_minutes": 2, "break_mode": "easy"}`. Two work
    // minutes mean 120 ticks of work, and the last 60 of those are the warning.
    explicit World(const QByteArray &extraPrefs = {})
        : test::World(R"({"onboarding_done": true, "work_minutes": 2, "break_minutes": 2)" + extraPrefs + "}",
                      [this](LocatorConfig &config) {
                          config.clock = [this] { return now; };
                          config.windowManager = &window;
                          config.menuBarItem = &tray;
                      })
    {
        // No card test can run without the window service, so failure aborts the whole run instead
        // of failing one test.
        if (!windowService().init().ok())
            qFatal("cannot set up the window service");
        // Started before any test drives the engine, so the watcher sees the first warning; the
        // heads-up tests check its pending() state.
        locator.get<HeadsUpWatcher>().start();
    }
    WindowService &windowService() { return locator.get<WindowService>(); }
    PromptTracker &tracker() { return locator.get<PromptTracker>(); }
    // The count of heads-up prompts left unanswered in a row, which decides whether the calm line
    // replaces the playful chains.
    int ignored() { return tracker().ignoredInARow(PromptKind::headsUp); }

    static void settle()
    {
        // Delivering one batch of posted events can post more, as queued signal chains do, so
        // several rounds drain them layer by layer.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::sendPostedEvents();
    }
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the tick, so the engine reads the new second on each tick.
            now = now + 1s;
            engine().tick();
        }
        settle();
    }
    /// From idle into the final minute; the window service puts the card up.
    void warn()
    {
        engine().start();
        // Sixty one-second ticks out of a 120-second work period leave 60 s, the final minute,
        // which the card shows as "Break in 1:00".
        tick(60);
        QVERIFY(holds<TimerWarning>(engine().state()));
        QVERIFY(windowService().headsUpShown());
    }
    /// Stops a running break; the window leaves full screen as a real one would.
    void endBreak()
    {
        engine().stop();
        settle();
        // The fake does not leave full screen by itself. Emitting the signal plays the window's
        // part, so the window service can finish closing the break.
        emit window.leftFullScreen();
        settle();
    }
    /// A held break released: thirty seconds of catch-up.
    void catchUp()
    {
        engine().start();
        // With the hold on, the 120 ticks run out the work period without the break starting.
        // Releasing the hold then enters catch-up, whose countdown the catch-up test reads as
        // 0:30.
        engine().setBreakHold(true);
        tick(120);
        engine().setBreakHold(false);
        settle();
        QVERIFY(holds<TimerCatchUp>(engine().state()));
    }
};

// The picker's clock is pinned at half past the given hour, so the day part depends on the hour
// alone. The random callback receives the number of candidate chains and returns the chosen index.
WarningChainPicker pickerAt(int hour, Random random)
{
    return WarningChainPicker(std::move(random), [hour] { return LocalDateTime::fromParts(2025, 3, 7, hour, 30); });
}

// The closing line of every playful chain, shown with the beckon animation and no duration.
const QString invitation = QStringLiteral("Finish your thought, then we'll stretch together.");

} // namespace

class TestCards : public QObject {
    Q_OBJECT
private slots:
    void chains_playStepsThenEndWithTheInvitation()
    {
        // Four playful chains. Every step but the last carries a duration to advance on; the last
        // has none, so the invitation stays on screen.
        QCOMPARE(WarningChain::all().size(), std::size_t(4));
        for (const WarningChain &chain : WarningChain::all()) {
            QVERIFY2(chain.steps.size() >= 2, qPrintable(chain.name));
            for (std::size_t i = 0; i + 1 < chain.steps.size(); ++i)
                QVERIFY2(chain.steps[i].duration, qPrintable(chain.name));
            QCOMPARE(chain.steps.back().animation, SpriteAnimation::beckon);
            QCOMPARE(chain.steps.back().message, invitation);
            QVERIFY(!chain.steps.back().duration);
        }
        // The calm chain is a single untimed step, so a card showing it never advances.
        const WarningChain &calm = WarningChain::calm();
        QCOMPARE(calm.steps.size(), std::size_t(1));
        QCOMPARE(calm.steps[0].animation, SpriteAnimation::idle);
        QCOMPARE(calm.steps[0].message, QStringLiteral("Break coming up."));
        QVERIFY(!calm.steps[0].duration);
    }

    // Every step before the invitation, as the card plays it: animation, text, time shown.
    void chains_stepTextsAndDurations_data()
    {
        QTest::addColumn<QString>("chain");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("animation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("ms");
        // Rows are named like "yawn-tap 0". The animation is stored as an int because the column
        // is declared as int.
        const auto row = [](const char *chain, int step, SpriteAnimation a, const char *message, int ms) {
            QTest::addRow("%s %d", chain, step)
                << QString::fromLatin1(chain) << step << int(a) << QString::fromUtf8(message) << ms;
        };
        row("yawn-tap", 0, SpriteAnimation::yawn, "*yaaawn*", 2000);
        row("yawn-tap", 1, SpriteAnimation::wristTap, "Almost time...", 2000);
        row("thinking", 0, SpriteAnimation::thinking, "Hmm, how long has it been?", 2500);
        row("thinking", 1, SpriteAnimation::wristTap, "Oh. A while.", 2000);
        row("coffee", 0, SpriteAnimation::coffee, "Nice run. Coffee can wait a minute.", 3000);
        row("tired", 0, SpriteAnimation::tired, "Long stretch of focus...", 2500);
        row("tired", 1, SpriteAnimation::yawn, "Your shoulders agree.", 2000);
    }
    void chains_stepTextsAndDurations()
    {
        QFETCH(QString, chain);
        QFETCH(int, step);
        QFETCH(int, animation);
        QFETCH(QString, message);
        QFETCH(int, ms);
        const auto &all = WarningChain::all();
        const auto found = std::ranges::find(all, chain, &WarningChain::name);
        QVERIFY(found != all.end());
        // Only steps before the final invitation are listed, so the step index must leave at least
        // one step after it.
        QVERIFY(std::size_t(step) + 1 < found->steps.size());
        const WarningStep &s = found->steps[std::size_t(step)];
        QCOMPARE(int(s.animation), animation);
        QCOMPARE(s.message, message);
        QCOMPARE(s.duration, std::optional(std::chrono::milliseconds(ms)));
    }

    void picker_choosesAmongTheChainsOfTheDayPart_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QStringList>("names");
        // The names are listed sorted because the test collects them in a std::set. Coffee is left
        // out in the evening and at night, and tired is left out in the morning.
        QTest::newRow("morning") << 9 << QStringList{"coffee", "thinking", "yawn-tap"};
        QTest::newRow("afternoon") << 14 << QStringList{"coffee", "thinking", "tired", "yawn-tap"};
        QTest::newRow("evening") << 21 << QStringList{"thinking", "tired", "yawn-tap"};
        QTest::newRow("night") << 3 << QStringList{"thinking", "tired", "yawn-tap"};
    }
    void picker_choosesAmongTheChainsOfTheDayPart()
    {
        QFETCH(int, hour);
        QFETCH(QStringList, names);
        std::set<QString> seen;
        // Each draw makes a fresh picker, so no memory of an earlier pick excludes a chain. Draw
        // indices 0 to n-1 must then reach every chain of the day part.
        for (int draw = 0; draw < names.size(); ++draw) {
            int bound = 0;
            auto picker = pickerAt(hour, [&](int b) {
                bound = b;
                return draw;
            });
            seen.insert(picker.pick(false).name);
            // The callback's bound is the number of chains fitting the day part, e.g. 4 in the
            // afternoon.
            QCOMPARE(bound, names.size());
        }
        QCOMPARE(QStringList(seen.begin(), seen.end()), names);
    }

    void picker_neverTheSameChainTwiceInARow()
    {
        // A fixed generator would repeat its draw; the memory must stop that.
        auto fixed = pickerAt(9, [](int) { return 0; });
        const QString first = fixed.pick(false).name;
        QVERIFY(fixed.pick(false).name != first);

        // The unseeded generator over 200 picks checks that the rule holds whatever the draws are,
        // not only for the fixed index.
        auto random = pickerAt(14, unseededRandom());
        QString last = random.pick(false).name;
        for (int i = 0; i < 200; ++i) {
            const QString next = random.pick(false).name;
            QVERIFY2(next != last, qPrintable(next));
            last = next;
        }
    }

    void picker_wearyPickKeepsTheMemoryOfTheLastPlayfulChain()
    {
        auto picker = pickerAt(9, [](int) { return 0; });
        const QString first = picker.pick(false).name;
        // A weary pick yields calm, yet lastPicked keeps the playful chain. The next playful pick
        // therefore still avoids repeating it.
        QCOMPARE(picker.pick(true).name, QStringLiteral("calm"));
        QCOMPARE(picker.lastPicked(), std::optional(first));
        QVERIFY(picker.pick(false).name != first);
    }

    void headsUp_breakInText_data()
    {
        QTest::addColumn<TimerState>("state");
        QTest::addColumn<QString>("text");
        // Only a warning state shows its remaining time. Working and snoozed fall back to 0:00,
        // even with time left on their own clocks.
        QTest::newRow("final minute") << TimerState(TimerWarning{45s}) << "Break in 0:45";
        QTest::newRow("a whole minute") << TimerState(TimerWarning{60s}) << "Break in 1:00";
        QTest::newRow("held") << TimerState(TimerWarning{0s}) << "Break in 0:00";
        QTest::newRow("working") << TimerState(TimerWorking{125s}) << "Break in 0:00";
        QTest::newRow("snoozed") << TimerState(TimerSnoozed{300s}) << "Break in 0:00";
    }
    void headsUp_breakInText()
    {
        QFETCH(TimerState, state);
        QTEST(HeadsUpScreen::breakInTextFor(state), "text");
    }

    void headsUp_playsItsChainStepByStep_andCountsDown()
    {
        World world;
        world.warn();
        HeadsUpViewModel vm(world.locator);
        QVERIFY(world.locator.get<HeadsUpWatcher>().pending());
        // Held by value so the loop below compares against the chain the view model chose at
        // construction.
        const WarningChain chain = vm.chain();
        // The world's clock reads 9:00, so the chosen chain must suit the morning and be a playful
        // one.
        QVERIFY2(chain.suits(DayPart::morning) && chain.name != u"calm", qPrintable(chain.name));
        QCOMPARE(vm.screen().breakInText, QStringLiteral("Break in 1:00"));

        QSignalSpy changed(&vm, &HeadsUpViewModel::changed);
        // The loop calls advance once more at the last step, checking that the final step does not
        // move.
        for (std::size_t i = 0; i < chain.steps.size(); ++i) {
            QCOMPARE(vm.screen().step, int(i));
            QCOMPARE(vm.screen().sprite, SpriteAnimations::name(chain.steps[i].animation));
            QCOMPARE(vm.screen().message, chain.steps[i].message);
            QCOMPARE(vm.stepTimerInterval(), chain.steps[i].duration);
            vm.advance();
        }
        QCOMPARE(vm.screen().step, int(chain.steps.size()) - 1); // the last step stays
        QCOMPARE(vm.screen().message, invitation);
        // changed fires once per move between steps; the extra advance on the last step fires
        // nothing, so there are steps-1 signals.
        QCOMPARE(changed.count(), int(chain.steps.size()) - 1);

        // Fifteen more seconds take the warning from 60 s to 45 s.
        world.tick(15);
        QCOMPARE(vm.screen().breakInText, QStringLiteral("Break in 0:45"));
    }

    void headsUp_threeIgnoredBringTheCalmLine_gotItRestoresThePlayfulChains()
    {
        World world;
        for (int round = 0; round < 3; ++round) {
            world.warn();
            {
                // Scoped so each round's view model is gone before the break arrives; nobody
                // answers it, so the watcher counts it as ignored.
                HeadsUpViewModel vm(world.locator);
                QVERIFY(vm.chain().name != u"calm");
                world.tick(60); // the scheduled break simply arrives
            }
            QVERIFY(holds<TimerOnBreak>(world.engine().state()));
            world.endBreak();
        }
        // Three rounds without an answer leave three ignored in a row.
        QCOMPARE(world.ignored(), 3);

        world.warn();
        HeadsUpViewModel calm(world.locator);
        QCOMPARE(calm.chain().name, QStringLiteral("calm"));
        QCOMPARE(calm.screen().message, QStringLiteral("Break coming up."));
        QCOMPARE(calm.screen().sprite, QStringLiteral("idle"));
        QVERIFY(!calm.stepTimerInterval());

        // gotIt counts as an answer. It resets the run of ignored prompts to zero and takes the
        // card and the window down.
        calm.gotIt();
        world.settle();
        QCOMPARE(world.ignored(), 0);
        QVERIFY(!world.windowService().headsUpShown());
        QVERIFY(!world.window.visible);

        // Stopping returns the engine to idle, so warn() can start it again from the beginning.
        world.engine().stop();
        world.settle();
        world.warn();
        HeadsUpViewModel playful(world.locator);
        QVERIFY(playful.chain().name != u"calm");
    }

    void headsUp_startNowTakesAManualBreak_countedAsAnswered()
    {
        // The preferences start the run at two ignored. Answering with startNow must bring it back
        // to zero.
        World world(R"(, "prompt_ignored_heads_up": 2)");
        QCOMPARE(world.ignored(), 2);
        world.warn();
        HeadsUpViewModel vm(world.locator);
        vm.startNow();
        world.settle();
        // A break started from the card is manual, unlike the scheduled break that arrives on its
        // own.
        const auto *onBreak = std::get_if<TimerOnBreak>(&world.engine().state());
        QVERIFY(onBreak && onBreak->type == BreakType::manual);
        QCOMPARE(world.ignored(), 0);
    }

    void catchUp_laterOnlyWhereTheModeAllowsSnoozing_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<bool>("later");
        // Only easy mode offers "Later" on the catch-up card.
        QTest::newRow("easy") << QByteArray("easy") << true;
        QTest::newRow("medium") << QByteArray("medium") << false;
        QTest::newRow("hard") << QByteArray("hard") << false;
    }
    void catchUp_laterOnlyWhereTheModeAllowsSnoozing()
    {
        QFETCH(QByteArray, mode);
        QFETCH(bool, later);
        World world(R"(, "break_mode": ")" + mode + R"(")");
        world.catchUp();
        CatchUpViewModel vm(world.locator);
        QCOMPARE(vm.screen().canLater, later);
        QCOMPARE(vm.screen().startingText, QStringLiteral("We held it back while you were busy. Starting in 0:30."));
        // Five ticks take the thirty-second catch-up countdown from 0:30 to 0:25.
        world.tick(5);
        QCOMPARE(vm.screen().startingText, QStringLiteral("We held it back while you were busy. Starting in 0:25."));

        // later() is called in every mode. Where snoozing is not allowed it leaves the engine in
        // catch-up, which the check after the if confirms.
        vm.later();
        world.settle();
        if (later) {
            // Snoozing sets five minutes. Outside catch-up the card's countdown falls back to
            // 0:00.
            QCOMPARE(world.engine().state(), TimerState(TimerSnoozed{300s}));
            QCOMPARE(vm.screen().startingText,
                     QStringLiteral("We held it back while you were busy. Starting in 0:00."));
            return;
        }
        QVERIFY(holds<TimerCatchUp>(world.engine().state()));
        // Stretching now starts the held break, which stays a scheduled one.
        vm.stretchNow();
        const auto *onBreak = std::get_if<TimerOnBreak>(&world.engine().state());
        QVERIFY(onBreak && onBreak->type == BreakType::scheduled);
    }

    void awayText_wholeMinutesRoundedDown_data()
    {
        QTest::addColumn<Duration>("away");
        QTest::addColumn<QString>("text");
        // Minutes are rounded down: under 60 s reads "a moment", 119 s still reads "1 minute", and
        // only 1 takes the singular.
        QTest::newRow("nothing") << Duration(0s) << "a moment";
        QTest::newRow("59 s") << Duration(59s) << "a moment";
        QTest::newRow("60 s") << Duration(60s) << "1 minute";
        QTest::newRow("119 s") << Duration(119s) << "1 minute";
        QTest::newRow("120 s") << Duration(120s) << "2 minutes";
        QTest::newRow("150 min") << Duration(150min) << "150 minutes";
    }
    void awayText_wholeMinutesRoundedDown()
    {
        QFETCH(Duration, away);
        QTEST(awayText(away), "text");
    }

    void welcomeBack_greetsAndSaysHowLong_thenStartsOrStops_data()
    {
        QTest::addColumn<bool>("start");
        QTest::newRow("Start focus") << true;
        QTest::newRow("Not now") << false;
    }
    void welcomeBack_greetsAndSaysHowLong_thenStartsOrStops()
    {
        QFETCH(bool, start);
        World world;
        world.engine().start();
        // Twenty-five idle minutes then a resume lead to the welcome-back state. The away line
        // names the same 25 minutes.
        world.engine().pauseForIdle(25min);
        world.engine().resumeFromIdle();
        world.settle();
        QVERIFY(holds<TimerWelcomeBack>(world.engine().state()));

        WelcomeBackViewModel vm(world.locator);
        QCOMPARE(vm.screen().greeting, QStringLiteral("Welcome back!")); // no name, never the named form
        QCOMPARE(vm.screen().awayLine,
                 QStringLiteral("You were away for 25 minutes, so we paused your timer and counted it as a break."));
        // The welcome-back state puts the window up without any view-model call.
        QVERIFY(world.window.visible);
        if (start) {
            vm.startFocus();
            QVERIFY(holds<TimerWorking>(world.engine().state()));
        } else {
            vm.notNow();
            QVERIFY(holds<TimerIdle>(world.engine().state()));
        }
        world.settle();
        // Either answer takes the window down once the posted events are delivered.
        QVERIFY(!world.window.visible);
    }

    // The pages in the real window: what each card shows, and what its keys do.
    void pages_showTheirTextsAndButtons()
    {
        // A fresh directory holds the preferences and data, so no earlier run leaks in. Hard mode
        // is chosen so the catch-up card hides "Later".
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("preferences.json")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"onboarding_done": true, "work_minutes": 2, "break_minutes": 2, "break_mode": "hard"})");
        f.close();
        LocatorConfig config;
        config.preferencesPath = f.fileName();
        config.dataDirectory = dir.path();
        // The real application runs here with its own window and clock; the World fakes are not
        // used.
        Application app(std::move(config));
        QVERIFY(app.start().ok());
        auto &engine = app.locator().get<TimerEngine>();
        auto &router = app.locator().get<AppRouter>();
        auto &windows = app.locator().get<WindowService>();
        const auto item = [&](const char *name) {
            // The current page is read each time, because the router swaps it. A missing page or
            // child gives null, and text() then gives an empty string.
            auto *page = app.window()->property("page").value<QQuickItem *>();
            return page ? page->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
        };
        const auto text = [&](const char *name) {
            return item(name) ? item(name)->property("text").toString() : QString();
        };

        // Heads-up: the final minute of work.
        engine.start();
        for (int i = 0; i < 60; ++i)
            engine.tick();
        // Routing follows the engine through posted events, so QTRY polls until the path changes.
        QTRY_COMPARE(router.path(), QStringLiteral("/heads-up"));
        QVERIFY(text("breakIn").startsWith(QStringLiteral("Break in ")));
        QVERIFY(!text("message").isEmpty());
        QCOMPARE(text("gotItButton"), QStringLiteral("Got it"));
        QCOMPARE(text("startNowButton"), QStringLiteral("Start now"));
        QCOMPARE(item("tile")->width(), 56.0);
        // Invoking the clicked signal does what a mouse click on the button would.
        QVERIFY(QMetaObject::invokeMethod(item("gotItButton"), "clicked"));
        QTRY_COMPARE(router.path(), QStringLiteral("/"));
        QVERIFY(!windows.headsUpShown());
        QCOMPARE(app.locator().get<PromptTracker>().ignoredInARow(PromptKind::headsUp), 0);

        // Catch-up in hard mode: no "Later"; Escape puts the card away, the countdown goes on.
        engine.setBreakHold(true);
        // Together with the 60 ticks before the heads-up, these make up the 120-second work
        // period, which ends with the break held.
        for (int i = 0; i < 60; ++i)
            engine.tick();
        engine.setBreakHold(false);
        QTRY_COMPARE(router.path(), QStringLiteral("/catch-up"));
        QCOMPARE(text("cardTitle"), QStringLiteral("You missed a break"));
        // The countdown keeps to its words when the line wraps.
        QVERIFY(
            text("cardBody").startsWith(QStringLiteral("We held it back while you were busy. Starting in\u00a00:")));
        QCOMPARE(text("primaryButton"), QStringLiteral("Stretch now"));
        QVERIFY(!item("secondaryButton")->isVisible());
        QTRY_VERIFY(app.window()->isVisible());
        // Key events reach only the active window, so activation is awaited before pressing
        // Escape.
        app.window()->requestActivate();
        QTRY_VERIFY(app.window()->isActive());
        QTest::keyClick(app.window(), Qt::Key_Escape);
        QTRY_COMPARE(router.path(), QStringLiteral("/"));
        // Escape only hides the card; the engine stays in catch-up and its countdown keeps
        // running.
        QVERIFY(holds<TimerCatchUp>(engine.state()));

        // Welcome back after an absence.
        engine.stop();
        engine.start();
        engine.pauseForIdle(std::chrono::minutes(25));
        engine.resumeFromIdle();
        QTRY_COMPARE(router.path(), QStringLiteral("/welcome-back"));
        QCOMPARE(text("cardTitle"), QStringLiteral("Welcome back!"));
        QCOMPARE(
            text("cardBody"),
            QStringLiteral("You were away for 25 minutes, so we paused your timer and counted it as a\u00a0break."));
        QCOMPARE(text("primaryButton"), QStringLiteral("Start focus"));
        QCOMPARE(text("secondaryButton"), QStringLiteral("Not now"));
        QVERIFY(item("secondaryButton")->isVisible());
        // Start focus puts the engine back to work and routes back to the root page.
        QVERIFY(QMetaObject::invokeMethod(item("primaryButton"), "clicked"));
        QTRY_VERIFY(holds<TimerWorking>(engine.state()));
        QTRY_COMPARE(router.path(), QStringLiteral("/"));
    }
};

QTEST_MAIN(TestCards)
#include "tst_cards.moc"
