// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Working hours: the stored value, the week's arithmetic, and the engine resting
// outside them on the wall clock (range ends, midnight, clock changes, sleep,
// zone changes).
#include "data/repositories/workinghoursrepository.h"
#include "enginerig.h"
#include "support/logcapture.h"

#include <QtTest>

using namespace nubo;
using namespace nubo::test;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(std::optional<nubo::WorkingHours>)
Q_DECLARE_METATYPE(nubo::WorkingHours)
Q_DECLARE_METATYPE(nubo::PreferencesStore::Value)

namespace {

// Converts an hour and minute to minutes since midnight, the unit the day ranges are stored in;
// hm(13, 30) gives 13 * 60 + 30 = 810.
constexpr int hm(int h, int m = 0)
{
    return h * 60 + m;
}

// Office hours are the default ranges switched on; the defaults alone load with enabled false, as
// the repository test checks.
WorkingHours office()
{
    WorkingHours h = WorkingHours::defaults(); // Mon–Fri 09:00–12:30, 13:30–18:00
    h.enabled = true;
    return h;
}

// Every day gets the single range 22:00–02:00, stored as 1320 to 120; an end below its start is
// how a range past midnight is written, and the week test shows Friday's range still counting at
// Saturday 01:59:59.
WorkingHours nights()
{
    WorkingHours h;
    h.enabled = true;
    for (auto &day : h.days)
        day = {{hm(22), hm(2)}};
    return h;
}

// Any name but "office" and "nights", including "off", falls through to the disabled defaults,
// under which every hour counts.
WorkingHours named(const QString &name)
{
    if (name == u"office")
        return office();
    if (name == u"nights")
        return nights();
    return WorkingHours::defaults();
}

// Dereferences the parsed result directly, so every ISO string passed here must be a valid local
// date-time.
LocalDateTime at(const QString &iso)
{
    return *LocalDateTime::parseIso(iso);
}

/// Runs "start; tick 60; sleep 600; clock +3600; zone -3600; break; pause; anyway".
/// A clock step moves the wall clock by itself and then ticks (a clock change);
/// a zone step moves it and reports the zone change, without a tick.
void run(EngineRig &rig, const QString &script)
{
    // Steps are split on ';' with empty pieces dropped, so a trailing or doubled separator adds no
    // step.
    for (const QString &step : script.split(u';', Qt::SkipEmptyParts)) {
        // simplified() trims and collapses whitespace, so " tick  60" still splits into exactly
        // "tick" and "60".
        const QStringList w = step.simplified().split(u' ');
        const QString op = w.value(0);
        // A step without a number reads as 0, because value() gives an empty string and
        // toLongLong() of that is 0.
        const qint64 n = w.value(1).toLongLong();
        if (op == u"start")
            rig.engine.start();
        else if (op == u"anyway")
            rig.engine.startAnyway();
        else if (op == u"tick")
            rig.tick(int(n));
        else if (op == u"sleep")
            rig.sleep(std::chrono::seconds(n));
        else if (op == u"clock") {
            // Only the wall clock jumps and no second of work elapses; the following tick lets the
            // engine see the jump as a clock change.
            rig.now = rig.now + std::chrono::seconds(n);
            rig.tick();
        } else if (op == u"zone") {
            // Unlike a clock step, there is no tick; checkWorkingHours() alone must re-evaluate
            // the hours at the moved wall clock.
            rig.now = rig.now + std::chrono::seconds(n);
            rig.engine.checkWorkingHours();
        } else if (op == u"break")
            rig.engine.takeBreakNow();
        else if (op == u"pause")
            rig.engine.pause();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step %1").arg(step)));
    }
}

} // namespace

