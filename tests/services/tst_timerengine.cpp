// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enginerig.h"

#include "support/logcapture.h"

#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>

using namespace nubo;
using namespace nubo::test;
using namespace std::chrono_literals;

// These macros let Duration and TimerState serve as QTest data columns and be read with QFETCH.
Q_DECLARE_METATYPE(nubo::Duration)
Q_DECLARE_METATYPE(nubo::TimerState)

namespace {

// Named recipes that bring a fresh rig into each engine state for the table-driven tests. The map
// is built once. Some recipes call setups() again to build on another entry, which works because
// each lambda runs only after the map has been initialised.
const std::map<QString, std::function<void(EngineRig &)>> &setups()
{
    static const std::map<QString, std::function<void(EngineRig &)>> all{
        {"idle", [](EngineRig &) {}},
        {"working", [](EngineRig &r) { r.engine.start(); }},
        {"warning",
         [](EngineRig &r) {
             // 1-minute work with a 5-minute break: starting puts the engine straight into the
             // warning.
             r.setLengths(1, 5);
             r.engine.start();
         }},
        {"held",
         [](EngineRig &r) {
             // The hold is set before starting, so 60 ticks run the warning down to 0 s, where the
             // hold keeps the break from starting.
             r.setLengths(1, 5);
             r.engine.setBreakHold(true);
             r.engine.start();
             r.tick(60);
         }},
        {"paused",
         [](EngineRig &r) {
             r.engine.start();
             r.engine.pause();
         }},
        {"idlePaused",
         [](EngineRig &r) {
             r.engine.start();
             // A 10 s idle pause taken straight from working.
             r.engine.pauseForIdle(10s);
         }},
        {"snoozed",
         [](EngineRig &r) {
             r.setLengths(1, 5);
             r.engine.start();
             r.engine.snooze();
         }},
        {"catchUp",
         [](EngineRig &r) {
             setups().at("held")(r);
             // Releasing the hold on the held warning turns it into a catch-up countdown.
             r.engine.setBreakHold(false);
         }},
        {"onBreak",
         [](EngineRig &r) {
             r.engine.start();
             r.engine.takeBreakNow();
         }},
        {"breakComplete",
         [](EngineRig &r) {
             setups().at("onBreak")(r);
             // 300 ticks finish the default 5-minute break, leaving it in its completed state.
             r.tick(300);
         }},
        {"steppedAway",
         [](EngineRig &r) {
             r.engine.start();
             r.engine.stepAway(600s);
         }},
        {"welcomeBack",
         [](EngineRig &r) {
             r.engine.start();
             // An idle pause of 300 s equals the break length, so resuming welcomes the user back.
             r.engine.pauseForIdle(300s);
             r.engine.resumeFromIdle();
         }},
    };
    return all;
}

// Every public operation, with fixed arguments, so each one can be run against each setup.
const std::map<QString, std::function<void(TimerEngine &)>> &operations()
{
    static const std::map<QString, std::function<void(TimerEngine &)>> all{
        {"start", [](TimerEngine &e) { e.start(); }},
        {"stop", [](TimerEngine &e) { e.stop(); }},
        {"pause", [](TimerEngine &e) { e.pause(); }},
        {"resume", [](TimerEngine &e) { e.resume(); }},
        {"takeBreakNow", [](TimerEngine &e) { e.takeBreakNow(); }},
        {"snooze", [](TimerEngine &e) { e.snooze(); }},
        {"skipBreak", [](TimerEngine &e) { e.skipBreak(); }},
        {"continueWork", [](TimerEngine &e) { e.continueWork(); }},
        {"stepAway", [](TimerEngine &e) { e.stepAway(120s); }},
        {"endStepAway", [](TimerEngine &e) { e.endStepAway(); }},
        {"acceptCatchUp", [](TimerEngine &e) { e.acceptCatchUp(); }},
        {"declineCatchUp", [](TimerEngine &e) { e.declineCatchUp(); }},
        {"pauseForIdle", [](TimerEngine &e) { e.pauseForIdle(30s); }},
        {"resumeFromIdle", [](TimerEngine &e) { e.resumeFromIdle(); }},
        {"tick", [](TimerEngine &e) { e.tick(); }},
    };
    return all;
}

} // namespace

