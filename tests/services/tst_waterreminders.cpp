// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Water reminders: when the prompt goes up and down, driven second by second
// with a fake clock, the real engine, the real meeting service on a fake camera,
// and the real water log in a temporary folder.
#include "data/boxfixture.h"
#include "data/repositories/settingsrepository.h"
#include "data/repositories/waterrepository.h"
#include "data/sources/local/statsdatabase.h"
#include "services/enginerig.h"
#include "services/meetingservice.h"
#include "services/prompttracker.h"
#include "services/waterreminderservice.h"
#include "support/fakemediaactivitysource.h"
#include "support/fakepreferencesstore.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace nubo;
using namespace std::chrono_literals;
using test::FakePreferencesStore;

namespace {

// Times in these tests are seconds since the service's first tick.
constexpr int at(int minutes, int seconds = 0)
{
    // Turns minutes and seconds into the test's time in seconds; for example, at(29, 55) is 29 ×
    // 60 + 55 = 1795, and at(85, 10) is 5110.
    return minutes * 60 + seconds;
}

// Builds the whole stack in one object. Members are set up in the order they are declared, so each
// one is placed after everything it is built from.
struct World {
    QTemporaryDir dir;
    // The store is owned by prefs through the unique_ptr on the next line. The raw pointer is kept
    // so tests can seed values and read back writes directly.
    FakePreferencesStore *store = new FakePreferencesStore;
    PreferencesProvider prefs{std::unique_ptr<PreferencesStore>(store)};
    SettingsRepository settings{prefs};
    test::FakeStatsRecorder recorder;
    const LocalDateTime start = LocalDateTime::fromParts(2025, 3, 7, 9, 0);
    LocalDateTime now = start;
    // The clock captures this and reads now on each call, so a test can step the wall clock just
    // by assigning to now.
    Clock clock = [this] { return now; };
    // Both uptime fields start at one hour, and elapsed() subtracts that hour, so the first tick
    // happens at time 0.
    Uptime uptime{1h, 1h};
    TimerEngine engine{settings, recorder, clock, [this] { return uptime; }};
    test::FakeMediaActivitySource *media = new test::FakeMediaActivitySource;
    MeetingService meeting{engine, settings, std::unique_ptr<MediaActivitySource>(media)};
    // Shared with db; tests call failNextWrite on it to make the water log's next write fail.
    std::shared_ptr<test::FailingFileOps> ops = std::make_shared<test::FailingFileOps>();
    StatsDatabase db{ops};
    WaterRepository water{db, clock};
    // The tracker and service are made in the constructor body, so the tracker reads prefs only
    // after the ignored count has been seeded and water has been switched on.
    std::unique_ptr<PromptTracker> tracker;
    std::unique_ptr<WaterReminderService> service;

    // Each value the service publishes on promptChanges, in order; delivered() drains it.
    std::vector<bool> published;
    // Elapsed seconds of the ticks at which the prompt went up (upAt) or down (downAt).
    std::vector<int> upAt;
    std::vector<int> downAt;
    int waterChanges = 0;
    Subscription promptSub;
    // Counts every change event from the water log, so a test can show that nothing was stored.
    Subscription waterSub = water.changes().listen([this](const WaterChange &) { ++waterChanges; });

    // ignoredBefore is the ignored-in-a-row count the tracker finds in the preferences, as though
    // left by an earlier run.
    explicit World(int ignoredBefore = 0)
    {
        QVERIFY(db.open(dir.path()).ok());
        store->values[QStringLiteral("prompt_ignored_water")] = qint64(ignoredBefore);
        setEnabled(true);
        tracker = std::make_unique<PromptTracker>(prefs);
        service = std::make_unique<WaterReminderService>(engine, meeting, *tracker, settings, water,
                                                         [this] { return uptime; });
        promptSub = service->promptChanges().listen([this](bool up) { published.push_back(up); });
        // The engine starts last, so the first call to service->tick() sees a running timer at
        // time 0.
        engine.start();
    }

    void setEnabled(bool on) { QVERIFY(settings.save(settings.load().copyWith({.waterEnabled = on}))); }
    // For example, after 90 ticks sinceBoot is 1h + 90s, so elapsed() is 90.
    [[nodiscard]] int elapsed() const { return int((uptime.sinceBoot - 1h) / 1s); }
    [[nodiscard]] bool showing() const { return service->isPromptShowing(); }
    [[nodiscard]] int ignored() const { return tracker->ignoredInARow(PromptKind::water); }

