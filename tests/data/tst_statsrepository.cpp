// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxfixture.h"
#include "support/logcapture.h"

#include "boxstore/box.h"
#include "data/repositories/statsrepository.h"
#include "data/sources/local/statsdatabase.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace nubo;
using namespace nubo::test;
using namespace std::chrono_literals;

namespace {

// Builds a local wall-clock time, noon by default, so day-level rows read as dates alone.
LocalDateTime at(int y, unsigned mo, unsigned d, int h = 12, int mi = 0)
{
    return LocalDateTime::fromParts(y, mo, d, h, mi);
}

// Every test break lasts five minutes from its start and is scheduled unless a row says otherwise;
// only start, outcome, type and the emergency flag vary.
BreakSession session(LocalDateTime start, BreakOutcome outcome, bool emergency = false,
                     BreakType type = BreakType::scheduled)
{
    return BreakSession{start, start + 5min, outcome, type, emergency};
}

/// A store in a fresh folder, a repository over it and a clock the test sets.
struct Fixture {
    // Members are set up in declaration order, so the folder, the file operations and the database
    // exist before the repository is built on them.
    QTemporaryDir dir;
    // The store writes through this object, so a test can make the next writes fail or the disk
    // fill in the middle of a call.
    std::shared_ptr<FailingFileOps> ops = std::make_shared<FailingFileOps>();
    StatsDatabase db{ops};
    LocalDateTime now = at(2025, 3, 5);
    WorkingHours hours; // off
    // Both lambdas read now and hours each time they are called, so a test may change f.now or
    // f.hours after construction and the repository sees the new values.
    StatsRepository repo{db, [this] { return now; }, [this] { return hours; }};

    // Opens the store in the temporary folder; every test then starts from empty files.
    Fixture() { QVERIFY(db.open(dir.path()).ok()); }
    void setDay(const LocalDateTime &day, DailyStats stats)
    {
        // Writes the day record straight into the database, past the repository, to set up stored
        // history for a test.
        QVERIFY(db.writeDaily(day.dayKey(), stats.toJson()).ok());
    }
    // Reads the day back through the repository; value() assumes the read succeeds.
    DailyStats day(const LocalDateTime &t) const { return repo.getDailyStats(t).value(); }
};

// Minutes since midnight, the form WorkingHours ranges use: hm(22) is 1320 and hm(2) is 120.
constexpr int hm(int h, int m = 0)
{
    return h * 60 + m;
}

/// "office" is Monday to Friday 09:00–12:30 and 13:30–18:00; "office+sun HH:MM-HH:MM"
/// adds a Sunday range; "fri-nights" is Friday 22:00–02:00 alone; "off" is off.
WorkingHours hoursNamed(const QString &name)
{
    // A default WorkingHours is returned as is for "off".
    WorkingHours h;
    if (name == u"off")
        return h;
    h.enabled = true;
    if (name == u"fri-nights") {
        // Only the Friday slot gets a range, whose end, 120, is below its start, 1320, so the
        // range runs past midnight into Saturday.
        h.days[4] = {{hm(22), hm(2)}};
        return h;
    }
    h = WorkingHours::defaults();
    h.enabled = true;
    if (name.startsWith(u"office+sun ")) {
        // "office+sun " is 11 characters long, so "office+sun 02:15-03:15" leaves "02:15-03:15",
        // split into the two ends of the Sunday range.
        const QStringList ends = name.mid(11).split(u'-');
        h.days[6] = {{*WorkingHours::parseMinute(ends[0]), *WorkingHours::parseMinute(ends[1])}};
    }
    return h;
}

/// "2025-03-07 2/4, 2025-03-08 skips 1": breaks taken/streak, or skipped breaks only.
void storeDays(Fixture &f, const QString &days)
{
    for (const QString &entry : days.split(u',', Qt::SkipEmptyParts)) {
        // "2025-03-07 2/4" splits into the date and "2/4", read as 2 breaks taken with a streak of
        // 4; "2025-03-08 skips 2" stores only 2 skips.
        const QStringList w = entry.simplified().split(u' ');
        const LocalDateTime day = *LocalDateTime::parseIso(w[0]);
        if (w[1] == u"skips") {
            f.setDay(day, DailyStats{}.withSkipsUsed(w[2].toInt()));
        } else {
            const QStringList n = w[1].split(u'/');
            f.setDay(day, DailyStats{}.withBreaksTaken(n[0].toInt()).withStreak(n[1].toInt()));
        }
    }
}

} // namespace

