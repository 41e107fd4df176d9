// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The water log: drinks, undo, skipped reminders, totals and the goal streak.
#include "boxstore/box.h"
#include "data/repositories/waterrepository.h"
#include "data/sources/local/statsdatabase.h"
#include "support/logcapture.h"

#include <QDir>

#include <QTemporaryDir>
#include <QtTest>

using namespace nubo;
using namespace std::chrono_literals;

namespace {

// Members are built in declaration order: db exists before water binds to it, water before sub
// listens to it, and the database is opened only in the constructor body, after all of them. Each
// delivered change notice adds one to notices.
struct World {
    QTemporaryDir dir;
    StatsDatabase db;
    LocalDateTime now = LocalDateTime::fromParts(2025, 3, 5, 14, 30);
    WaterRepository water{db, [this] { return now; }};
    int notices = 0;
    // The subscription lives as long as the World, so notices are counted for the whole test.
    Subscription sub = water.changes().listen([this](const WaterChange &) { ++notices; });

    // A failed open is recorded by QVERIFY, which returns from the constructor; the test goes on
    // with the World built.
    World() { QVERIFY(db.open(dir.path()).ok()); }
    // Moves the clock back for a single add and restores it, so the drink lands in an earlier
    // day's record; drinkOn(2, 2000) stores 2000 ml two days before now.
    void drinkOn(int daysAgo, int ml)
    {
        const auto keep = now;
        now = keep - std::chrono::days(daysAgo);
        QVERIFY(water.add(ml));
        now = keep;
    }
    // Runs pending events first so notices delivered through the event loop are in the count.
    int delivered()
    {
        QCoreApplication::processEvents();
        return notices;
    }
};

} // namespace

class TestWater : public QObject {
    Q_OBJECT
private slots:
    void add_appendsInOrderAndNotifies()
    {
        World w;
        // Zero and negative amounts give an ok result holding no entry, store nothing and send no
        // notice.
        QVERIFY(!w.water.add(0).value());
        QVERIFY(!w.water.add(-5).value());
        QCOMPARE(w.delivered(), 0);

        QCOMPARE(w.water.add(250).value()->ml, 250);
        // The second drink a minute later is listed after the first, in the order added, with the
        // clock's time.
        w.now = w.now + 1min;
        QVERIFY(w.water.add(300));
        const auto entries = w.water.entriesFor(w.now).value();
        QCOMPARE(entries.size(), size_t(2));
        QCOMPARE(entries[0].ml, 250);
        QCOMPARE(entries[1].ml, 300);
        QCOMPARE(entries[1].time, w.now);
        QCOMPARE(w.water.totalFor(w.now).value(), 550);
        // A day with no record totals 0 rather than failing.
        QCOMPARE(w.water.totalFor(w.now - std::chrono::days(1)).value(), 0);
        // One notice for each stored drink, none for the rejected ones.
        QCOMPARE(w.delivered(), 2);
    }

    void undoLast_keepsAnEmptyDayStored()
    {
        World w;
        // Undo on a day with nothing to undo gives an empty result and no notice.
        QVERIFY(!w.water.undoLast(w.now).value());
        QCOMPARE(w.delivered(), 0);
        QVERIFY(w.water.add(200));
        QCOMPARE(w.water.undoLast(w.now).value()->ml, 200);
        QVERIFY(w.water.entriesFor(w.now).value().empty());
        // After undoing the only drink the day's record still reads back, as a list of size zero.
        QCOMPARE(w.db.readWater(w.now.dayKey()).value().size(), size_t(0));
        // Two notices: one for the add, one for the undo.
        QCOMPARE(w.delivered(), 2);
    }

    void skips_countPerDay()
    {
        World w;
        QVERIFY(w.water.recordSkip());
        QVERIFY(w.water.recordSkip());
        // Skips are counted per day: two today, none the day before, and each skip sends a notice.
        QCOMPARE(w.water.skippedOn(w.now), 2);
        QCOMPARE(w.water.skippedOn(w.now - std::chrono::days(1)), 0);
        QCOMPARE(w.delivered(), 2);
    }

    void streak_data()
    {
        QTest::addColumn<QList<int>>("mlByDaysAgo"); // index 0 is today
        QTest::addColumn<int>("streak");
        // With a goal of 2000, today's 500 does not end the streak; days 1 and 2 meet it (2100,
        // 2000), day 3 misses by one ml (1999), so the streak is 2.
        QTest::newRow("today still running") << QList<int>{500, 2100, 2000, 1999} << 2;
        // Today reaching the goal counts, and the empty day before stops the streak at 1.
        QTest::newRow("today met, yesterday not") << QList<int>{2000, 0} << 1;
        QTest::newRow("nothing") << QList<int>{0, 0} << 0;
    }
    void streak()
    {
        QFETCH(QList<int>, mlByDaysAgo);
        QFETCH(int, streak);
        World w;
        // Days listed as 0 get no drinkOn call at all, so they have no record.
        for (int i = 0; i < mlByDaysAgo.size(); ++i)
            if (mlByDaysAgo[i] > 0)
                w.drinkOn(i, mlByDaysAgo[i]);
        QCOMPARE(w.water.currentStreak(2000).value(), streak);
    }