    // The tick at time t, then the clock moves on a second. Records when the
    // prompt went up and down.
    void tickOnce()
    {
        // The state is compared before and after one tick. The change is stamped with elapsed()
        // before the clock moves, so it is the tick's own time t.
        const bool before = showing();
        service->tick();
        if (showing() != before)
            (showing() ? upAt : downAt).push_back(elapsed());
        // The wall clock and both uptime counters move together here. A test that steps only now
        // leaves the uptime counters untouched.
        now = now + 1s;
        uptime.awake += 1s;
        uptime.sinceBoot += 1s;
    }
    // Ticks up to, not including, time t.
    void runUntil(int t)
    {
        // Stops once elapsed() equals t, so the next tickOnce runs the tick at time t.
        while (elapsed() < t)
            tickOnce();
    }
    // Ticks until the prompt goes up, at most until time limit; the time it went up.
    int runUntilUp(int limit)
    {
        // The limit is inclusive. Because tickOnce has already moved on a second, the tick's time
        // is elapsed() − 1. If the prompt never goes up, -1 is returned and the test's QCOMPARE
        // fails.
        while (elapsed() <= limit) {
            tickOnce();
            if (showing())
                return elapsed() - 1;
        }
        return -1;
    }
    std::vector<bool> delivered()
    {
        // Posted events are flushed first, so listener calls still waiting in the event queue land
        // in published. std::exchange empties it, so each call returns only what arrived since the
        // last one.
        QCoreApplication::sendPostedEvents();
        return std::exchange(published, {});
    }
    void setCall(bool on)
    {
        // Turns the fake camera on or off, then runs releaseChecks meeting checks so the meeting
        // status settles before it is checked.
        media->next.value().camera = on;
        for (int i = 0; i < MeetingService::releaseChecks; ++i)
            meeting.check();
        QCOMPARE(meeting.status().inCall, on);
    }
    void engineToWarning()
    {
        // Ticks the engine directly, without the service or the clock, until it reaches the
        // final-minute warning.
        while (!holds<TimerWarning>(engine.state()))
            engine.tick();
    }
};

// The kinds of unclear moment the service must react to. Q_DECLARE_METATYPE lets a value be used
// as a test-data column.
enum class Interruption { warning, onBreak, idlePause, call, doNotDisturb };

} // namespace

Q_DECLARE_METATYPE(Interruption)

class TestWaterReminders : public QObject {
    Q_OBJECT
private slots:
    void firstPrompt_waitsAnIntervalAndFifteenClearSeconds_data()
    {
        // clearFrom is when the interruption ends (0 means there is none), and expectedUp is when
        // the first prompt must rise. The interval is 30 minutes: clear from 1795 makes the due
        // time 1800 but needs 15 clear seconds, giving 1810. Clear from at(42) gives 2520 + 15.
        QTest::addColumn<int>("clearFrom");
        QTest::addColumn<bool>("byCall");
        QTest::addColumn<int>("expectedUp");
        QTest::newRow("clear all along") << 0 << false << at(30);
        QTest::newRow("clear since just before due") << at(29, 55) << false << at(30, 10);
        QTest::newRow("away past due") << at(42) << false << at(42, 15);
        QTest::newRow("call past due") << at(42) << true << at(42, 15);
    }
    void firstPrompt_waitsAnIntervalAndFifteenClearSeconds()
    {
        QFETCH(int, clearFrom);
        QFETCH(bool, byCall);
        QFETCH(int, expectedUp);
        World w;
        // An interruption is started before the first tick only when clearFrom is positive;
        // otherwise the helper calls below just end a state that never began.
        if (clearFrom > 0) {
            if (byCall)
                w.setCall(true);
            else
                w.engine.pauseForIdle(1min);
        }
        w.runUntil(clearFrom);
        QVERIFY(!w.showing());
        if (byCall)
            w.setCall(false);
        else
            w.engine.resumeFromIdle();

        QCOMPARE(w.runUntilUp(at(60)), expectedUp);
        QCOMPARE(w.delivered(), std::vector<bool>{true});
    }

