// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The break screen's controller: segments, progress, and the ways a break ends.
#include "presentation/features/break/breaksessioncontroller.h"
#include "support/breakrig.h"

#include <QtTest>

using namespace nubo;
using namespace std::chrono_literals;

// Lets these vector types serve as QTest data columns.
Q_DECLARE_METATYPE(std::vector<nubo::Exercise>)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// The title is the upper-cased id, so the exercise "a" is named "A".
Exercise ex(const QString &id, int seconds)
{
    return Exercise{id, id.toUpper(), QString(), seconds, QStringLiteral("cheering")};
}

// Reduces each segment to its end, in whole seconds.
std::vector<int> ends(const std::vector<BreakSlot> &segments)
{
    std::vector<int> out;
    for (const auto &s : segments)
        out.push_back(int(std::chrono::duration_cast<std::chrono::seconds>(s.end).count()));
    return out;
}

// A break's collaborators, plus the controller under test.
struct World : test::BreakRig {
    explicit World(const Settings &s = Settings{}) : BreakRig(s) {}
    // pause is the controller's wait between an emergency skip and the end of the break.
    std::unique_ptr<BreakSessionController> controller(Duration pause = 10ms)
    {
        return std::make_unique<BreakSessionController>(*engine, *exercises, settings, *stats, pause);
    }
    // The engine is started first, then a break begins at once.
    void startBreak()
    {
        engine->start();
        engine->takeBreakNow();
    }
};

} // namespace

class TestBreakSession : public QObject {
    Q_OBJECT
private slots:
    void segments_data()
    {
        QTest::addColumn<std::vector<Exercise>>("exercises");
        QTest::addColumn<int>("total");
        QTest::addColumn<std::vector<int>>("slotEnds");
        QTest::newRow("remainder over 10 s is its own segment")
            << std::vector{ex("a", 30)} << 125 << std::vector{30, 60, 90, 125};
        QTest::newRow("cycling through three") << std::vector{ex("a", 30), ex("b", 30), ex("c", 45)} << 300
                                               << std::vector{30, 60, 105, 135, 165, 210, 240, 270, 300};
        // The 5 s left after 90 join the last segment, which runs from 60 to 95.
        QTest::newRow("short remainder absorbed") << std::vector{ex("a", 30)} << 95 << std::vector{30, 60, 95};
        // An exercise longer than the whole break gives one segment that ends with the break, at
        // 40 s.
        QTest::newRow("never past the end") << std::vector{ex("a", 45)} << 40 << std::vector{40};
        // No exercises or no time both give an empty list.
        QTest::newRow("no exercises") << std::vector<Exercise>{} << 120 << std::vector<int>{};
        QTest::newRow("zero-length break") << std::vector{ex("a", 30)} << 0 << std::vector<int>{};
    }
    void segments()
    {
        QFETCH(std::vector<Exercise>, exercises);
        QFETCH(int, total);
        QFETCH(std::vector<int>, slotEnds);
        QCOMPARE(ends(BreakSessionController::slotsFor(exercises, std::chrono::seconds(total))), slotEnds);
    }

    // The segment on screen, worked out from one round of the exercises, is the one
    // the full list of segments gives, for every second of many breaks.
    void segmentAt_agreesWithTheSegmentList()
    {
        // The sets include exercises of 0 s and 1 s to cover the smallest segment lengths.
        const std::vector<std::vector<Exercise>> sets{{ex("a", 30)},
                                                      {ex("a", 30), ex("b", 30), ex("c", 45)},
                                                      {ex("a", 45)},
                                                      {ex("a", 1), ex("b", 7)},
                                                      {ex("a", 0), ex("b", 12)},
                                                      {ex("a", 9), ex("b", 11), ex("c", 10)}};
        for (const auto &exercises : sets) {
            // Totals step by 11 s from 0 to 330 s, and each is sampled every second up to 2 s past
            // its end.
            for (int total = 0; total <= 330; total += 11) {
                const auto list = BreakSessionController::slotsFor(exercises, std::chrono::seconds(total));
                for (int t = 0; t <= total + 2; ++t) {
                    const Duration elapsed = std::chrono::seconds(t);
                    const auto segment =
                        BreakSessionController::segmentAt(exercises, elapsed, std::chrono::seconds(total));
                    QCOMPARE(segment.has_value(), !list.empty());
                    if (!segment)
                        continue;
                    // The expected segment is the first one that ends after the elapsed time; at
                    // or past the end, it is the last.
                    size_t k = list.size() - 1;
                    for (size_t i = 0; i < list.size(); ++i)
                        if (list[i].end > elapsed) {
                            k = i;
                            break;
                        }
                    const BreakSessionController::Segment expected{k, list[k].start, list[k].end, list.size()};
                    QVERIFY2(*segment == expected, qPrintable(QStringLiteral("total %1, second %2").arg(total).arg(t)));
                }
            }
        }
    }

