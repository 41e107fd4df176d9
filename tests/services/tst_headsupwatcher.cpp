// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Day parts and the heads-up watcher over the real engine: how a warning ends
// decides whether the ignored count goes up, back to zero or stays.
#include "enginerig.h"
#include "services/daypart.h"
#include "services/headsupwatcher.h"
#include "services/prompttracker.h"

#include <QTest>

using namespace nubo;
using namespace nubo::test;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(nubo::DayPart)

namespace {

const QString headsUpKey = QStringLiteral("prompt_ignored_heads_up");

/// An engine two minutes from a break, a tracker that has already seen one
/// heads-up go unanswered, and a started watcher.
struct Rig {
    EngineRig engine{2, 2};
    std::unique_ptr<PromptTracker> tracker;
    std::unique_ptr<HeadsUpWatcher> watcher;

    Rig()
    {
        engine.store->values[headsUpKey] = qint64(1);
        tracker = std::make_unique<PromptTracker>(engine.provider);
        watcher = std::make_unique<HeadsUpWatcher>(engine.engine, *tracker);
        watcher->start();
    }
    /// Into the final minute, with the card up.
    void warn()
    {
        engine.engine.start();
        engine.tick(60);
        QVERIFY(holds<TimerWarning>(engine.engine.state()));
        engine.emitted();
        watcher->shown();
    }
    int count() const { return tracker->ignoredInARow(PromptKind::headsUp); }
    int writes() const { return int(engine.store->writes.count(headsUpKey)); }
};

} // namespace

class TestHeadsUpWatcher : public QObject {
    Q_OBJECT
private slots:
    void dayPart_byLocalHour_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<DayPart>("part");
        QTest::newRow("04:59") << 4 << 59 << DayPart::evening;
        QTest::newRow("05:00") << 5 << 0 << DayPart::morning;
        QTest::newRow("11:59") << 11 << 59 << DayPart::morning;
        QTest::newRow("12:00") << 12 << 0 << DayPart::afternoon;
        QTest::newRow("16:59") << 16 << 59 << DayPart::afternoon;
        QTest::newRow("17:00") << 17 << 0 << DayPart::evening;
        QTest::newRow("00:00") << 0 << 0 << DayPart::evening;
    }
    void dayPart_byLocalHour()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QTEST(dayPartOf(LocalDateTime::fromParts(2025, 3, 7, hour, minute, 59)), "part");
    }

    void warningEnds_recordsByHowItEnded_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("pending");
        QTest::newRow("scheduled break arrives: ignored") << "break" << 2 << false;
        QTest::newRow("start now: answered") << "startNow" << 0 << false;
        QTest::newRow("snooze: nothing") << "snooze" << 1 << false;
        QTest::newRow("pause: nothing") << "pause" << 1 << false;
        QTest::newRow("gone idle: nothing") << "idle" << 1 << false;
        QTest::newRow("still warning: waits") << "tick" << 1 << true;
    }
    void warningEnds_recordsByHowItEnded()
    {
        QFETCH(QString, end);
        Rig rig;
        rig.watcher->start(); // a second start must not count twice
        rig.warn();
        TimerEngine &engine = rig.engine.engine;
        if (end == u"break")
            rig.engine.tick(60);
        else if (end == u"startNow")
            engine.takeBreakNow();
        else if (end == u"snooze")
            engine.snooze();
        else if (end == u"pause")
            engine.pause();
        else if (end == u"idle")
            engine.pauseForIdle(10s);
        else
            rig.engine.tick(10);
        rig.engine.emitted();
        QTEST(rig.count(), "count");
        QTEST(rig.watcher->pending(), "pending");

        // Once settled, the break that follows records nothing more.
        const int writes = rig.writes();
        engine.stop();
        rig.engine.emitted();
        QCOMPARE(rig.writes(), writes);
    }

    void gotIt_answersOnce_andTheBreakThenCountsForNothing()
    {
        Rig rig;
        rig.warn();
        rig.watcher->acknowledged();
        rig.watcher->acknowledged();
        QCOMPARE(rig.count(), 0);
        QCOMPARE(rig.writes(), 1);

        rig.engine.tick(60);
        QVERIFY(holds<TimerOnBreak>(rig.engine.engine.state()));
        rig.engine.emitted();
        QCOMPARE(rig.count(), 0);
        QCOMPARE(rig.writes(), 1);
    }

    void statesWithoutACard_areIgnored()
    {
        Rig rig;
        rig.engine.engine.start();
        rig.engine.tick(120); // warning and the scheduled break, no card shown
        QVERIFY(holds<TimerOnBreak>(rig.engine.engine.state()));
        rig.engine.emitted();
        QCOMPARE(rig.count(), 1);
        QCOMPARE(rig.writes(), 0);
    }
};

QTEST_GUILESS_MAIN(TestHeadsUpWatcher)
#include "tst_headsupwatcher.moc"