    void unclearMoment_takesPromptDownUntilFifteenClearSeconds_data()
    {
        QTest::addColumn<Interruption>("interruption");
        QTest::newRow("warning, then snoozed") << Interruption::warning;
        QTest::newRow("break, then skipped") << Interruption::onBreak;
        QTest::newRow("away from the keyboard") << Interruption::idlePause;
        QTest::newRow("call") << Interruption::call;
        QTest::newRow("do not disturb") << Interruption::doNotDisturb;
    }
    void unclearMoment_takesPromptDownUntilFifteenClearSeconds()
    {
        QFETCH(Interruption, interruption);
        World w;
        // The first prompt rises at 30:00; at 32:00 the interruption begins.
        QCOMPARE(w.runUntilUp(at(31)), at(30));
        w.runUntil(at(32));

        switch (interruption) {
        case Interruption::warning: w.engineToWarning(); break;
        case Interruption::onBreak: w.engine.takeBreakNow(); break;
        case Interruption::idlePause: w.engine.pauseForIdle(1min); break;
        case Interruption::call: w.setCall(true); break;
        case Interruption::doNotDisturb: w.meeting.setDoNotDisturb(true); break;
        }
        // One tick under the interruption is enough to take the prompt down at exactly 32:00.
        w.tickOnce();
        QVERIFY(!w.showing());
        QCOMPARE(w.downAt, std::vector<int>{at(32)});
        w.runUntil(at(34));

        // The interruption ends at 34:00 (2040), and the prompt is back at 2040 + 15 = 34:15, not
        // after a fresh 30-minute interval.
        switch (interruption) {
        case Interruption::warning: w.engine.snooze(); break;
        case Interruption::onBreak: w.engine.skipBreak(); break;
        case Interruption::idlePause: w.engine.resumeFromIdle(); break;
        case Interruption::call: w.setCall(false); break;
        case Interruption::doNotDisturb: w.meeting.setDoNotDisturb(false); break;
        }
        // No new interval: back after fifteen clear seconds.
        QCOMPARE(w.runUntilUp(at(40)), at(34, 15));
        // Up, down for the interruption, and up again. The prompt taken down by an unclear moment
        // is not counted as ignored.
        QCOMPARE(w.delivered(), (std::vector<bool>{true, false, true}));
        QCOMPARE(w.ignored(), 0);
    }

    void isClear_data()
    {
        QTest::addColumn<TimerState>("state");
        QTest::addColumn<bool>("clear");
        // Only working, paused by the user and snoozed are clear. Each state is then also checked
        // with each of the three meeting flags set, and any one of those flags makes every state
        // unclear.
        QTest::newRow("working") << TimerState(TimerWorking{20min}) << true;
        QTest::newRow("paused by the user") << TimerState(TimerPaused{20min}) << true;
        QTest::newRow("snoozed") << TimerState(TimerSnoozed{5min}) << true;
        QTest::newRow("idle") << TimerState(TimerIdle{}) << false;
        QTest::newRow("warning") << TimerState(TimerWarning{30s}) << false;
        QTest::newRow("held break") << TimerState(TimerWarning{0s}) << false;
        QTest::newRow("paused for absence") << TimerState(TimerIdlePaused{20min, 5min}) << false;
        QTest::newRow("catch-up") << TimerState(TimerCatchUp{30s, 30s}) << false;
        QTest::newRow("on a break") << TimerState(TimerOnBreak{1min, 5min}) << false;
        QTest::newRow("break complete") << TimerState(TimerBreakComplete{5min}) << false;
        QTest::newRow("stepped away") << TimerState(TimerSteppedAway{10min, 30min}) << false;
        QTest::newRow("welcome back") << TimerState(TimerWelcomeBack{40min}) << false;
    }
    void isClear()
    {
        QFETCH(TimerState, state);
        QFETCH(bool, clear);
        QCOMPARE(WaterReminderService::isClear(state, MeetingStatus{}), clear);
        QVERIFY(!WaterReminderService::isClear(state, MeetingStatus{true, false}));
        QVERIFY(!WaterReminderService::isClear(state, MeetingStatus{false, true}));
        QVERIFY(!WaterReminderService::isClear(state, MeetingStatus{false, false, true}));
    }

    void ignoredPrompts_expireAndBackOff()
    {
        World w;
        // A 30-minute interval, with each prompt up for 10 minutes. Up at 30 and expired at 40.
        // Then 1.5 intervals: 40 + 45 = 85, expired at 95. Then 2 intervals: 95 + 60 = 155,
        // expired at 165. Then 165 + 60 = 225, expired at 235.
        w.runUntil(at(240));
        // Up for ten minutes each; then 1.5 intervals, then 2 intervals, and 2 from then on.
        QCOMPARE(w.upAt, (std::vector<int>{at(30), at(85), at(155), at(225)}));
        QCOMPARE(w.downAt, (std::vector<int>{at(40), at(95), at(165), at(235)}));
        QCOMPARE(w.ignored(), 4);
        // The count of four is also written to the preferences under prompt_ignored_water.
        QCOMPARE(w.store->values[QStringLiteral("prompt_ignored_water")], FakePreferencesStore::Value(qint64(4)));
    }

    // The wall clock stepping (a time sync, the user setting the clock) neither keeps
    // a prompt up past its ten minutes nor moves the next one.
    void wallClockSteps_moveNoPrompt_data()
    {
        QTest::addColumn<int>("stepMinutes");
        QTest::newRow("back an hour") << -60;
        QTest::newRow("forward an hour") << 60;
    }
    void wallClockSteps_moveNoPrompt()
    {
        QFETCH(int, stepMinutes);
        World w;
        QCOMPARE(w.runUntilUp(at(31)), at(30));
        // The wall clock jumps an hour while the prompt is up. The expiry at 40 and the next
        // prompt at 40 + 45 = 85 still follow the elapsed seconds.
        w.now = w.now + std::chrono::minutes(stepMinutes);
        w.runUntil(at(41));
        QCOMPARE(w.downAt, std::vector<int>{at(40)});
        w.now = w.now + std::chrono::minutes(stepMinutes);
        QCOMPARE(w.runUntilUp(at(120)), at(85));
    }