    // "break_minutes": 2147483647 once filled memory a slot at a time; the length
    // of the break no longer matters.
    void segmentAt_aBreakOf2147483647Minutes()
    {
        // 2147483647 minutes are 128849018820 s, which is exactly 4294967294 segments of 30 s;
        // segmentAt must answer for the last second without building a list of them all.
        const Duration total = std::chrono::minutes(2147483647);
        const std::vector one{ex("a", 30)};
        const auto last = BreakSessionController::segmentAt(one, total - 1s, total);
        QVERIFY(last);
        QCOMPARE(last->count, size_t(4294967294));
        QCOMPARE(last->index, size_t(4294967293));
        QCOMPARE(last->start, Duration(std::chrono::seconds(30LL * 4294967293LL)));
        QCOMPARE(last->end, total);
        // progressFor must also work halfway through this length and still name a next exercise.
        const auto p = BreakSessionController::progressFor({ex("a", 30), ex("b", 45)}, total / 2, {}, total);
        QVERIFY(p);
        QVERIFY(p->nextTitle.has_value());
    }

    void progress_cyclesDotsAndNamesTheNextOne()
    {
        const std::vector two{ex("a", 30), ex("b", 30)};
        QList<int> dots;
        QList<bool> hasNext;
        for (int segment = 0; segment < 6; ++segment) {
            // Six 30-second segments in 180 s, each sampled 5 s in, so 25 s are left in each.
            const auto p = BreakSessionController::progressFor(two, std::chrono::seconds(segment * 30 + 5), {}, 180s);
            QVERIFY(p);
            dots << p->exerciseIndex;
            hasNext << p->nextTitle.has_value();
            QCOMPARE(p->exerciseCount, 2);
            QCOMPARE(p->segmentRemaining, Duration(25s));
        }
        QCOMPARE(dots, (QList<int>{0, 1, 0, 1, 0, 1}));
        // The sixth segment is the last one, so it names no next exercise.
        QCOMPARE(hasNext, (QList<bool>{true, true, true, true, true, false}));

        // At a segment's end, the next segment is current.
        const auto boundary = BreakSessionController::progressFor(two, 30s, {}, 180s);
        QCOMPARE(boundary->exercise.id, QStringLiteral("b"));
        QCOMPARE(boundary->segmentRemaining, Duration(30s));
        QCOMPARE(boundary->nextTitle, std::optional<QString>("A"));
        // At or past the end: the last segment.
        QCOMPARE(BreakSessionController::progressFor(two, 180s, {}, 180s)->segmentRemaining, Duration(0s));
        // With no exercises there is no progress at all.
        QVERIFY(!BreakSessionController::progressFor({}, 10s, {}, 180s));
    }

