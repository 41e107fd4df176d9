#include "boxfixture.h"

#include "boxstore/box.h"
#include "data/repositories/statsrepository.h"
#include "data/sources/local/statsdatabase.h"

#include <QTemporaryDir>
#include <QTest>

using namespace nubo;
using namespace nubo::test;
using namespace std::chrono_literals;

namespace {

LocalDateTime at(int y, unsigned mo, unsigned d, int h = 12, int mi = 0)
{
    return LocalDateTime::fromParts(y, mo, d, h, mi);
}

BreakSession session(LocalDateTime start, BreakOutcome outcome, bool emergency = false,
                     BreakType type = BreakType::scheduled)
{
    return BreakSession{start, start + 5min, outcome, type, emergency};
}

/// A store in a fresh folder, a repository over it and a clock the test sets.
struct Fixture {
    QTemporaryDir dir;
    std::shared_ptr<FailingFileOps> ops = std::make_shared<FailingFileOps>();
    StatsDatabase db{ops};
    LocalDateTime now = at(2025, 3, 5);
    StatsRepository repo{db, [this] { return now; }};

    Fixture() { QVERIFY(db.open(dir.path()).ok()); }
    void setDay(const LocalDateTime &day, DailyStats stats) { QVERIFY(db.writeDaily(day.dayKey(), stats.toJson()).ok()); }
    DailyStats day(const LocalDateTime &t) const { return repo.getDailyStats(t).value(); }
};

} // namespace

class TestStatsRepository : public QObject {
    Q_OBJECT
private slots:
    void firstCompletedBreak_setsTheStreak_data()
    {
        QTest::addColumn<DailyStats>("yesterday");
        QTest::addColumn<int>("streak");
        QTest::newRow("yesterday had breaks, streak 4") << DailyStats{}.withBreaksTaken(2).withStreak(4) << 5;
        QTest::newRow("yesterday without completed breaks") << DailyStats{}.withSkipsUsed(3).withStreak(9) << 1;
        QTest::newRow("nothing stored yesterday") << DailyStats{} << 1;
    }
    void firstCompletedBreak_setsTheStreak()
    {
        QFETCH(DailyStats, yesterday);
        QFETCH(int, streak);
        Fixture f;
        f.setDay(at(2025, 3, 4), yesterday);
        QVERIFY(f.repo.recordBreak(session(at(2025, 3, 5, 9), BreakOutcome::completed)).ok());
        QCOMPARE(f.day(f.now), DailyStats{}.withBreaksTaken(1).withStreak(streak));

        // A later break that day keeps the streak, even if yesterday changed since.
        f.setDay(at(2025, 3, 4), DailyStats{}.withBreaksTaken(1).withStreak(40));
        QVERIFY(f.repo.recordBreak(session(at(2025, 3, 5, 10), BreakOutcome::completed)).ok());
        QCOMPARE(f.day(f.now), DailyStats{}.withBreaksTaken(2).withStreak(streak));
        QCOMPARE(f.repo.currentStreak().value(), streak);
    }

    void skippedOnlyDay_breaksTheStreak()
    {
        Fixture f;
        f.setDay(at(2025, 3, 3), DailyStats{}.withBreaksTaken(3).withStreak(6));
        QVERIFY(f.repo.recordBreak(session(at(2025, 3, 4, 9), BreakOutcome::skipped)).ok());
        QCOMPARE(f.day(at(2025, 3, 4)), DailyStats{}.withSkipsUsed(1));
        QVERIFY(f.repo.recordBreak(session(at(2025, 3, 5, 9), BreakOutcome::completed)).ok());
        QCOMPARE(f.day(at(2025, 3, 5)).streak, 1);
    }

    void currentStreak_data()
    {
        QTest::addColumn<LocalDateTime>("now");
        QTest::addColumn<DailyStats>("today");
        QTest::addColumn<DailyStats>("yesterday");
        QTest::addColumn<int>("streak");
        const auto with = [](int breaks, int streak) { return DailyStats{}.withBreaksTaken(breaks).withStreak(streak); };
        QTest::newRow("break today") << at(2025, 3, 5) << with(1, 3) << with(1, 2) << 3;
        QTest::newRow("none today, yesterday's streak") << at(2025, 3, 5) << with(0, 0) << with(2, 7) << 7;
        QTest::newRow("none today, none yesterday") << at(2025, 3, 5) << with(0, 0) << with(0, 7) << 0;
        QTest::newRow("new year's day looks at 31 December") << at(2025, 1, 1, 0, 1) << with(0, 0) << with(1, 12) << 12;
        QTest::newRow("1 March looks at 29 February") << at(2024, 3, 1) << with(0, 0) << with(1, 2) << 2;
    }
    void currentStreak()
    {
        QFETCH(LocalDateTime, now);
        QFETCH(DailyStats, today);
        QFETCH(DailyStats, yesterday);
        QFETCH(int, streak);
        Fixture f;
        f.now = now;
        f.setDay(now, today);
        f.setDay(now - 24h, yesterday);
        QCOMPARE(f.repo.currentStreak().value(), streak);
    }