    void ignoredCount_survivesRestart_andSetsTheFirstBackOff()
    {
        // The count comes from the preferences; the first prompt still waits one
        // interval, only the one after an expiry is pushed out.
        World w(1);
        QCOMPARE(w.runUntilUp(at(31)), at(30));
        w.runUntil(at(41));
        QCOMPARE(w.downAt, std::vector<int>{at(40)});
        QCOMPARE(w.ignored(), 2);
        QCOMPARE(w.runUntilUp(at(200)), at(100));
    }

    void answerAndSkip_settleAndResetTheBackOff_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("answer") << true;
        QTest::newRow("skip") << false;
    }
    void answerAndSkip_settleAndResetTheBackOff()
    {
        QFETCH(bool, answer);
        World w;
        // One ignored: the next comes after 1.5 intervals.
        w.runUntil(at(41));
        QCOMPARE(w.runUntilUp(at(90)), at(85));
        QCOMPARE(w.ignored(), 1);
        // The prompt is settled ten seconds after it rose, at 5110.
        w.runUntil(at(85, 10));
        if (answer)
            QVERIFY(w.service->answer(250));
        else
            w.service->skip();
        QVERIFY(!w.showing());
        QCOMPARE(w.ignored(), 0);
        // Up and down for the expired prompt, then up and down for the one that was answered or
        // skipped.
        QCOMPARE(w.delivered(), (std::vector<bool>{true, false, true, false}));
        // An answer adds its amount to the day's total; a skip adds one to the day's skip count
        // instead.
        QCOMPARE(w.water.totalFor(w.now).value(), answer ? 250 : 0);
        QCOMPARE(w.water.skippedOn(w.now), answer ? 0 : 1);

        // One interval after the answer, not more.
        QCOMPARE(w.runUntilUp(at(130)), at(115, 10));
    }

    void answerAndSkip_withoutPrompt_storeNothing()
    {
        World w(1);
        w.runUntil(at(10));
        // With no prompt up, answer still reports true and skip runs, yet neither stores or
        // publishes anything, and the ignored count from the preferences stays at 1.
        QVERIFY(w.service->answer(250));
        w.service->skip();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(w.waterChanges, 0);
        QCOMPARE(w.water.totalFor(w.now).value(), 0);
        QCOMPARE(w.water.skippedOn(w.now), 0);
        QCOMPARE(w.ignored(), 1);
        QVERIFY(w.delivered().empty());
        // Nor do they move the next prompt.
        QCOMPARE(w.runUntilUp(at(40)), at(30));
    }

    void answer_failedWrite_doesNotBringThePromptBack()
    {
        World w;
        QCOMPARE(w.runUntilUp(at(31)), at(30));
        // The next write to the water log fails, so answer reports false. The prompt still goes
        // down and the ignored count resets.
        w.ops->failNextWrite(0);
        QVERIFY(!w.service->answer(300));
        QVERIFY(!w.showing());
        QCOMPARE(w.ignored(), 0);
        // Settled all the same: the next one interval after the answer.
        QCOMPARE(w.runUntilUp(at(70)), at(60, 1));
    }

    void switchingOff_takesPromptDownAndForgetsTheCount()
    {
        World w;
        w.runUntil(at(41));
        QCOMPARE(w.runUntilUp(at(90)), at(85));
        QCOMPARE(w.ignored(), 1);
        // The writes log is cleared after switching off, so only writes made after that point are
        // checked below.
        w.setEnabled(false);
        w.store->writes.clear();
        w.tickOnce();
        QVERIFY(!w.showing());
        QCOMPARE(w.ignored(), 0);
        // Off: nothing due, and the idle ticks write nothing.
        w.runUntil(at(200));
        // Only the prompts at 30 and 85 ever rose; nothing rises while water is off.
        QCOMPARE(w.upAt.size(), size_t(2));
        // The only write is the reset of the ignored count. Ticking while off writes nothing more.
        QCOMPARE(w.store->writes, QStringList{QStringLiteral("prompt_ignored_water")});

        // Switched on again: one whole interval from then.
        w.setEnabled(true);
        // Switched on again at 200, the next prompt comes at 200 + 30 = 230.
        QCOMPARE(w.runUntilUp(at(300)), at(230));
    }
};

QTEST_GUILESS_MAIN(TestWaterReminders)
#include "tst_waterreminders.moc"