    void streak_stopsAt366Days()
    {
        World w;
        for (int i = 0; i < 400; ++i)
            w.drinkOn(i, 2000);
        // Four hundred days all at the goal still give 366.
        QCOMPARE(w.water.currentStreak(2000).value(), 366);
    }

    void damagedEntry_failsTheDaysRead()
    {
        World w;
        // A drink whose time is not an ISO time fails the whole day's read instead of being
        // skipped.
        QVERIFY(w.db.writeWater(w.now.dayKey(), {StatsDatabase::Json{{"time", "yesterday"}, {"ml", 100}}}));
        QVERIFY(!w.water.entriesFor(w.now));
        // The same holds for a fractional ml amount.
        QVERIFY(
            w.db.writeWater(w.now.dayKey(), {StatsDatabase::Json{{"time", "2025-03-05T10:00:00.000"}, {"ml", 1.5}}}));
        QVERIFY(!w.water.totalFor(w.now));
    }

    void unreadableDay_isSetAsideAndTheDrinkStored_data()
    {
        QTest::addColumn<QByteArray>("text");
        // keptMl is the sum of the drinks still readable in the damaged text, 100 or 0 here,
        // before the new 250 ml drink.
        QTest::addColumn<int>("keptMl");   // what can still be read, before the new drink
        QTest::addColumn<bool>("atStart"); // repaired at start rather than by the drink
        const QByteArray good = "{\"time\":\"2025-03-05T10:00:00.000\",\"ml\":100}";
        QTest::newRow("cut short") << "[" + good + ",{\"ti" << 100 << false;
        QTest::newRow("cut short in a number") << "[" + good + "," + good.left(good.size() - 3) << 100 << false;
        QTest::newRow("not JSON at all") << QByteArray("\x01\x02garbage") << 0 << false;
        QTest::newRow("one bad drink") << "[" + good + ",{\"time\":\"noon\",\"ml\":50}]" << 100 << false;
        QTest::newRow("not a list") << good << 0 << false;
        // Two hundred nested brackets inside the list leave nothing readable.
        QTest::newRow("nested too deep") << "[" + good + "," + QByteArray(200, '[') + QByteArray(200, ']') + "]" << 0
                                         << false;
        QTest::newRow("at start") << "[" + good + ",{\"ml\":\"x\"}]" << 100 << true;
    }
    void unreadableDay_isSetAsideAndTheDrinkStored()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, keptMl);
        QFETCH(bool, atStart);
        QTemporaryDir dir;
        const LocalDateTime now = LocalDateTime::fromParts(2025, 3, 5, 14, 30);
        {
            // A frame whose checksum holds but whose text is no day list.
            auto raw = Box::open(dir.path(), QStringLiteral("water_entries"));
            QVERIFY(raw.ok());
            QVERIFY(raw.value()->put(now.dayKey(), text).ok());
            // A skip count under its own key, checked below to survive the repair of the day's
            // drinks.
            QVERIFY(raw.value()->put(now.dayKey() + ":skipped", "2").ok());
        }
        StatsDatabase db;
        QVERIFY(db.open(dir.path()).ok());
        WaterRepository water(db, [now] { return now; });
        QVERIFY(!water.totalFor(now));

        // Capture starts after the failing read, so the single line checked below comes from the
        // repair or the add.
        test::LogCapture log;
        if (atStart) {
            QVERIFY(water.repair());
            QCOMPARE(water.totalFor(now).value(), keptMl);
        }
        // The add succeeds on the damaged day: the readable drinks stay and the new one joins
        // them; "cut short" ends with a total of 350.
        QVERIFY(water.add(250).value());
        QCOMPARE(water.totalFor(now).value(), keptMl + 250);
        QCOMPARE(water.skippedOn(now), 2);
        const QStringList copies = QDir(dir.path()).entryList({"water_entries.box.damaged-*"}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines().first().startsWith("WaterRepository: the water record of 2025-03-05 could not be read; "
                                                "kept a copy as "
                                                + dir.filePath(copies.first())),
                 qPrintable(log.lines().first()));
        QFile copy(dir.filePath(copies.first()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The set-aside copy holds the original text.
        QVERIFY(copy.readAll().contains(text));

        // Mended once: later drinks and the next start find nothing to do.
        log.clear();
        QVERIFY(water.add(100));
        QVERIFY(water.repair());
        QVERIFY(log.lines().isEmpty());
        // After the second add the total is keptMl plus 250 plus 100.
        QCOMPARE(water.totalFor(now).value(), keptMl + 350);
    }
};

QTEST_GUILESS_MAIN(TestWater)
#include "tst_water.moc"