class TestTimerEngine : public QObject {
    Q_OBJECT

private slots:
    void workInterval_countsDownToWarningThenBreak()
    {
        EngineRig rig;
        QVERIFY(!rig.engine.isTicking());
        rig.engine.start();
        QVERIFY(rig.engine.isTicking());
        // The default 50-minute interval starts at 3000 s.
        QCOMPARE(rig.engine.state(), TimerState(TimerWorking{3000s}));

        rig.tick(2939);
        QCOMPARE(rig.engine.state(), TimerState(TimerWorking{61s}));
        rig.tick();
        // The warning begins when 60 s are left: 2939 ticks leave 61 s, and the next tick gives
        // Warning{60s}.
        QCOMPARE(rig.engine.state(), TimerState(TimerWarning{60s}));
        rig.tick(59);
        QCOMPARE(rig.engine.state(), TimerState(TimerWarning{1s}));
        rig.tick();
        // The tick after Warning{1s} starts a scheduled break at 0 s of 300 s.
        QCOMPARE(rig.engine.state(), TimerState(TimerOnBreak{0s, 300s, BreakType::scheduled}));

        // Every second was published once, in order: 3000 down to 1, then the break.
        const auto emitted = rig.emitted();
        // 3001 states: one for each second from 3000 down to 1, the first published by start(),
        // plus the break.
        QCOMPARE(emitted.size(), std::size_t(3001));
        for (int i = 0; i < 3000; ++i) {
            const Duration left = std::chrono::seconds(3000 - i);
            QCOMPARE(emitted[i], left > 60s ? TimerState(TimerWorking{left}) : TimerState(TimerWarning{left}));
        }
    }

    void states_deliveredAfterTheOperationReturns()
    {
        EngineRig rig;
        std::vector<TimerState> seen;
        auto sub = rig.engine.states().listen([&](const TimerState &s) { seen.push_back(s); });
        rig.engine.start();
        rig.engine.pause();
        // Nothing reaches the listener while the operations run. After rig.emitted() has run, the
        // listener holds both states, in order.
        QVERIFY(seen.empty());
        QCOMPARE(rig.emitted().size(), std::size_t(2));
        QCOMPARE(seen, (std::vector<TimerState>{TimerWorking{3000s}, TimerPaused{3000s}}));
    }

    void oneMinuteWork_startsInWarning()
    {
        EngineRig rig(1, 5);
        rig.engine.start();
        QCOMPARE(rig.engine.state(), TimerState(TimerWarning{60s}));
    }

    // For each setup, the operations listed are the ones expected to act. Every other operation
    // must emit nothing and leave the state, the break records and the ticker as they were.
    void operations_actOnlyInTheirStates_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("acting");