    void exerciseCount_followsBreakLength_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("count");
        // A three-minute break picks two exercises, one second more picks three, and two minutes
        // pick two.
        QTest::newRow("3 minutes") << 180 << 2;
        QTest::newRow("just over") << 181 << 3;
        QTest::newRow("2 minutes") << 120 << 2;
    }
    void exerciseCount_followsBreakLength()
    {
        QFETCH(int, total);
        QFETCH(int, count);
        World w;
        auto controller = w.controller();
        // Feeds the engine state straight to the controller: no time elapsed yet, with the break's
        // full length.
        controller->handleEngineState(TimerOnBreak{0s, std::chrono::seconds(total), BreakType::manual});
        QCOMPARE(int(controller->pickedExercises().size()), count);
        QVERIFY(holds_alternative<BreakSessionActive>(controller->state()));
        // Picked once per break, not every second.
        const auto first = controller->pickedExercises();
        // The same break one second later must keep the exercises already picked.
        controller->handleEngineState(TimerOnBreak{1s, std::chrono::seconds(total), BreakType::manual});
        QVERIFY(controller->pickedExercises() == first);
    }

    void createdMidBreak_showsTheCurrentSegment()
    {
        // Only 30-second exercises, so the segment at 40 s is always the second.
        std::set<QString> disabled;
        // Disabling every exercise that is not 30 s long makes the segments at 0, 30 and 60 s
        // predictable.
        for (const auto &e : exerciseCatalogue())
            if (e.seconds != 30)
                disabled.insert(e.id);
        World w(Settings{}.copyWith({.breakMinutes = 5, .disabledExerciseIds = disabled}));
        w.startBreak();
        for (int i = 0; i < 40; ++i)
            w.engine->tick();
        // The controller is created only after 40 ticks and must take up the break where it
        // already is.
        auto controller = w.controller();
        const auto *active = std::get_if<BreakSessionActive>(&controller->state());
        QVERIFY(active);
        QCOMPARE(active->elapsed, Duration(40s));
        QCOMPARE(active->exerciseCount, 3);
        QCOMPARE(active->exerciseIndex, 1);
    }

    void snooze_returnsToInitial()
    {
        World w(Settings{}.copyWith({.breakMode = BreakMode::easy}));
        w.startBreak();
        auto controller = w.controller();
        QVERIFY(holds_alternative<BreakSessionActive>(controller->state()));
        controller->snooze();
        // Snoozing acts on the engine at once; the controller goes back to Initial, with its picks
        // cleared, only after the new state is delivered.
        QVERIFY(holds<TimerSnoozed>(w.engine->state()));
        w.deliver();
        QVERIFY(holds_alternative<BreakSessionInitial>(controller->state()));
        QVERIFY(controller->pickedExercises().empty());
    }

    void lockedSkip_isIgnored()
    {
        // Before the unlock, skip, snooze and emergency skip are all ignored and the break goes
        // on.
        World w; // medium: skipping unlocks later
        w.startBreak();
        auto controller = w.controller();
        controller->skip();
        controller->snooze();
        controller->emergencySkip();
        QVERIFY(holds<TimerOnBreak>(w.engine->state()));
    }

    void emergencySkip_pausesThenEndsTheBreakOnce()
    {
        World w(Settings{}.copyWith({.breakMode = BreakMode::hard, .emergencySkipsPerDay = 2}));
        // One emergency skip already spent today.
        QVERIFY(w.stats->recordBreak({w.clock(), w.clock(), BreakOutcome::skipped, BreakType::scheduled, true}));
        w.startBreak();
        auto controller = w.controller(50ms);
        const auto *active = std::get_if<BreakSessionActive>(&controller->state());
        QVERIFY(active);
        QCOMPARE(active->permissions.emergencySkipsLeft, 1);

        controller->emergencySkip();
        // The skipped state carries the emergency skips left after this one: 0.
        QCOMPARE(controller->state(), BreakSessionState(BreakSessionEmergencySkipped{0}));
        controller->emergencySkip(); // a second tap during the pause does nothing
        w.engine->tick();
        w.deliver();
        // The controller stays in the skipped state while the engine is still on the break during
        // the pause.
        QCOMPARE(controller->state(), BreakSessionState(BreakSessionEmergencySkipped{0})); // stays while on break
        QVERIFY(holds<TimerOnBreak>(w.engine->state()));

        // After the pause the break ends, and both of today's counts include it.
        QTRY_VERIFY(!holds<TimerOnBreak>(w.engine->state()));
        QCOMPARE(w.stats->getToday()->emergencySkipsUsed, 2);
        QCOMPARE(w.stats->getToday()->skipsUsed, 2);
        w.deliver();
        QVERIFY(holds_alternative<BreakSessionInitial>(controller->state()));
    }

    void emergencySkip_closedDuringThePauseCallsNothing()
    {
        World w(Settings{}.copyWith({.breakMode = BreakMode::hard}));
        w.startBreak();
        auto controller = w.controller(20ms);
        controller->emergencySkip();
        // Closing during the pause cancels the pending end, so the break is still running after
        // the wait.
        controller->close();
        // 60 ms is well past the 20 ms pause.
        QTest::qWait(60);
        QVERIFY(holds<TimerOnBreak>(w.engine->state()));
    }

    void completion_countsTheBreakJustFinished()
    {
        std::set<QString> disabled;
        // Only two exercises are enabled, so the pick is fixed.
        for (const auto &e : exerciseCatalogue())
            if (e.id != u"neck_tilts" && e.id != u"shoulder_rolls")
                disabled.insert(e.id);
        World w(Settings{}.copyWith({.breakMinutes = 2, .disabledExerciseIds = disabled}));
        w.startBreak();
        auto controller = w.controller();
        for (int i = 0; i < 120; ++i)
            w.engine->tick();
        QVERIFY(holds<TimerBreakComplete>(w.engine->state()));
        w.deliver();
        // This break's completed state carries 4, 120 s and 1.
        QCOMPARE(controller->state(), BreakSessionState(BreakSessionCompleted{4, 120s, 1}));

        controller->continueWork();
        w.deliver();
        QVERIFY(holds_alternative<BreakSessionInitial>(controller->state()));
    }

    void completion_withoutPickedExercisesReportsNone()
    {
        World w(Settings{}.copyWith({.breakMinutes = 2}));
        w.startBreak();
        for (int i = 0; i < 120; ++i)
            w.engine->tick();
        // Created after the break ended, this controller picked no exercises, so the first value
        // is 0.
        auto controller = w.controller(); // never saw the break running
        QCOMPARE(controller->state(), BreakSessionState(BreakSessionCompleted{0, 120s, 1}));
    }
};

QTEST_GUILESS_MAIN(TestBreakSession)
#include "tst_breaksession.moc"