    void skippedBreak_countsEmergencySkipsApart()
    {
        Fixture f;
        QVERIFY(f.repo.recordBreak(session(at(2025, 3, 5, 9), BreakOutcome::skipped, true)).ok());
        QCOMPARE(f.day(f.now), DailyStats{}.withSkipsUsed(1).withEmergencySkipsUsed(1));
        QVERIFY(f.repo.recordBreak(session(at(2025, 3, 5, 10), BreakOutcome::skipped, false)).ok());
        QCOMPARE(f.day(f.now), DailyStats{}.withSkipsUsed(2).withEmergencySkipsUsed(1));
    }

    void breakAcrossMidnight_countsOnTheDayItBegan()
    {
        Fixture f;
        const BreakSession late{at(2025, 3, 4, 23, 58), at(2025, 3, 5, 0, 3), BreakOutcome::completed,
                                BreakType::scheduled, false};
        QVERIFY(f.repo.recordBreak(late).ok());
        QCOMPARE(f.day(at(2025, 3, 4)).breaksTaken, 1);
        QCOMPARE(f.day(at(2025, 3, 5)), DailyStats{});
        QCOMPARE(f.repo.getSessions(at(2025, 3, 4)).value(), std::vector<BreakSession>{late});
        QVERIFY(f.repo.getSessions(at(2025, 3, 5)).value().empty());
    }

    void focusMinutes_andBreaks_keepEachOthersCounts()
    {
        Fixture f;
        QVERIFY(f.repo.addFocusMinutes(at(2025, 3, 5, 9, 1)).ok());
        QVERIFY(f.repo.recordBreak(session(at(2025, 3, 5, 9, 50), BreakOutcome::completed)).ok());
        QVERIFY(f.repo.addFocusMinutes(at(2025, 3, 5, 10, 0)).ok());
        QVERIFY(f.repo.addFocusMinutes(at(2025, 3, 6, 0, 0)).ok());
        QCOMPARE(f.day(at(2025, 3, 5)), DailyStats{}.withBreaksTaken(1).withFocusMinutes(2).withStreak(1));
        QCOMPARE(f.day(at(2025, 3, 6)).focusMinutes, 1);
        QCOMPARE(f.repo.getToday().value(), f.day(at(2025, 3, 5)));
    }

    void skippedInARow_data()
    {
        QTest::addColumn<std::vector<BreakSession>>("written");
        QTest::addColumn<int>("count");
        using O = BreakOutcome;
        const auto today = [](int h, int m = 0) { return at(2025, 3, 5, h, m); };
        const auto yesterday = [](int h) { return at(2025, 3, 4, h); };
        QTest::newRow("completed, then two skipped")
            << std::vector{session(today(9), O::completed), session(today(10), O::skipped), session(today(11), O::skipped)}
            << 2;
        QTest::newRow("no sessions") << std::vector<BreakSession>{} << 0;
        QTest::newRow("three skipped yesterday evening")
            << std::vector{session(yesterday(19), O::skipped), session(yesterday(20), O::skipped),
                           session(yesterday(21), O::skipped)}
            << 3;
        QTest::newRow("older days are not looked at")
            << std::vector{session(at(2025, 3, 3, 9), O::skipped), session(yesterday(9), O::skipped),
                           session(today(9), O::skipped)}
            << 2;
        QTest::newRow("an away break ends the run")
            << std::vector{session(today(9), O::skipped), session(today(10), O::completed, false, BreakType::away),
                           session(today(11), O::skipped)}
            << 1;
        QTest::newRow("ordered by start, not by writing")
            << std::vector{session(today(11), O::skipped), session(today(12), O::skipped), session(today(10), O::skipped),
                           session(today(11, 30), O::completed)}
            << 1;
    }
    void skippedInARow()
    {
        QFETCH(std::vector<BreakSession>, written);
        QFETCH(int, count);
        Fixture f;
        f.now = at(2025, 3, 5, 23);
        for (const auto &s : written)
            QVERIFY(f.db.addSession(s.toJson()).ok());
        QCOMPARE(f.repo.skippedInARow().value(), count);
    }

    void failedSessionWrite_leavesTheDayUnchanged()
    {
        Fixture f;
        f.setDay(f.now, DailyStats{}.withBreaksTaken(1).withStreak(2));
        f.ops->failNextWrite(3);
        const Status st = f.repo.recordBreak(session(at(2025, 3, 5, 9), BreakOutcome::completed));
        QVERIFY(!st.ok());
        QCOMPARE(f.day(f.now), DailyStats{}.withBreaksTaken(1).withStreak(2));
        QVERIFY(f.repo.getSessions(f.now).value().empty());
    }

    void storeErrors_reachTheCaller()
    {
        Fixture f;
        QVERIFY(f.db.writeDaily("2025-03-05", nlohmann::ordered_json::parse(R"({"streak":"x"})")).ok());
        QVERIFY(!f.repo.getToday().ok());
        QVERIFY(!f.repo.currentStreak().ok());
        QVERIFY(!f.repo.addFocusMinutes(f.now).ok());
        QVERIFY(!f.repo.recordBreak(session(at(2025, 3, 5, 9), BreakOutcome::completed)).ok());
    }
};

QTEST_GUILESS_MAIN(TestStatsRepository)
#include "tst_statsrepository.moc"