        QTest::newRow("idle") << "idle" << QStringList{"start", "stop"};
        QTest::newRow("working") << "working"
                                 << QStringList{"stop", "pause", "takeBreakNow", "stepAway", "pauseForIdle", "tick"};
        QTest::newRow("warning") << "warning" << QStringList{"stop",     "pause",        "takeBreakNow", "snooze",
                                                             "stepAway", "pauseForIdle", "tick"};
        // Held: not pausable, not idle-pausable while held, and its ticks count silently.
        QTest::newRow("held") << "held" << QStringList{"stop", "takeBreakNow", "snooze", "stepAway"};
        QTest::newRow("paused") << "paused" << QStringList{"stop", "resume", "takeBreakNow", "stepAway"};
        QTest::newRow("idlePaused") << "idlePaused" << QStringList{"stop", "stepAway", "resumeFromIdle", "tick"};
        QTest::newRow("snoozed") << "snoozed" << QStringList{"stop", "takeBreakNow", "stepAway", "tick"};
        QTest::newRow("catchUp") << "catchUp"
                                 << QStringList{"stop", "stepAway", "acceptCatchUp", "declineCatchUp", "tick"};
        QTest::newRow("onBreak") << "onBreak" << QStringList{"stop", "snooze", "skipBreak", "stepAway", "tick"};
        QTest::newRow("breakComplete") << "breakComplete" << QStringList{"stop", "continueWork", "stepAway"};
        QTest::newRow("steppedAway") << "steppedAway" << QStringList{"stop", "stepAway", "endStepAway", "tick"};
        QTest::newRow("welcomeBack") << "welcomeBack" << QStringList{"start", "stop", "stepAway"};
    }

    void operations_actOnlyInTheirStates()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, acting);

        // Each operation gets its own fresh rig, so no operation sees another one's effects.
        for (const auto &[name, op] : operations()) {
            EngineRig rig;
            setups().at(setup)(rig);
            (void)rig.emitted();
            const TimerState before = rig.engine.state();
            const auto records = rig.stats.breaks.size();
            const bool ticking = rig.engine.isTicking();

            op(rig.engine);
            const auto emitted = rig.emitted();
            if (acting.contains(name)) {
                // An acting operation publishes exactly one state, and that state is the engine's
                // new one.
                QVERIFY2(emitted.size() == 1, qPrintable(name));
                QCOMPARE(emitted.front(), rig.engine.state());
            } else {
                QVERIFY2(emitted.empty(),
                         qPrintable(name + " emitted " + (emitted.empty() ? QString() : describe(emitted.front()))));
                QVERIFY2(rig.engine.state() == before, qPrintable(name));
                QVERIFY2(rig.stats.breaks.size() == records, qPrintable(name));
                QVERIFY2(rig.engine.isTicking() == ticking, qPrintable(name));
            }
        }
    }

    void heldBreak_ignoresPause_takeBreakNowStartsManualBreak()
    {
        EngineRig rig;
        setups().at("held")(rig);
        QCOMPARE(rig.engine.state(), TimerState(TimerWarning{0s}));
        rig.engine.pause();
        // Pause does nothing while a break is held, but taking a break now starts a manual break
        // at once.
        QCOMPARE(rig.engine.state(), TimerState(TimerWarning{0s}));
        rig.engine.takeBreakNow();
        QCOMPARE(rig.engine.state(), TimerState(TimerOnBreak{0s, 300s, BreakType::manual}));
    }

    void heldBreak_startsAnywayAfterTwoHours()
    {
        EngineRig rig(1, 5);
        rig.engine.setBreakHold(true);
        rig.engine.start();
        rig.tick(60);
        auto emitted = rig.emitted();
        QCOMPARE(emitted.back(), TimerState(TimerWarning{0s}));
        // Warning{0s} is published only once when the hold begins; held ticks after that publish
        // nothing.
        QCOMPARE(int(std::count(emitted.begin(), emitted.end(), TimerState(TimerWarning{0s}))), 1);

        // The hold gives way after 7200 ticks: 7199 pass silently, and the next starts a scheduled
        // break.
        rig.tick(7199);
        QVERIFY(rig.emitted().empty());
        rig.tick();
        QCOMPARE(rig.emitted(), (std::vector<TimerState>{TimerOnBreak{0s, 300s, BreakType::scheduled}}));
    }

    void releasedHold_countsCatchUpThenBreaks()
    {
        EngineRig rig;
        setups().at("held")(rig);
        rig.tick(5000);
        rig.engine.setBreakHold(false);
        // Releasing after 5000 held ticks starts a 30 s catch-up, and 30 ticks later the break
        // begins.
        QCOMPARE(rig.engine.state(), TimerState(TimerCatchUp{30s, 30s}));
        rig.tick(29);
        QCOMPARE(rig.engine.state(), TimerState(TimerCatchUp{1s, 30s}));
        rig.tick();
        QCOMPARE(rig.engine.state(), TimerState(TimerOnBreak{0s, 300s, BreakType::scheduled}));
    }

    void reheldCatchUp_restartsTheHoldCount()
    {
        EngineRig rig;
        setups().at("held")(rig);
        rig.tick(5000);
        rig.engine.setBreakHold(false);
        rig.tick(10);
        rig.engine.setBreakHold(true);
        QCOMPARE(rig.engine.state(), TimerState(TimerWarning{0s}));
        // A second hold while already held changes nothing, and the drain below clears the earlier
        // emission.
        rig.engine.setBreakHold(true);
        (void)rig.emitted();

        // Counting on from 5000 would start the break after 2200 more seconds.
        rig.tick(7199);
        QVERIFY(rig.emitted().empty());
        rig.tick();
        QCOMPARE(rig.engine.state(), TimerState(TimerOnBreak{0s, 300s, BreakType::scheduled}));
    }

    // Accepting a catch-up starts the scheduled break at once; declining it snoozes for 300 s.
    void catchUp_acceptedBreaksNow_declinedSnoozes()
    {
        EngineRig accepted;
        setups().at("catchUp")(accepted);
        accepted.tick(5);
        accepted.engine.acceptCatchUp();
        QCOMPARE(accepted.engine.state(), TimerState(TimerOnBreak{0s, 300s, BreakType::scheduled}));

        EngineRig declined;
        setups().at("catchUp")(declined);
        declined.engine.declineCatchUp();
        QCOMPARE(declined.engine.state(), TimerState(TimerSnoozed{300s}));
    }

    void holdDuringBreak_leavesItRunning_holdsTheNextOne()
    {
        EngineRig rig(1, 5);
        rig.engine.start();
        rig.engine.takeBreakNow();
        rig.tick(100);
        rig.engine.setBreakHold(true);
        // A hold taken mid-break leaves the break running, and it completes at 300 s with one
        // record.
        QCOMPARE(rig.engine.state(), TimerState(TimerOnBreak{100s, 300s, BreakType::manual}));
        rig.tick(200);
        QCOMPARE(rig.engine.state(), TimerState(TimerBreakComplete{300s}));
        QCOMPARE(rig.stats.breaks.size(), std::size_t(1));
        // 60 ticks of linger, then the 1-minute work, which starts in the warning, runs 60 ticks
        // to 0 s. There the hold stops the next break.
        rig.tick(60 + 60);
        QCOMPARE(rig.engine.state(), TimerState(TimerWarning{0s}));
    }

    void completedBreak_isRecordedThenLingersAMinute()
    {
        EngineRig rig(1, 5);
        rig.engine.start();
        rig.tick(60);
        const LocalDateTime began = rig.now;
        rig.tick(299);
        QCOMPARE(rig.engine.state(), TimerState(TimerOnBreak{299s, 300s, BreakType::scheduled}));
        // Nothing is recorded while the break runs; the record is written on the tick it
        // completes. It holds start, end, outcome, type and a false emergency flag.
        QVERIFY(rig.stats.breaks.empty());
        rig.tick();
        QCOMPARE(rig.engine.state(), TimerState(TimerBreakComplete{300s}));
        QCOMPARE(rig.stats.breaks.size(), std::size_t(1));
        QCOMPARE(rig.stats.breaks[0],
                 (BreakSession{began, began + 300s, BreakOutcome::completed, BreakType::scheduled, false}));
        QVERIFY(rig.engine.pendingWrite().ok());

        // The lengths are changed during the linger. Since the work that follows starts at 1200 s,
        // lengths are read when work starts, not when the break ended.
        rig.setLengths(20, 5);
        (void)rig.emitted();
        rig.tick(59);
        // The linger lasts 60 ticks: 59 pass silently, and the 60th starts work.
        QVERIFY(rig.emitted().empty());
        rig.tick();
        QCOMPARE(rig.emitted(), (std::vector<TimerState>{TimerWorking{1200s}}));
    }

    void continueWork_endsTheLingerAtOnce()
    {
        EngineRig rig;
        setups().at("breakComplete")(rig);
        rig.tick(10);
        rig.engine.continueWork();
        // Continuing ends the linger at once and starts a full interval.
        QCOMPARE(rig.engine.state(), TimerState(TimerWorking{3000s}));
    }

    void skipBreak_recordsSkippedAndStartsWork_data()
    {
        QTest::addColumn<bool>("emergency");
        QTest::newRow("skip") << false;
        QTest::newRow("emergency skip") << true;
    }

    void skipBreak_recordsSkippedAndStartsWork()
    {
        QFETCH(bool, emergency);
        EngineRig rig;
        rig.engine.start();
        rig.engine.takeBreakNow();
        const LocalDateTime began = rig.now;
        rig.tick(10);
        (void)rig.emitted();
        rig.engine.skipBreak(emergency);
        QCOMPARE(rig.emitted(), (std::vector<TimerState>{TimerWorking{3000s}}));
        QCOMPARE(rig.stats.breaks.size(), std::size_t(1));
        // A skip records only the 10 s actually spent, with the emergency flag passed through, and
        // starts a full work interval.
        QCOMPARE(rig.stats.breaks[0],
                 (BreakSession{began, began + 10s, BreakOutcome::skipped, BreakType::manual, emergency}));
    }

    void snoozedBreak_recordsNothing_thenAFullBreak()
    {
        EngineRig rig(1, 5);
        rig.engine.start();
        // 60 ticks run the 1-minute warning into a break, and 100 more run into that break;
        // snoozing there records nothing.
        rig.tick(60 + 100);
        rig.engine.snooze();
        QCOMPARE(rig.engine.state(), TimerState(TimerSnoozed{300s}));
        rig.tick(299);
        QCOMPARE(rig.engine.state(), TimerState(TimerSnoozed{1s}));
        rig.tick();
        QCOMPARE(rig.engine.state(), TimerState(TimerOnBreak{0s, 300s, BreakType::scheduled}));
        QVERIFY(rig.stats.breaks.empty());

        // The record covers the new break only.
        const LocalDateTime began = rig.now;
        rig.tick(300);
        QCOMPARE(rig.stats.breaks.size(), std::size_t(1));
        // The break after the snooze is recorded from its own start, not from the snoozed break's
        // start.
        QCOMPARE(rig.stats.breaks[0].start, began);
    }

    void stopAndStepAway_forgetTheRunningBreak()
    {
        EngineRig rig;
        rig.engine.start();
        rig.engine.takeBreakNow();
        rig.tick(100);
        rig.engine.stop();
        QCOMPARE(rig.engine.state(), TimerState(TimerIdle{}));
        // Stopping drops the running break without a record and stops the ticker. Later ticks
        // leave the engine idle.
        QVERIFY(!rig.engine.isTicking());
        rig.tick(400);
        QCOMPARE(rig.engine.state(), TimerState(TimerIdle{}));

        rig.engine.start();
        rig.engine.takeBreakNow();
        // Stepping away from a break drops it, counts down the step-away, then starts a full work
        // interval, with no record at any point.
        rig.engine.stepAway(120s);
        QCOMPARE(rig.engine.state(), TimerState(TimerSteppedAway{120s, 120s}));
        rig.tick(119);
        QCOMPARE(rig.engine.state(), TimerState(TimerSteppedAway{1s, 120s}));
        rig.tick();
        QCOMPARE(rig.engine.state(), TimerState(TimerWorking{3000s}));
        QVERIFY(rig.stats.breaks.empty());
    }

    void endStepAway_startsWorkAtOnce()
    {
        EngineRig rig;
        setups().at("steppedAway")(rig);
        rig.setLengths(25, 5);
        rig.engine.endStepAway();
        // Ending the step-away starts work at the current length: 25 minutes gives 1500 s.
        QCOMPARE(rig.engine.state(), TimerState(TimerWorking{1500s}));
    }

    void pauseForIdle_givesIdleTimeBackUpToOneInterval_data()
    {
        QTest::addColumn<int>("ticksWorked");
        QTest::addColumn<Duration>("idleFor");
        QTest::addColumn<Duration>("restored");

        // Restored time is the time left plus the idle time, capped at one interval. 1000 + 300 =
        // 1300; 2900 + 300 = 3200, capped at 3000; 30 + 20 = 50; 2990 + 0 = 2990.
        QTest::newRow("1000 s left") << 2000 << Duration(300s) << Duration(1300s);
        QTest::newRow("2900 s left, capped") << 100 << Duration(300s) << Duration(3000s);
        QTest::newRow("in the warning") << 2970 << Duration(20s) << Duration(50s);
        QTest::newRow("no idle time") << 10 << Duration(0s) << Duration(2990s);
    }

    void pauseForIdle_givesIdleTimeBackUpToOneInterval()
    {
        QFETCH(int, ticksWorked);
        QFETCH(Duration, idleFor);
        QFETCH(Duration, restored);

        EngineRig rig;
        rig.engine.start();
        rig.tick(ticksWorked);
        rig.engine.pauseForIdle(idleFor);
        QCOMPARE(rig.engine.state(), TimerState(TimerIdlePaused{restored, idleFor}));
        rig.tick(3);
        // Ticks while idle-paused add to the idle time and leave the restored time unchanged.
        QCOMPARE(rig.engine.state(), TimerState(TimerIdlePaused{restored, idleFor + 3s}));
    }

    void pauseForIdle_whileHoldingBreaks_doesNothing()
    {
        EngineRig rig;
        rig.engine.start();
        rig.engine.setBreakHold(true);
        rig.engine.pauseForIdle(300s);
        // While breaks are held, an idle pause does nothing.
        QCOMPARE(rig.engine.state(), TimerState(TimerWorking{3000s}));
    }

    void resumeFromIdle_countsAnAbsenceOfABreakLength_data()
    {
        QTest::addColumn<int>("idleTicks");
        QTest::addColumn<bool>("away");
        // 290 s plus the idle ticks: 9 ticks make 299 s, short of the 300 s break, so work resumes
        // at 1000 + 290 = 1290 s. 10 ticks make 300 s, which welcomes the user back and records
        // the absence.
        QTest::newRow("299 s") << 9 << false;
        QTest::newRow("300 s") << 10 << true;
    }

    void resumeFromIdle_countsAnAbsenceOfABreakLength()
    {
        QFETCH(int, idleTicks);
        QFETCH(bool, away);

        EngineRig rig;
        rig.engine.start();
        rig.tick(2000);
        rig.engine.pauseForIdle(290s);
        rig.tick(idleTicks);
        rig.engine.resumeFromIdle();
        if (!away) {
            QCOMPARE(rig.engine.state(), TimerState(TimerWorking{1290s}));
            QVERIFY(rig.stats.breaks.empty());
            return;
        }
        QCOMPARE(rig.engine.state(), TimerState(TimerWelcomeBack{300s}));
        QCOMPARE(rig.stats.breaks.size(), std::size_t(1));
        QCOMPARE(rig.stats.breaks[0],
                 (BreakSession{rig.now - 300s, rig.now, BreakOutcome::completed, BreakType::away, false}));

        // Waits for a start with the ticker running.
        rig.tick(500);
        QCOMPARE(rig.engine.state(), TimerState(TimerWelcomeBack{300s}));
        // Welcome-back holds through 500 ticks while the ticker keeps running, until start()
        // begins a full interval.
        QVERIFY(rig.engine.isTicking());
        rig.engine.start();
        QCOMPARE(rig.engine.state(), TimerState(TimerWorking{3000s}));
    }

    void focusMinutes_everySixtyCountedSeconds()
    {
        EngineRig rig(2, 2);
        rig.engine.start();
        rig.tick(59);
        QVERIFY(rig.stats.focusMinutes.empty());
        rig.engine.pause();
        rig.tick(30);
        rig.engine.resume();
        rig.tick();
        // Only working seconds count toward a focus minute. 59 of them, a paused stretch that
        // counts nothing, then one more records a minute stamped at that tick.
        QCOMPARE(rig.stats.focusMinutes, std::vector<LocalDateTime>{rig.now});

        // Restarting does not reset the count; breaks, snoozes and idle pauses don't add to it.
        rig.engine.stop();
        rig.engine.start();
        rig.tick(30);
        rig.engine.pauseForIdle(0s);
        rig.tick(100);
        rig.engine.resumeFromIdle();
        rig.engine.takeBreakNow();
        rig.tick(100);
        rig.engine.snooze();
        rig.tick(100);
        // After the stop, 30 counted seconds carry over. The idle pause, the break and the snooze
        // add nothing.
        QCOMPARE(rig.stats.focusMinutes.size(), std::size_t(1));
        rig.engine.takeBreakNow();
        rig.engine.skipBreak();
        rig.tick(29);
        QCOMPARE(rig.stats.focusMinutes.size(), std::size_t(1));
        rig.tick();
        // After the skipped break, 29 more seconds bring the count to 59 since the last minute,
        // and the next tick records the second focus minute.
        QCOMPARE(rig.stats.focusMinutes.size(), std::size_t(2));
        QCOMPARE(rig.stats.focusMinutes.back(), rig.now);
    }

    void failedWrites_areLogged_andTheEngineGoesOn()
    {
        LogCapture log;
        EngineRig rig(1, 2);
        rig.stats.failBreaks = true;
        rig.stats.failFocus = true;
        rig.engine.start();
        // With 1-minute work and a 2-minute break, 60 + 120 ticks complete a break while both
        // writes fail.
        rig.tick(60 + 120);
        QCOMPARE(rig.engine.state(), TimerState(TimerBreakComplete{120s}));
        // The failed break write is kept as the pending write error, and both failures are logged.
        QVERIFY(!rig.engine.pendingWrite().ok());
        QCOMPARE(rig.engine.pendingWrite().error().message, QStringLiteral("disk full"));
        QVERIFY(log.contains(QStringLiteral("TimerEngine: addFocusMinutes failed: disk full")));
        QVERIFY(log.contains(QStringLiteral("TimerEngine: recordBreak failed: disk full")));

        // The next finished break's write settles it again; an absence's write does not touch it.
        rig.stats.failBreaks = false;
        rig.engine.continueWork();
        rig.engine.takeBreakNow();
        rig.engine.skipBreak();
        // A successful record of a skipped break clears the pending error. A failing record of an
        // absence afterwards leaves it cleared.
        QVERIFY(rig.engine.pendingWrite().ok());
        rig.stats.failBreaks = true;
        rig.engine.pauseForIdle(600s);
        rig.engine.resumeFromIdle();
        QCOMPARE(rig.engine.state(), TimerState(TimerWelcomeBack{600s}));
        QVERIFY(rig.engine.pendingWrite().ok());
    }

    void sleep_countsAsTimeAway_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<Duration>("slept");
        QTest::addColumn<TimerState>("after");
        QTest::addColumn<int>("records");
        const Duration night = 3h;
        // A sleep at least as long as a break turns working, warning, held, snoozed and catch-up
        // states into welcome-back, with one away record.
        QTest::newRow("working, long") << "working" << night << TimerState(TimerWelcomeBack{night}) << 1;
        // A 2-minute sleep is shorter than the 5-minute break, so working resumes without losing
        // any time from the interval.
        QTest::newRow("working, short") << "working" << Duration(2min) << TimerState(TimerWorking{3000s}) << 0;
        QTest::newRow("warning, long") << "warning" << night << TimerState(TimerWelcomeBack{night}) << 1;
        // An idle pause absorbs the sleep into its idle time: 10 s + 3 h.
        QTest::newRow("idle paused") << "idlePaused" << night << TimerState(TimerIdlePaused{3000s, night + 10s}) << 0;
        QTest::newRow("held, long") << "held" << night << TimerState(TimerWelcomeBack{night}) << 1;
        QTest::newRow("held, short") << "held" << Duration(2min) << TimerState(TimerWarning{0s}) << 0;
        QTest::newRow("snoozed, long") << "snoozed" << night << TimerState(TimerWelcomeBack{night}) << 1;
        QTest::newRow("snoozed, short") << "snoozed" << Duration(2min) << TimerState(TimerSnoozed{300s}) << 0;
        QTest::newRow("catch-up, long") << "catchUp" << night << TimerState(TimerWelcomeBack{night}) << 1;
        // Two records: the completed break from the setup, plus the absence.
        QTest::newRow("break complete, long") << "breakComplete" << night << TimerState(TimerWelcomeBack{night}) << 2;
        // A break slept through is completed and recorded, and the state becomes break-complete
        // instead of welcome-back.
        QTest::newRow("on a break, long") << "onBreak" << night << TimerState(TimerBreakComplete{300s}) << 1;
        QTest::newRow("on a break, short")
            << "onBreak" << Duration(2min) << TimerState(TimerOnBreak{120s, 300s, BreakType::manual}) << 0;
        // A long sleep during a step-away just ends it and starts work; a short one counts down:
        // 600 − 120 = 480 s.
        QTest::newRow("stepped away, long") << "steppedAway" << night << TimerState(TimerWorking{3000s}) << 0;
        QTest::newRow("stepped away, short")
            << "steppedAway" << Duration(2min) << TimerState(TimerSteppedAway{480s, 600s}) << 0;
        // A manual pause is unaffected by sleep; welcome-back keeps its single record and its 300
        // s.
        QTest::newRow("paused") << "paused" << night << TimerState(TimerPaused{3000s}) << 0;
        QTest::newRow("welcome back") << "welcomeBack" << night << TimerState(TimerWelcomeBack{300s}) << 1;
    }

    void sleep_countsAsTimeAway()
    {
        QFETCH(QString, setup);
        QFETCH(Duration, slept);
        QFETCH(TimerState, after);
        QFETCH(int, records);

        EngineRig rig;
        setups().at(setup)(rig);
        rig.sleep(slept);
        // The first tick after waking deals with the sleep and nothing else.
        rig.tick();
        QCOMPARE(rig.engine.state(), after);
        QCOMPARE(rig.stats.breaks.size(), std::size_t(records));
    }

    void longSleepWhileWorking_welcomesBack_andNoBreakFires()
    {
        // 55 ticks into the 60 s warning, a 3-hour sleep turns into welcome-back with a single
        // away record covering the sleep.
        EngineRig rig(1, 5);
        rig.engine.start();
        rig.tick(55);
        (void)rig.emitted();
        rig.sleep(3h);
        rig.tick();
        QCOMPARE(rig.engine.state(), TimerState(TimerWelcomeBack{3h}));
        QCOMPARE(rig.stats.breaks,
                 (std::vector<BreakSession>{{rig.now - 3h, rig.now, BreakOutcome::completed, BreakType::away, false}}));
        rig.tick(120);
        QCOMPARE(rig.engine.state(), TimerState(TimerWelcomeBack{3h}));
        // Across 120 more ticks no warning or break is published, and no further record is added.
        for (const TimerState &s : rig.emitted())
            QVERIFY2(!holds<TimerOnBreak>(s) && !holds<TimerWarning>(s), qPrintable(describe(s)));
        QCOMPARE(rig.stats.breaks.size(), std::size_t(1));
    }

    void sleepDuringBreak_recordsItEndingAtItsLength()
    {
        EngineRig rig;
        rig.engine.start();
        const LocalDateTime began = rig.now;
        rig.engine.takeBreakNow();
        rig.tick(100);
        rig.sleep(8h);
        rig.tick();
        QCOMPARE(rig.engine.state(), TimerState(TimerBreakComplete{300s}));
        // A break slept through, 100 s in, is recorded as ending at its full length, not at wake
        // time.
        QCOMPARE(rig.stats.breaks,
                 (std::vector<BreakSession>{{began, began + 300s, BreakOutcome::completed, BreakType::manual, false}}));
        QVERIFY(rig.engine.pendingWrite().ok());
    }

    void wakeNotice_dealsWithTheSleepOnce()
    {
        EngineRig rig;
        // A sleep while the timer is stopped is nobody's business.
        rig.sleep(2h);
        rig.engine.start();
        // A sleep while the timer is stopped is not reported after start, and the first tick
        // counts normally.
        QVERIFY(!rig.engine.checkForSleep());
        rig.tick();
        QCOMPARE(rig.engine.state(), TimerState(TimerWorking{2999s}));

        rig.sleep(3h);
        // The sleep check handles the sleep at once: it welcomes the user back, and the next tick
        // does not handle it again.
        QVERIFY(rig.engine.checkForSleep());
        QCOMPARE(rig.engine.state(), TimerState(TimerWelcomeBack{3h}));
        rig.tick();
        QVERIFY(!rig.engine.checkForSleep());
        QCOMPARE(rig.stats.breaks.size(), std::size_t(1));
    }

    void wallClockStep_duringBreak_keepsTheBreaksLength_data()
    {
        QTest::addColumn<bool>("skip");
        QTest::addColumn<Duration>("step");
        QTest::addColumn<Duration>("length");
        // The recorded end follows the ticks counted, not the wall clock. A completed break is 300
        // s; a skip after 60 + 60 ticks is 120 s.
        QTest::newRow("back, completed") << false << Duration(-1h) << Duration(300s);
        QTest::newRow("back, skipped") << true << Duration(-1h) << Duration(120s);
        QTest::newRow("forward, completed") << false << Duration(1h) << Duration(300s);
        QTest::newRow("forward, skipped") << true << Duration(1h) << Duration(120s);
    }

    void wallClockStep_duringBreak_keepsTheBreaksLength()
    {
        QFETCH(bool, skip);
        QFETCH(Duration, step);
        QFETCH(Duration, length);
        EngineRig rig;
        rig.engine.start();
        const LocalDateTime began = rig.now;
        rig.engine.takeBreakNow();
        rig.tick(60);
        // The wall clock is stepped directly, without any ticks.
        rig.now = rig.now + step;
        if (skip) {
            rig.tick(60);
            rig.engine.skipBreak();
        } else {
            rig.tick(240);
        }
        QCOMPARE(rig.stats.breaks.size(), std::size_t(1));
        QCOMPARE(rig.stats.breaks[0].start, began);
        QCOMPARE(rig.stats.breaks[0].end, began + length);
    }

    void ticker_runsFromStartToStopAndDrivesTick()
    {
        EngineRig rig;
        // The engine owns a child QTimer firing every 1000 ms.
        auto *ticker = rig.engine.findChild<QTimer *>();
        QVERIFY(ticker);
        QCOMPARE(ticker->interval(), 1000);
        rig.engine.start();
        QVERIFY(ticker->isActive());

        // Firing its timeout by hand drives one tick: 3000 s becomes 2999 s.
        QVERIFY(QMetaObject::invokeMethod(ticker, "timeout"));
        QCOMPARE(rig.engine.state(), TimerState(TimerWorking{2999s}));

        rig.engine.pause();
        rig.engine.stepAway(60s);
        // Pausing and stepping away keep the ticker running; only stop halts it.
        QVERIFY(ticker->isActive());
        rig.engine.stop();
        QVERIFY(!ticker->isActive());
    }
};

QTEST_GUILESS_MAIN(TestTimerEngine)
#include "tst_timerengine.moc"