// Each data-driven pair fills a table in *_data and runs the same body once per row; the remaining
// slots script one engine by hand.
class TestWorkingHours : public QObject {
    Q_OBJECT
private slots:
    void storedText_readsBackNormalised_data()
    {
        // Each row pairs stored text with the value it must parse to; an empty optional means
        // fromText() rejects the text.
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<WorkingHours>>("expected");
        // Six empty day arrays follow a first day in each row, making the seven days a valid value
        // needs; the "six days" row uses only these and is rejected.
        const QString empty = QStringLiteral("[],[],[],[],[],[]");
        WorkingHours monday;
        monday.enabled = true;
        monday.days[0] = {{hm(9), hm(12, 30)}, {hm(13, 30), hm(18)}};
        QTest::newRow("as written")
            << QStringLiteral(R"({"version":1,"enabled":true,"days":[[["09:00","12:30"],["13:30","18:00"]],%1]})")
                   .arg(empty)
            << std::optional(monday);
        // "24:00" as an end reads back as minute 0, the midnight the range runs up to; with no
        // "enabled" key the value keeps the default switch.
        WorkingHours night = WorkingHours{};
        night.days[0] = {{hm(22), 0}};
        QTest::newRow("past midnight, 24:00 and one-digit hours")
            << QStringLiteral(R"({"version":1,"days":[[["22:00","24:00"]],%1]})").arg(empty) << std::optional(night);
        // Hour and minute are clamped separately, so "31:75" becomes 23:59, while the one-digit
        // "9:00" is accepted as 09:00.
        WorkingHours clamped;
        clamped.days[0] = {{hm(9), hm(23, 59)}};
        QTest::newRow("out of range clamped")
            << QStringLiteral(R"({"version":1,"days":[[["9:00","31:75"]],%1]})").arg(empty) << std::optional(clamped);
        // Sorting gives 08–11, 10–13, 12–12, 14–15, 16–17; the first two overlap and join as
        // 08–13, the zero-length 12–12 is dropped, and only the first two ranges remain, leaving
        // 16–17 cut.
        WorkingHours joined;
        joined.days[0] = {{hm(8), hm(13)}, {hm(14), hm(15)}};
        QTest::newRow("sorted, overlaps joined, empty dropped, cut to two")
            << QStringLiteral(
                   R"({"version":1,"days":[[["10:00","13:00"],["08:00","11:00"],["12:00","12:00"],["14:00","15:00"],["16:00","17:00"]],%1]})")
                   .arg(empty)
            << std::optional(joined);
        const std::optional<WorkingHours> none;
        QTest::newRow("another version") << R"({"version":2,"days":[]})" << none;
        QTest::newRow("six days") << QStringLiteral(R"({"version":1,"days":[%1]})").arg(empty) << none;
        QTest::newRow("not a time") << QStringLiteral(R"({"version":1,"days":[[["nine","12:00"]],%1]})").arg(empty)
                                    << none;
        QTest::newRow("a range of three")
            << QStringLiteral(R"({"version":1,"days":[[["09:00","10:00","11:00"]],%1]})").arg(empty) << none;
        // The switch must be a JSON boolean; the number 1 rejects the whole value rather than
        // being read as true.
        QTest::newRow("switch of another type")
            << QStringLiteral(R"({"version":1,"enabled":1,"days":[[],%1]})").arg(empty) << none;
        QTest::newRow("not JSON") << "09-17" << none;
    }
    void storedText_readsBackNormalised()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<WorkingHours>, expected);
        QCOMPARE(WorkingHours::fromText(text), expected);
        // A second parse of toText() output must give the same value, so writing and reading agree
        // on every accepted row.
        if (expected)
            QCOMPARE(WorkingHours::fromText(expected->toText()), expected);
    }

    void week_data()
    {
        QTest::addColumn<QString>("schedule");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("counts");
        // An empty nextStart stands for no next start at all, compared as std::nullopt.
        QTest::addColumn<QString>("nextStart");
        // 2025-03-07 is a Friday.
        QTest::newRow("off counts always") << "off"
                                           << "2025-03-08T03:00:00" << true << "";
        QTest::newRow("before the first range") << "office"
                                                << "2025-03-07T08:59:59" << false << "2025-03-07T09:00:00";
        // At a range's first second the next start is the following range, 13:30, not the range
        // already running.
        QTest::newRow("a range's first second") << "office"
                                                << "2025-03-07T09:00:00" << true << "2025-03-07T13:30:00";
        // Ends are exclusive: 12:30:00 is outside the 09:00–12:30 range.
        QTest::newRow("a range's end is outside") << "office"
                                                  << "2025-03-07T12:30:00" << false << "2025-03-07T13:30:00";
        QTest::newRow("Friday evening to Monday") << "office"
                                                  << "2025-03-07T18:00:00" << false << "2025-03-10T09:00:00";
        QTest::newRow("Sunday to Monday") << "office"
                                          << "2025-03-09T23:00:00" << false << "2025-03-10T09:00:00";
        QTest::newRow("before midnight") << "nights"
                                         << "2025-03-07T23:59:59" << true << "2025-03-08T22:00:00";
        // At 01:59:59 on Saturday the time counts through Friday's range that began at 22:00.
        QTest::newRow("after midnight, yesterday's range") << "nights"
                                                           << "2025-03-08T01:59:59" << true << "2025-03-08T22:00:00";
        QTest::newRow("the range past midnight ends") << "nights"
                                                      << "2025-03-08T02:00:00" << false << "2025-03-08T22:00:00";
    }
    void week()
    {
        QFETCH(QString, schedule);
        QFETCH(QString, time);
        QFETCH(bool, counts);
        QFETCH(QString, nextStart);
        const WorkingHours h = named(schedule);
        QCOMPARE(h.contains(at(time)), counts);
        QCOMPARE(h.nextStart(at(time)), nextStart.isEmpty() ? std::nullopt : std::optional(at(nextStart)));
    }

    void repository_unreadableMeansOffAndIsKeptOnce_data()
    {
        QTest::addColumn<PreferencesStore::Value>("stored");
        QTest::addColumn<QString>("kept");
        QTest::newRow("damaged text") << PreferencesStore::Value(QStringLiteral("{\"version\":1,"))
                                      << "{\"version\":1,";
        QTest::newRow("newer version") << PreferencesStore::Value(QStringLiteral("{\"version\":9}"))
                                       << "{\"version\":9}";
        QTest::newRow("a number") << PreferencesStore::Value(qint64(9)) << "9";
    }
    void repository_unreadableMeansOffAndIsKeptOnce()
    {
        QFETCH(PreferencesStore::Value, stored);
        QFETCH(QString, kept);
        EngineRig rig;
        WorkingHoursRepository repo{rig.provider};
        // An empty store loads the disabled defaults.
        QCOMPARE(repo.load(), WorkingHours::defaults());
        QVERIFY(!repo.load().enabled);
        QVERIFY(repo.save(office()));
        QCOMPARE(repo.load(), office());
        // Overwrites the raw stored value under the repository's key, bypassing save(), to
        // simulate unreadable content.
        rig.store->values.insert_or_assign(WorkingHoursRepository::key, stored);
        // Unreadable content loads as off, whatever the stored value was.
        QVERIFY(!repo.load().enabled);
        LogCapture log;
        // The raw value is copied to the side key as text; the stored number 9 is kept as "9",
        // with one log line written.
        QVERIFY(repo.keepUnreadable());
        QCOMPARE(rig.provider.getString(WorkingHoursRepository::badKey), kept);
        QCOMPARE(log.lines().size(), 1);
        rig.store->writes.clear();
        QVERIFY(repo.keepUnreadable());
        // A second keepUnreadable() still reports success but writes nothing, so the kept copy is
        // made once.
        QVERIFY(rig.store->writes.isEmpty());
        QVERIFY(repo.save(office()));
        QCOMPARE(repo.load(), office());
        // A later good save does not clear the kept copy.
        QCOMPARE(rig.provider.getString(WorkingHoursRepository::badKey), kept);
    }

    void engine_data()
    {
        QTest::addColumn<QString>("schedule");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("records"); // break and absence records
        // Builds the expected description of a resting state, so resting("2025-03-07T09:00:00")
        // gives "TimerResting(until 2025-03-07T09:00:00.000)".
        const auto resting = [](const char *until) {
            return QStringLiteral("TimerResting(until %1.000)").arg(QLatin1String(until));
        };
        // Office: Monday to Friday 09:00–12:30 and 13:30–18:00; 2025-03-07 is a Friday.
        QTest::newRow("off: every hour counts") << "off"
                                                << "2025-03-08T03:00:00"
                                                << "start"
                                                << "TimerWorking(3000s)" << 0;
        QTest::newRow("start before the hours rests") << "office"
                                                      << "2025-03-07T08:00:00"
                                                      << "start" << resting("2025-03-07T09:00:00") << 0;
        // Resting from 08:59:58, two ticks reach 09:00 and a full 3000-second interval starts
        // rather than counting the rest as work.
        QTest::newRow("the first range starts a fresh interval") << "office"
                                                                 << "2025-03-07T08:59:58"
                                                                 << "start; tick 2"
                                                                 << "TimerWorking(3000s)" << 0;
        // 59 ticks from 12:29:00 reach 12:29:59, still inside, leaving 3000 - 59 = 2941 seconds.
        QTest::newRow("counts to the range's last second") << "office"
                                                           << "2025-03-07T12:29:00"
                                                           << "start; tick 59"
                                                           << "TimerWorking(2941s)" << 0;
        // The 60th tick lands on 12:30:00, the exclusive end, so the engine rests until the
        // afternoon range.
        QTest::newRow("the range's end rests") << "office"
                                               << "2025-03-07T12:29:00"
                                               << "start; tick 60" << resting("2025-03-07T13:30:00") << 0;
        // 1800 ticks reach 12:30 and rest; 3600 more reach 13:30, where a fresh interval starts
        // instead of the morning one resuming.
        QTest::newRow("after lunch, a fresh interval") << "office"
                                                       << "2025-03-07T12:00:00"
                                                       << "start; tick 1800; tick 3600"
                                                       << "TimerWorking(3000s)" << 0;
        // A held pause is replaced by resting once the range ends.
        QTest::newRow("a held break rests too") << "office"
                                                << "2025-03-07T12:29:00"
                                                << "start; pause; tick 60" << resting("2025-03-07T13:30:00") << 0;
        // A manual break already running is not cut at the range's end; after 120 ticks it is at
        // 120 of its 300 seconds.
        QTest::newRow("a running break runs to its end") << "office"
                                                         << "2025-03-07T12:29:00"
                                                         << "start; break; tick 120"
                                                         << "TimerOnBreak(120s of 300s, manual)" << 0;
        // Only after the 300-second break finishes, leaving one break record, does the engine
        // rest.
        QTest::newRow("and then rests") << "office"
                                        << "2025-03-07T12:29:00"
                                        << "start; break; tick 301" << resting("2025-03-07T13:30:00") << 1;
        QTest::newRow("Friday evening rests until Monday") << "office"
                                                           << "2025-03-07T17:59:00"
                                                           << "start; tick 60" << resting("2025-03-10T09:00:00") << 0;
        // Nights: every day 22:00–02:00.
        QTest::newRow("midnight inside a range counts on") << "nights"
                                                           << "2025-03-07T23:59:00"
                                                           << "start; tick 120"
                                                           << "TimerWorking(2880s)" << 0;
        QTest::newRow("yesterday's range counts after midnight") << "nights"
                                                                 << "2025-03-08T01:00:00"
                                                                 << "start"
                                                                 << "TimerWorking(3000s)" << 0;
        QTest::newRow("the range past midnight ends") << "nights"
                                                      << "2025-03-08T01:59:00"
                                                      << "start; tick 60" << resting("2025-03-08T22:00:00") << 0;
        // Clock changes move the wall clock by an hour between two ticks.
        QTest::newRow("spring forward over the range's end")
            << "nights"
            << "2025-03-30T01:59:00"
            << "start; tick 58; clock 3600" << resting("2025-03-30T22:00:00") << 0;
        // 3659 ticks reach 02:59:59, resting since 02:00; stepping back an hour puts the wall
        // clock at 01:59:59 inside the range, yet the engine stays resting.
        QTest::newRow("fall back keeps resting")
            << "nights"
            << "2025-10-26T01:59:00"
            << "start; tick 3659; clock -3600" << resting("2025-10-26T22:00:00") << 0;
        // Resting at 08:30:01, an hour forward lands at 09:30:01 inside the range and a fresh
        // interval begins.
        QTest::newRow("spring forward into a range") << "office"
                                                     << "2025-03-07T08:30:00"
                                                     << "start; tick 1; clock 3600"
                                                     << "TimerWorking(3000s)" << 0;
        // Sleep: the wall clock decides on waking; nothing counts while asleep.
        QTest::newRow("asleep past the end: rest, no absence")
            << "office"
            << "2025-03-07T17:00:00"
            << "start; sleep 7200; tick 1" << resting("2025-03-10T09:00:00") << 0;
        // 17:40 Thursday plus 57000 seconds is 09:30 Friday; waking inside the hours starts fresh
        // with no absence record.
        QTest::newRow("asleep over the night: a fresh interval, no absence") << "office"
                                                                             << "2025-03-06T17:30:00"
                                                                             << "start; tick 600; sleep 57000; tick 1"
                                                                             << "TimerWorking(3000s)" << 0;
        // 226800 seconds is 63 hours, from Friday 19:00 to Monday 10:00, inside Monday's first
        // range.
        QTest::newRow("asleep through the rest: a fresh interval") << "office"
                                                                   << "2025-03-07T19:00:00"
                                                                   << "start; sleep 226800; tick 1"
                                                                   << "TimerWorking(3000s)" << 0;
        // Sleeping entirely within a range gives the usual welcome-back with one absence record.
        QTest::newRow("asleep within a range: an absence as always") << "office"
                                                                     << "2025-03-07T10:00:00"
                                                                     << "start; sleep 600; tick 1"
                                                                     << "TimerWelcomeBack(600s)" << 1;
        // A zone change steps the wall clock without a tick.
        QTest::newRow("zone change into the evening rests at once")
            << "office"
            << "2025-03-07T10:00:00"
            << "start; tick 10; zone 36000" << resting("2025-03-10T09:00:00") << 0;
        // 12:01 plus 5400 seconds is 13:31, so lunch is skipped and the afternoon range starts a
        // fresh interval.
        QTest::newRow("zone change over lunch starts afresh") << "office"
                                                              << "2025-03-07T12:00:00"
                                                              << "start; tick 60; zone 5400"
                                                              << "TimerWorking(3000s)" << 0;
        // Resting from Friday 19:00, five hours back lands at 14:00 inside the afternoon range.
        QTest::newRow("zone change back into the hours") << "office"
                                                         << "2025-03-07T19:00:00"
                                                         << "start; zone -18000"
                                                         << "TimerWorking(3000s)" << 0;
        // Start anyway counts to the end of the day.
        QTest::newRow("start anyway counts") << "office"
                                             << "2025-03-08T20:00:00"
                                             << "start; anyway; tick 60"
                                             << "TimerWorking(2940s)" << 0;
        // 60 ticks from Saturday 23:59 reach Sunday 00:00, where the started-anyway count ends and
        // rest resumes until Monday.
        QTest::newRow("start anyway ends at midnight") << "office"
                                                       << "2025-03-08T23:59:00"
                                                       << "anyway; tick 60" << resting("2025-03-10T09:00:00") << 0;
    }
    // The schedule is set before the script runs, so start() already sees it; the final state
    // description and the number of break records are compared.
    void engine()
    {
        QFETCH(QString, schedule);
        QFETCH(QString, from);
        QFETCH(QString, script);
        QFETCH(QString, expected);
        QFETCH(int, records);
        EngineRig rig;
        rig.now = at(from);
        rig.engine.setWorkingHours(named(schedule));
        run(rig, script);
        QCOMPARE(describe(rig.engine.state()), expected);
        QCOMPARE(int(rig.stats.breaks.size()), records);
    }

    void focusMinutes_countOnlyWhileCounting()
    {
        EngineRig rig;
        rig.now = at("2025-03-07T17:50:00");
        rig.engine.setWorkingHours(office());
        rig.engine.start();
        // From 17:50, 600 seconds count until 18:00 and the remaining 3000 rest.
        rig.tick(3600); // ten minutes counted, fifty resting
        QCOMPARE(int(rig.stats.focusMinutes.size()), 10);
        QVERIFY(holds<TimerResting>(rig.engine.state()));
        // The engine keeps ticking while resting, so it can notice the hours starting again.
        QVERIFY(rig.engine.isTicking());
    }

    // Resting is told once, and again on each new day (its restart reads differently).
    void resting_isToldAgainOnANewDay()
    {
        EngineRig rig;
        // Starting Saturday 23:58 rests until Monday; the next 60 ticks reach 23:59 and the second
        // 60 cross into Sunday, where the same resting state is emitted again.
        rig.now = at("2025-03-08T23:58:00");
        rig.engine.setWorkingHours(office());
        rig.engine.start();
        rig.tick(60);
        QCOMPARE(rig.emitted().size(), std::size_t(1));
        rig.tick(60);
        const auto told = rig.emitted();
        QCOMPARE(told.size(), std::size_t(1));
        QCOMPARE(told.front(), TimerState(TimerResting{at("2025-03-10T09:00:00")}));
    }

    void changedHours_applyAtOnce()
    {
        EngineRig rig;
        // Without hours set, every hour counts, so start() and 100 ticks leave a working interval.
        rig.now = at("2025-03-08T11:00:00");
        rig.engine.start();
        rig.tick(100);
        // Reads off the states emitted so far, so the count below covers only the two schedule
        // changes.
        rig.emitted();
        rig.engine.setWorkingHours(office());
        QCOMPARE(rig.engine.state(), TimerState(TimerResting{at("2025-03-10T09:00:00")}));
        WorkingHours off = office();
        off.enabled = false;
        rig.engine.setWorkingHours(off);
        // Switching the hours off gives a fresh 3000-second interval, not the interval interrupted
        // by resting.
        QCOMPARE(rig.engine.state(), TimerState(TimerWorking{3000s}));
        QCOMPARE(rig.emitted().size(), std::size_t(2));
        rig.engine.stop();
        QCOMPARE(rig.engine.state(), TimerState(TimerIdle{}));
    }

    void resting_ignoresWorkOperations()
    {
        EngineRig rig;
        rig.now = at("2025-03-08T11:00:00");
        rig.engine.setWorkingHours(office());
        rig.engine.start();
        // start(), pause(), takeBreakNow(), snooze() and pauseForIdle() while resting must each
        // leave the state exactly as before.
        const TimerState resting = rig.engine.state();
        rig.engine.start();
        rig.engine.pause();
        rig.engine.takeBreakNow();
        rig.engine.snooze();
        rig.engine.pauseForIdle(600s);
        QCOMPARE(rig.engine.state(), resting);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestWorkingHours)
#include "tst_workinghours.moc"