class TestStatsRepository : public QObject {
    Q_OBJECT
private slots:
    // Today's first completed break gets yesterday's streak plus one when yesterday has completed
    // breaks, and 1 otherwise: 4 becomes 5, while a day of skips with streak 9 gives 1.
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
        // Yesterday now reads streak 40, yet today's second break leaves the streak set by the
        // first break.
        QVERIFY(f.repo.recordBreak(session(at(2025, 3, 5, 10), BreakOutcome::completed)).ok());
        QCOMPARE(f.day(f.now), DailyStats{}.withBreaksTaken(2).withStreak(streak));
        QCOMPARE(f.repo.currentStreak().value(), streak);
    }

    // A day with only skips stores no streak (the default), so the next day's first completed
    // break starts again from 1 instead of 7.
    void skippedOnlyDay_breaksTheStreak()
    {
        Fixture f;
        f.setDay(at(2025, 3, 3), DailyStats{}.withBreaksTaken(3).withStreak(6));
        QVERIFY(f.repo.recordBreak(session(at(2025, 3, 4, 9), BreakOutcome::skipped)).ok());
        QCOMPARE(f.day(at(2025, 3, 4)), DailyStats{}.withSkipsUsed(1));
        QVERIFY(f.repo.recordBreak(session(at(2025, 3, 5, 9), BreakOutcome::completed)).ok());
        QCOMPARE(f.day(at(2025, 3, 5)).streak, 1);
    }

    // currentStreak uses today's streak when today has completed breaks, otherwise yesterday's
    // when yesterday had any, and otherwise 0.
    void currentStreak_data()
    {
        QTest::addColumn<LocalDateTime>("now");
        QTest::addColumn<DailyStats>("today");
        QTest::addColumn<DailyStats>("yesterday");
        QTest::addColumn<int>("streak");
        const auto with = [](int breaks, int streak) {
            return DailyStats{}.withBreaksTaken(breaks).withStreak(streak);
        };
        QTest::newRow("break today") << at(2025, 3, 5) << with(1, 3) << with(1, 2) << 3;
        QTest::newRow("none today, yesterday's streak") << at(2025, 3, 5) << with(0, 0) << with(2, 7) << 7;
        QTest::newRow("none today, none yesterday") << at(2025, 3, 5) << with(0, 0) << with(0, 7) << 0;
        // At 00:01 on 1 January, subtracting 24h gives 31 December 2024 00:01, so the lookup has
        // to cross the year.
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
        // Yesterday is stored under the key of the same time one day earlier.
        f.setDay(now - 24h, yesterday);
        QCOMPARE(f.repo.currentStreak().value(), streak);
    }

    // With working hours on, a day that has no working time is passed over, as if it were not
    // there, when the streak looks back.
    void streaks_passOverDaysWithoutHours_data()
    {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("today");
        // Saturday and Sunday have no office hours, so Monday's first break carries Friday's 4 on
        // to 5.
        QTest::addColumn<int>("before"); // currentStreak before today's first break
        QTest::addColumn<int>("after");  // the streak that break stores
        // 2025-03-07 is a Friday; 2025-03-30 and 2025-10-26 are the Sundays the clocks change.
        const QString friday = QStringLiteral("2025-03-07 2/4");
        QTest::newRow("weekend between two worked days") << "office" << friday << "2025-03-10T12:00" << 4 << 5;
        QTest::newRow("hours off: the weekend breaks it") << "off" << friday << "2025-03-10T12:00" << 0 << 1;
        QTest::newRow("on Saturday Friday's streak stands, a break anyway adds to it")
            << "office" << friday << "2025-03-08T12:00" << 4 << 5;
        QTest::newRow("a break on Saturday counts like any day") << "office" << friday + ", 2025-03-08 1/5"
                                                                 << "2025-03-10T12:00" << 5 << 6;
        QTest::newRow("only skipped on Saturday: still passed over") << "office" << friday + ", 2025-03-08 skips 2"
                                                                     << "2025-03-10T12:00" << 4 << 5;
        QTest::newRow("Monday had hours but nothing counted") << "office" << friday << "2025-03-11T12:00" << 0 << 1;
        QTest::newRow("a skipped-only Monday breaks it") << "office" << friday + ", 2025-03-10 skips 3"
                                                         << "2025-03-11T12:00" << 0 << 1;
        // Friday 22:00 to 02:00 puts working time on early Saturday, so at Sunday noon Saturday is
        // a worked day with no breaks and the streak is 0.
        QTest::newRow("Friday night runs into Saturday, which then counts")
            << "fri-nights" << friday << "2025-03-09T12:00" << 0 << 1;
        QTest::newRow("Friday night counts as usual on Saturday")
            << "fri-nights" << friday << "2025-03-08T01:00" << 4 << 5;
        // In Europe/Berlin the clocks jump from 02:00 to 03:00 on 2025-03-30, so a 02:15 to 02:45
        // range never happens and that Sunday is passed over.
        QTest::newRow("clocks forward: a Sunday range inside the skipped hour") << "office+sun 02:15-02:45"
                                                                                << "2025-03-28 1/9"
                                                                                << "2025-03-31T12:00" << 9 << 10;
        // 03:00 to 03:15 does exist that Sunday, so it counts as a worked day without breaks and
        // the streak ends.
        QTest::newRow("clocks forward: a Sunday range reaching past it") << "office+sun 02:15-03:15"
                                                                         << "2025-03-28 1/9"
                                                                         << "2025-03-31T12:00" << 0 << 1;
        // On 2025-10-26 the hour from 02:00 repeats, so the range exists and that Sunday breaks
        // the streak.
        QTest::newRow("clocks back: the repeated hour is there twice") << "office+sun 02:15-02:45"
                                                                       << "2025-10-24 1/9"
                                                                       << "2025-10-27T12:00" << 0 << 1;
        QTest::newRow("clocks back, no Sunday range: passed over") << "office"
                                                                   << "2025-10-24 1/9"
                                                                   << "2025-10-27T12:00" << 9 << 10;
    }
    void streaks_passOverDaysWithoutHours()
    {
        QFETCH(QString, hours);
        QFETCH(QString, days);
        QFETCH(QString, today);
        QFETCH(int, before);
        QFETCH(int, after);
        // The daylight-saving rows need a fixed zone; the old TZ is kept so the guard can restore
        // it, or unset it when it was never set.
        const QByteArray tz = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        LocalDateTime::reloadTimeZone();
        const auto restoreZone = qScopeGuard([&] {
            if (tz.isNull())
                qunsetenv("TZ");
            else
                qputenv("TZ", tz);
            // The zone is read again after each change of TZ, so later tests see the restored
            // zone.
            LocalDateTime::reloadTimeZone();
        });

        Fixture f;
        f.hours = hoursNamed(hours);
        f.now = *LocalDateTime::parseIso(today);
        storeDays(f, days);
        QCOMPARE(f.repo.currentStreak().value(), before);
        // The break starts at the row's current time, so it is today's first completed break.
        QVERIFY(f.repo.recordBreak(session(f.now, BreakOutcome::completed)).ok());
        QCOMPARE(f.day(f.now).streak, after);
        QCOMPARE(f.repo.currentStreak().value(), after);

        // Changing the hours later leaves the stored streak as it is.
        f.hours = hoursNamed(hours == u"off" ? QStringLiteral("office") : QStringLiteral("off"));
        // The stored streak comes from today's record, which a change of hours does not rewrite;
        // one day later it is still the streak shown, as yesterday's.
        QCOMPARE(f.repo.currentStreak().value(), after);
        f.now = f.now + 24h;
        QCOMPARE(f.repo.currentStreak().value(), after);
    }

    // repair rebuilds Monday's record from its lone session and, with office hours, looks past the
    // weekend to Friday's streak of 4, giving 5.
    void repairedStreak_passesOverTheWeekendToo()
    {
        Fixture f;
        f.hours = hoursNamed(QStringLiteral("office"));
        f.now = at(2025, 3, 10);
        f.setDay(at(2025, 3, 7), DailyStats{}.withBreaksTaken(1).withStreak(4));
        // Only the session is written, as if the day record was never updated.
        QVERIFY(f.db.addSession(session(at(2025, 3, 10, 9), BreakOutcome::completed).toJson()).ok());
        // Capturing the log keeps repair's messages out of the test output.
        LogCapture log;
        QVERIFY(f.repo.repair().ok());
        QCOMPARE(f.day(f.now), DailyStats{}.withBreaksTaken(1).withStreak(5));
    }

    // An emergency skip raises both skipsUsed and emergencySkipsUsed; an ordinary skip raises only
    // skipsUsed.
    void skippedBreak_countsEmergencySkipsApart()
    {
        Fixture f;
        QVERIFY(f.repo.recordBreak(session(at(2025, 3, 5, 9), BreakOutcome::skipped, true)).ok());
        QCOMPARE(f.day(f.now), DailyStats{}.withSkipsUsed(1).withEmergencySkipsUsed(1));
        QVERIFY(f.repo.recordBreak(session(at(2025, 3, 5, 10), BreakOutcome::skipped, false)).ok());
        QCOMPARE(f.day(f.now), DailyStats{}.withSkipsUsed(2).withEmergencySkipsUsed(1));
    }

    // The break starts at 23:58 and ends at 00:03, yet both the count and the session belong to
    // the day it began.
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

    // Focus minutes and break counts share one day record, so each write must keep the other's
    // fields.
    void focusMinutes_andBreaks_keepEachOthersCounts()
    {
        Fixture f;
        QVERIFY(f.repo.addFocusMinutes(at(2025, 3, 5, 9, 1)).ok());
        QVERIFY(f.repo.recordBreak(session(at(2025, 3, 5, 9, 50), BreakOutcome::completed)).ok());
        QVERIFY(f.repo.addFocusMinutes(at(2025, 3, 5, 10, 0)).ok());
        // Midnight already belongs to 6 March, so this minute goes to that day and not to 5 March.
        QVERIFY(f.repo.addFocusMinutes(at(2025, 3, 6, 0, 0)).ok());
        QCOMPARE(f.day(at(2025, 3, 5)), DailyStats{}.withBreaksTaken(1).withFocusMinutes(2).withStreak(1));
        QCOMPARE(f.day(at(2025, 3, 6)).focusMinutes, 1);
        // getToday uses the fixture clock, noon on 5 March.
        QCOMPARE(f.repo.getToday().value(), f.day(at(2025, 3, 5)));
    }

    // Each counter stored at its largest int value must stay there after an increment and must not
    // wrap.
    void countersAtTheirLargest_stayThere_data()
    {
        QTest::addColumn<DailyStats>("stored");
        QTest::addColumn<int>("what"); // 0 completed break, 1 emergency skip, 2 focus minute
        QTest::addColumn<DailyStats>("expected");
        constexpr int top = std::numeric_limits<int>::max();
        const DailyStats full = DailyStats{}
                                    .withBreaksTaken(top)
                                    .withSkipsUsed(top)
                                    .withEmergencySkipsUsed(top)
                                    .withFocusMinutes(top)
                                    .withStreak(top);
        QTest::newRow("completed break") << full << 0 << full;
        QTest::newRow("emergency skip") << full << 1 << full;
        QTest::newRow("focus minute") << full << 2 << full;
        // Selector 3 starts from an empty today, so only the streak carried from yesterday, at its
        // largest value, is tested: it stays there and does not grow past it.
        QTest::newRow("streak from a full yesterday")
            << DailyStats{} << 3 << DailyStats{}.withBreaksTaken(1).withStreak(top);
    }
    void countersAtTheirLargest_stayThere()
    {
        QFETCH(DailyStats, stored);
        QFETCH(int, what);
        QFETCH(DailyStats, expected);
        Fixture f;
        f.setDay(f.now, stored);
        // Yesterday is set to the largest streak in every row, and only a first completed break
        // reads it.
        f.setDay(at(2025, 3, 4), DailyStats{}.withBreaksTaken(1).withStreak(std::numeric_limits<int>::max()));
        // Selectors 0 and 3 record a completed break, 1 an emergency skip, and anything else adds
        // a focus minute.
        if (what == 0 || what == 3)
            QVERIFY(f.repo.recordBreak(session(at(2025, 3, 5, 9), BreakOutcome::completed)).ok());
        else if (what == 1)
            QVERIFY(f.repo.recordBreak(session(at(2025, 3, 5, 9), BreakOutcome::skipped, true)).ok());
        else
            QVERIFY(f.repo.addFocusMinutes(f.now).ok());
        QCOMPARE(f.day(f.now), expected);
    }

    // skippedInARow counts skips back from the latest session, over today and yesterday only, and
    // stops at the first session that is not a skip.
    void skippedInARow_data()
    {
        QTest::addColumn<std::vector<BreakSession>>("written");
        QTest::addColumn<int>("count");
        using O = BreakOutcome;
        const auto today = [](int h, int m = 0) { return at(2025, 3, 5, h, m); };
        const auto yesterday = [](int h) { return at(2025, 3, 4, h); };
        QTest::newRow("completed, then two skipped")
            << std::vector{session(today(9), O::completed), session(today(10), O::skipped),
                           session(today(11), O::skipped)}
            << 2;
        QTest::newRow("no sessions") << std::vector<BreakSession>{} << 0;
        QTest::newRow("three skipped yesterday evening")
            << std::vector{session(yesterday(19), O::skipped), session(yesterday(20), O::skipped),
                           session(yesterday(21), O::skipped)}
            << 3;
        // The skip on 3 March is two days back and falls outside the window, so only 2 count.
        QTest::newRow("older days are not looked at")
            << std::vector{session(at(2025, 3, 3, 9), O::skipped), session(yesterday(9), O::skipped),
                           session(today(9), O::skipped)}
            << 2;
        // The away break in the middle is completed, so only the skip after it counts.
        QTest::newRow("an away break ends the run")
            << std::vector{session(today(9), O::skipped), session(today(10), O::completed, false, BreakType::away),
                           session(today(11), O::skipped)}
            << 1;
        // Sorted by start the sessions run 10:00, 11:00, 11:30 completed, then 12:00, so the count
        // is 1 even though the 10:00 session was written third.
        QTest::newRow("ordered by start, not by writing")
            << std::vector{session(today(11), O::skipped), session(today(12), O::skipped),
                           session(today(10), O::skipped), session(today(11, 30), O::completed)}
            << 1;
    }
    void skippedInARow()
    {
        QFETCH(std::vector<BreakSession>, written);
        QFETCH(int, count);
        Fixture f;
        // At 23:00 every session from today is in the past.
        f.now = at(2025, 3, 5, 23);
        for (const auto &s : written)
            QVERIFY(f.db.addSession(s.toJson()).ok());
        QCOMPARE(f.repo.skippedInARow().value(), count);
    }

    // When the session cannot be written, recordBreak fails and the day record and the session
    // list stay exactly as they were.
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

    // The repository writes the session before the day record; when the day write fails, the
    // session it wrote is taken back.
    void failedDayWrite_takesTheSessionBack()
    {
        // The disk fills between the session and the day record, and stays full:
        // neither stays, and the files read back cleanly.
        Fixture f;
        f.setDay(f.now, DailyStats{}.withBreaksTaken(1).withStreak(2));
        // The session file's bytes are kept, to show afterwards that taking the session back left
        // the file byte for byte the same.
        const QByteArray sessionsBefore = readFile(f.dir.filePath("break_sessions.box"));
        f.ops->fillDiskAfterWrites(1);
        const Status st = f.repo.recordBreak(session(at(2025, 3, 5, 9), BreakOutcome::completed));
        // The disk is freed before anything is read back, so the checks do not fail for lack of
        // space.
        f.ops->emptyDisk();
        QCOMPARE(readFile(f.dir.filePath("break_sessions.box")), sessionsBefore);
        QVERIFY(!st.ok());
        // The disk error reaches the caller as the status message.
        QVERIFY2(st.error().message.contains("No space left on device"), qPrintable(st.error().message));
        QCOMPARE(f.day(f.now), DailyStats{}.withBreaksTaken(1).withStreak(2));
        QVERIFY(f.repo.getSessions(f.now).value().empty());
        QCOMPARE(f.repo.currentStreak().value(), 2);
    }

    // repair adds the day's sessions that its record has not counted, yet never lowers a record
    // that already counts more than its sessions show.
    void sessionWithoutItsDayRecord_isCountedAtTheNextStart()
    {
        // A kill, or a full disk that also refused the take-back, between the two writes.
        Fixture f;
        f.setDay(at(2025, 3, 4), DailyStats{}.withBreaksTaken(2).withStreak(6));
        f.setDay(f.now, DailyStats{}.withFocusMinutes(30).withSkipsUsed(1));
        QVERIFY(f.db.addSession(session(at(2025, 3, 5, 8), BreakOutcome::skipped).toJson()).ok());
        QVERIFY(f.db.addSession(session(at(2025, 3, 5, 9), BreakOutcome::completed).toJson()).ok());
        QVERIFY(f.db.addSession(session(at(2025, 3, 5, 10), BreakOutcome::skipped, true).toJson()).ok());
        LogCapture log;
        QVERIFY(f.repo.repair().ok());
        // Read against the sessions: 1 completed break, the stored 30 focus minutes, 2 skips, 1
        // emergency skip and streak 7, which is yesterday's 6 plus one.
        QCOMPARE(f.day(f.now), (DailyStats{1, 30, 2, 1, 7}));
        // Yesterday has no sessions, so its record is larger than they show and is left alone.
        QCOMPARE(f.day(at(2025, 3, 4)), DailyStats{}.withBreaksTaken(2).withStreak(6)); // more than its sessions: kept
        QCOMPARE(log.lines(), QStringList{"StatsRepository: the day record of 2025-03-05 missed some of its break "
                                          "sessions; counted them"});
        // A second start finds nothing to do.
        log.clear();
        // The second repair finds the record already matching its sessions and logs nothing.
        QVERIFY(f.repo.repair().ok());
        QVERIFY(log.lines().isEmpty());
    }

    void unreadableDayRecord_isRebuiltFromTheDaysSessions_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("not JSON") << QByteArray("{\"breaksTaken\":2,\"focu");
        // Text nested 5000 levels deep, inside an otherwise valid object, must also be refused as
        // a record and not accepted.
        QTest::newRow("nested too deep") << "{\"breaksTaken\":2,\"x\":" + QByteArray(5000, '[') + QByteArray(5000, ']')
                                                + "}";
    }
    // A day record that cannot be parsed makes getToday fail; repair keeps the bad file as a
    // damaged copy and rebuilds the day from its sessions.
    void unreadableDayRecord_isRebuiltFromTheDaysSessions()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const LocalDateTime now = at(2025, 3, 5);
        const Clock clock = [now] { return now; };
        {
            StatsDatabase db;
            QVERIFY(db.open(dir.path()).ok());
            // This repository is built without a working-hours source.
            StatsRepository repo(db, clock);
            QVERIFY(db.writeDaily("2025-03-04", DailyStats{}.withBreaksTaken(1).withStreak(3).toJson()).ok());
            for (const auto &s : {session(at(2025, 3, 5, 9), BreakOutcome::completed),
                                  session(at(2025, 3, 5, 10), BreakOutcome::skipped, true),
                                  session(at(2025, 3, 5, 11), BreakOutcome::completed)})
                QVERIFY(repo.recordBreak(s).ok());
        }
        {
            // A frame whose checksum holds but whose text is no record.
            auto raw = Box::open(dir.path(), QStringLiteral("daily_stats"));
            QVERIFY(raw.ok());
            // The raw box puts the text under the day key as it stands, bypassing the record
            // format the database writes.
            QVERIFY(raw.value()->put("2025-03-05", text).ok());
        }
        StatsDatabase db;
        QVERIFY(db.open(dir.path()).ok());
        StatsRepository repo(db, clock);
        QVERIFY(!repo.getToday().ok());

        LogCapture log;
        QVERIFY(repo.repair().ok());
        // Rebuilt from the day's sessions: 2 completed breaks, no focus minutes, 1 skip, 1
        // emergency skip, and streak 4 from yesterday's 3.
        QCOMPARE(repo.getToday().value(), (DailyStats{2, 0, 1, 1, 4}));
        QCOMPARE(log.lines().size(), 1);
        // The copy's name ends in a suffix after "damaged-", so the test finds it by pattern and
        // expects exactly one.
        const QStringList copies = QDir(dir.path()).entryList({"daily_stats.box.damaged-*"}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(log.lines().first(), "StatsRepository: the day record of 2025-03-05 could not be read; kept a copy as "
                                          + dir.filePath(copies.first())
                                          + " and rebuilt it from the day's break sessions");
        // The bad text is kept in the copy.
        QVERIFY(readFile(dir.filePath(copies.first())).contains(text));

        // Counting goes on: minutes, breaks, and hard mode's emergency skips.
        QVERIFY(repo.addFocusMinutes(now).ok());
        QVERIFY(repo.recordBreak(session(at(2025, 3, 5, 12), BreakOutcome::skipped, true)).ok());
        // The added focus minute and the second emergency skip raise their counters on top of the
        // rebuilt record; the streak stays 4.
        QCOMPARE(repo.getToday().value(), (DailyStats{2, 1, 2, 2, 4}));
        QCOMPARE(repo.currentStreak().value(), 4);
        log.clear();
        // After the rebuild the record and its sessions agree, so repair logs nothing.
        QVERIFY(repo.repair().ok());
        QVERIFY(log.lines().isEmpty());
    }

    // A session that cannot be read makes getSessions fail until repair moves it into a damaged
    // copy and drops it from the list.
    void unreadableSession_isSetAsideAndLeftOut()
    {
        Fixture f;
        QVERIFY(f.repo.recordBreak(session(at(2025, 3, 5, 9), BreakOutcome::completed)).ok());
        // "yesterday" is not a time the session format can read, so this entry cannot be parsed.
        QVERIFY(f.db.addSession(nlohmann::ordered_json::parse(R"({"start":"yesterday"})")).ok());
        QVERIFY(!f.repo.getSessions(f.now).ok());
        LogCapture log;
        QVERIFY(f.repo.repair().ok());
        QCOMPARE(f.repo.getSessions(f.now).value().size(), size_t(1));
        // Only the completed break remains, so there is no run of skips.
        QCOMPARE(f.repo.skippedInARow().value(), 0);
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines().first().startsWith("StatsRepository: 1 break session(s) could not be read; kept a copy as "
                                                + f.dir.filePath("break_sessions.box.damaged-")),
                 qPrintable(log.lines().first()));
    }

    // A day record whose streak holds a string cannot be read, and every repository call that
    // reads it returns the error and writes nothing.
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

// Runs the test object without a GUI application; the moc include is required because the QObject
// class is declared in this source file.
QTEST_GUILESS_MAIN(TestStatsRepository)
#include "tst_statsrepository.moc"
