// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics window: the snapshot (week, month, water), its texts, the bar
// chart's geometry, when it refreshes, and the page itself.
#include "app/application.h"
#include "core/route/approuter.h"
#include "data/repositories/settingsrepository.h"
#include "data/repositories/statsrepository.h"
#include "data/repositories/waterrepository.h"
#include "data/sources/local/statsdatabase.h"
#include "presentation/features/stats/barchart.h"
#include "presentation/features/stats/statscontroller.h"
#include "presentation/features/stats/statsscreen.h"
#include "presentation/features/stats/statstexts.h"
#include "presentation/features/stats/statsviewmodel.h"
#include "services/timerengine.h"
#include "support/fakepreferencesstore.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// Checks the statistics code in layers. StatsRig wires a fake preferences store, a settings
// repository, a stats database in a temporary directory, the stats and water repositories and a
// real TimerEngine to one clock lambda that returns rig.now, so changing now moves time for all of
// them at once. The pure functions (StatsController::compute, StatsScreen::of, mascotMessage,
// streakLabel and BarChart's geometry) are fed data written straight into the database. The
// controller tests check when the published state refreshes, and the last test opens the real
// Application's stats page.
Q_IMPORT_QML_PLUGIN(NuboPlugin)

using namespace nubo;
using namespace std::chrono_literals;

namespace {

/// A record store, settings and a real engine on a clock the test moves.
struct StatsRig {
    QTemporaryDir dir;
    // Ownership passes to prefs on the next line, while the rig keeps this raw pointer. Members
    // are built in declaration order, so the store exists before prefs.
    test::FakePreferencesStore *store = new test::FakePreferencesStore;
    PreferencesProvider prefs{std::unique_ptr<PreferencesStore>(store)};
    SettingsRepository settings{prefs};
    StatsDatabase db;
    // The rig's default now is 12 June 2025, 15:00. Tests that need another day set now before
    // computing.
    LocalDateTime now = LocalDateTime::fromParts(2025, 6, 12, 15, 0);
    // Reads this->now on every call, so every component sees a change to now at once.
    Clock clock = [this] { return now; };
    // These are built in the constructor only after the database has opened, because each takes
    // the database or the clock.
    std::unique_ptr<StatsRepository> stats;
    std::unique_ptr<WaterRepository> water;
    std::unique_ptr<TimerEngine> engine;

    explicit StatsRig(int goal = 4, bool waterOn = false)
    {
        Settings s;
        s.dailyBreakGoal = goal;
        s.waterEnabled = waterOn;
        // Any failure to save settings or open the database stops the whole run with qFatal.
        if (!settings.save(s).ok() || !db.open(dir.path()).ok())
            qFatal("cannot set up the rig");
        stats = std::make_unique<StatsRepository>(db, clock);
        water = std::make_unique<WaterRepository>(db, clock);
        engine = std::make_unique<TimerEngine>(settings, *stats, clock);
    }
    void setDay(const LocalDateTime &day, int breaks, int streak = 0)
    {
        // Writes the day's record under its day key. A second write for the same day replaces the
        // first, as the month test relies on.
        if (!db.writeDaily(day.dayKey(), DailyStats{}.withBreaksTaken(breaks).withStreak(streak).toJson()).ok())
            qFatal("cannot write a day");
    }
    void drink(const LocalDateTime &at, int ml)
    {
        // now is moved to the drink's time only for the call, so the entry carries that time, and
        // it is then restored.
        const LocalDateTime back = now;
        now = at;
        if (!water->add(ml).ok())
            qFatal("cannot log a drink");
        now = back;
    }
    // Computes from the current settings and the current now.
    [[nodiscard]] StatsLoaded compute() const { return StatsController::compute(*stats, *water, settings.load(), now); }
    std::unique_ptr<StatsController> controller()
    {
        return std::make_unique<StatsController>(*engine, settings, *stats, *water, clock);
    }
    // Change notices reach the controller through the event loop, so tests call this after each
    // change.
    static void deliver() { QCoreApplication::processEvents(); }
};

LocalDateTime day(int y, unsigned m, unsigned d)
{
    return LocalDateTime::fromParts(y, m, d);
}

// Repeater delegates are found through the item tree, not the object tree.
QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    return nullptr;
}

} // namespace

class TestStats : public QObject {
    Q_OBJECT

private slots:
    void month_thirtyDays_onThe12th_goalMetAtFour();
    void week_oldestFirst_withLabels();
    void mascotMessage_data();
    void mascotMessage();
    void streakLabel_data();
    void streakLabel();
    void waterSection_offWithoutDrinks_backWithOneDrink();
    void yearChart_averagesCountedDays_halvesAwayFromZero();
    void barHeights_data();
    void barHeights();
    void barWidth_isSeventyPercentOfSlot_atMost36();
    void screen_waterTexts();
    void refresh_onWaterAtOnce_onTicksAtMostEvery30s();
    void refresh_onSettings_andUndo();
    void close_stopsListening();
    void page_showsTheSnapshot_keepsTheRange();
};

void TestStats::month_thirtyDays_onThe12th_goalMetAtFour()
{
    StatsRig rig(4); // 12 June 2025; June has 30 days
    // Day 1 meets the goal of 4, day 11 passes it with a stored streak of 4, and today, day 12,
    // has 3 breaks with a streak of 5. Month indices start at 0, so month[10] is day 11.
    rig.setDay(day(2025, 6, 1), 4);
    rig.setDay(day(2025, 6, 11), 5, 4);
    rig.setDay(day(2025, 6, 12), 3, 5);

    StatsLoaded s = rig.compute();
    QCOMPARE(s.month.size(), std::size_t(30));
    QCOMPARE(s.monthName, QStringLiteral("June"));
    QCOMPARE(s.month[0].status, MonthDayStatus::goalMet);
    QCOMPARE(s.month[1].status, MonthDayStatus::missed);
    QCOMPARE(s.month[10].status, MonthDayStatus::goalMet);
    // Today is still "missed" at 3 of 4 breaks, and it is flagged as today. Days 13 to 30 are
    // upcoming.
    QCOMPARE(s.month[11], (MonthDay{12, MonthDayStatus::missed, true}));
    for (std::size_t i = 12; i < 30; ++i) {
        QCOMPARE(s.month[i].status, MonthDayStatus::upcoming);
        QVERIFY(!s.month[i].isToday);
    }
    QCOMPARE(s.streak, 5);
    // One break or more, below the goal, with a streak of 5, gives the streak message.
    QCOMPARE(::nubo::mascotMessage(s, std::nullopt), QStringLiteral("5 days in a row. Keep going!"));
    QCOMPARE(StatsScreen::of(s, std::nullopt, StatsScreen::WaterRange::week).monthTitle, QStringLiteral("June streak"));

    // Rewriting today with 4 breaks meets the goal, and the goal message then wins even with a
    // name given.
    rig.setDay(day(2025, 6, 12), 4, 5);
    s = rig.compute();
    QCOMPARE(s.month[11], (MonthDay{12, MonthDayStatus::goalMet, true}));
    QCOMPARE(s.today.breaksTaken, 4);
    QCOMPARE(::nubo::mascotMessage(s, QStringLiteral("Sam")), QStringLiteral("Goal reached. Your back thanks you!"));
}

void TestStats::week_oldestFirst_withLabels()
{
    StatsRig rig;
    rig.now = LocalDateTime::fromParts(2025, 3, 5, 9, 30); // a Wednesday
    // The week is the seven days ending today: 27 and 28 February (2025 is not a leap year), then
    // 1 to 5 March. Days with no record count 0, and the last label reads "Today".
    rig.setDay(day(2025, 2, 27), 2);
    rig.setDay(day(2025, 3, 5), 1);
    const StatsLoaded s = rig.compute();
    QCOMPARE(s.week.size(), std::size_t(7));
    QCOMPARE(s.week.front(), (WeekDay{day(2025, 2, 27), 2}));
    QCOMPARE(s.week.back(), (WeekDay{day(2025, 3, 5), 1}));
    const auto screen = StatsScreen::of(s, std::nullopt, StatsScreen::WaterRange::week);
    QCOMPARE(screen.week.labels, (QStringList{"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Today"}));
    QCOMPARE(screen.week.values, (QList<int>{2, 0, 0, 0, 0, 0, 1}));
    // The note shows the rig's default goal of 4.
    QCOMPARE(screen.goalNote, QStringLiteral("Filled days hit the daily break goal (4)."));
}

void TestStats::mascotMessage_data()
{
    QTest::addColumn<int>("breaks");
    QTest::addColumn<int>("streak");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // With no breaks, the first-stretch prompt appears whatever the streak, and the name is added
    // only when one is given.
    QTest::newRow("no breaks, named") << 0 << 0 << "Sam"
                                      << "Ready for your first stretch, Sam?";
    QTest::newRow("no breaks, no name") << 0 << 6 << ""
                                        << "Ready for your first stretch?";
    QTest::newRow("one break, streak 5") << 1 << 5 << "Sam"
                                         << "5 days in a row. Keep going!";
    QTest::newRow("one break, streak 3") << 1 << 3 << ""
                                         << "3 days in a row. Keep going!";
    // Below the goal, a streak of 3 or 5 gives the streak message while 2 or 1 gives the thanks
    // message. Meeting the goal overrides both.
    QTest::newRow("one break, streak 2") << 1 << 2 << "Sam"
                                         << "Your back thanks you!";
    QTest::newRow("three of four") << 3 << 1 << ""
                                   << "Your back thanks you!";
    QTest::newRow("goal met") << 4 << 9 << "Sam"
                              << "Goal reached. Your back thanks you!";
}

void TestStats::mascotMessage()
{
    QFETCH(int, breaks);
    QFETCH(int, streak);
    QFETCH(QString, name);
    QFETCH(QString, message);
    StatsLoaded s;
    s.dailyGoal = 4;
    s.today = DailyStats{}.withBreaksTaken(breaks);
    s.streak = streak;
    // An empty name column stands for no name at all.
    QCOMPARE(::nubo::mascotMessage(s, name.isEmpty() ? std::nullopt : std::optional(name)), message);
}

void TestStats::streakLabel_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("label");
    QTest::newRow("0") << 0 << "0 days";
    // Only 1 takes the singular "day".
    QTest::newRow("1") << 1 << "1 day";
    QTest::newRow("2") << 2 << "2 days";
}

void TestStats::streakLabel()
{
    QFETCH(int, days);
    QFETCH(QString, label);
    QCOMPARE(::nubo::streakLabel(days), label);
}

void TestStats::waterSection_offWithoutDrinks_backWithOneDrink()
{
    StatsRig rig(4, false);
    // With reminders off and nothing drunk, there is no water section.
    QVERIFY(!rig.compute().water);

    rig.drink(LocalDateTime::fromParts(2025, 6, 10, 11, 0), 250);
    const auto water = rig.compute().water;
    QVERIFY(water);
    // The week ends on 12 June, so index 4 is 10 June. That day is not today, so today's total,
    // today's answered count and the last entry stay empty.
    QCOMPARE(water->week[4], (WaterDay{day(2025, 6, 10), 250}));
    QCOMPARE(water->todayMl, 0);
    QCOMPARE(water->answered, 0);
    QVERIFY(!water->lastEntry);

    // A drink older than the week does not bring it back; reminders on do.
    StatsRig old(4, false);
    // 5 June falls before the week of 6 to 12 June.
    old.drink(LocalDateTime::fromParts(2025, 6, 5, 11, 0), 250);
    QVERIFY(!old.compute().water);
    StatsRig on(4, true);
    QVERIFY(on.compute().water);
}

void TestStats::yearChart_averagesCountedDays_halvesAwayFromZero()
{
    StatsRig rig(4, true);
    rig.now = LocalDateTime::fromParts(2025, 3, 10, 18, 0);
    // February: 2,800 ml on one day over its 28 days gives 100.
    rig.drink(LocalDateTime::fromParts(2025, 2, 14, 9, 0), 2800);
    // March 1 to 10: 12,345 ml, 1,234.5 a day, rounds up to 1,235.
    for (unsigned d = 1; d <= 9; ++d)
        rig.drink(LocalDateTime::fromParts(2025, 3, d, 9, 0), 1000);
    rig.drink(LocalDateTime::fromParts(2025, 3, 10, 9, 0), 3000);
    rig.drink(LocalDateTime::fromParts(2025, 3, 10, 12, 0), 345);
    // Later this year cannot have drinks yet, but stored ones do not count.
    rig.drink(LocalDateTime::fromParts(2025, 4, 2, 9, 0), 5000);

    const auto water = rig.compute().water;
    QVERIFY(water);
    QCOMPARE(water->months.size(), std::size_t(12));
    // January has no drinks and averages 0. April onwards is after now, so the April entry does
    // not count.
    QCOMPARE(water->months[0], (WaterMonth{1, 0}));
    QCOMPARE(water->months[1], (WaterMonth{2, 100}));
    QCOMPARE(water->months[2], (WaterMonth{3, 1235}));
    for (int m = 4; m <= 12; ++m)
        QCOMPARE(water->months[std::size_t(m - 1)], (WaterMonth{m, 0}));
    QCOMPARE(water->todayMl, 3345);
    // Today's total is 3,000 + 345 = 3,345 ml over two answered drinks.
    QCOMPARE(water->answered, 2);

    const auto chart = StatsScreen::of(rig.compute(), std::nullopt, StatsScreen::WaterRange::year).waterChart;
    QCOMPARE(chart.title, QStringLiteral("Water this year"));
    QCOMPARE(chart.labels.first(), QStringLiteral("Jan"));
    QCOMPARE(chart.labels.last(), QStringLiteral("Dec"));
    // Value labels are in litres with one decimal: 100 ml shows as "0.1" and 1,235 ml as "1.2".
    // The goal of 2,000 comes from the rig's default settings.
    QCOMPARE(chart.valueLabels.mid(0, 4), (QStringList{"0", "0.1", "1.2", "0"}));
    QCOMPARE(chart.goal, 2000);
}

void TestStats::barHeights_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("goal");
    QTest::addColumn<QList<double>>("heights");
    // Heights scale so that the larger of the top value and the goal is 150, with a floor of 3.
    // For example, {2, 4, 8} with goal 4 scales by 8, so 2 gives 37.5; {3, 6} with goal 12 gives
    // 3/12 × 150 = 37.5; 1 of 2,000 would be 0.075 and becomes 3.
    QTest::newRow("all zero, goal 6") << QList<int>{0, 0, 0, 0, 0, 0, 0} << 6 << QList<double>{3, 3, 3, 3, 3, 3, 3};
    QTest::newRow("largest above goal") << QList<int>{2, 4, 8} << 4 << QList<double>{37.5, 75, 150};
    QTest::newRow("goal above largest") << QList<int>{3, 6} << 12 << QList<double>{37.5, 75};
    QTest::newRow("tiny value") << QList<int>{1, 2000} << 2000 << QList<double>{3, 150};
    // All zeros with no goal still give floor-height bars, with no division by zero.
    QTest::newRow("all zero, no goal") << QList<int>{0, 0} << 0 << QList<double>{3, 3};
}

void TestStats::barHeights()
{
    QFETCH(QList<int>, values);
    QFETCH(int, goal);
    QFETCH(QList<double>, heights);
    const auto got = BarChart::barHeights(values, goal);
    QCOMPARE(QList<double>(got.begin(), got.end()), heights);
}

void TestStats::barWidth_isSeventyPercentOfSlot_atMost36()
{
    // Each of 7 slots in 300 is about 42.9 wide, and 70% of that is 30. In 700 a slot is 100, and
    // 70 is capped at 36.
    QCOMPARE(BarChart::barWidth(300, 7), 30.0);
    QCOMPARE(BarChart::barWidth(700, 7), 36.0);

    BarChart chart;
    // 420 wide with three values gives three slots of 140, so the middle bar is centred at 210.
    // The value 6 equals the goal and reaches the full 150.
    chart.setWidth(420);
    chart.setValues({0, 3, 6});
    chart.setGoal(6);
    const auto bars = chart.barRects();
    QCOMPARE(bars.size(), std::size_t(3));
    // Centred in their slots, standing on one baseline.
    QCOMPARE(bars[1].center().x(), 210.0);
    QCOMPARE(bars[0].bottom(), bars[2].bottom());
    QCOMPARE(bars[2].height(), 150.0);
    // The chart must be taller than its tallest bar.
    QVERIFY(chart.implicitHeight() > 150);
}

void TestStats::screen_waterTexts()
{
    StatsRig rig(4, true);
    StatsScreen screen = StatsScreen::of(rig.compute(), std::nullopt, StatsScreen::WaterRange::week);
    QVERIFY(screen.waterVisible);
    QCOMPARE(screen.waterLast, QStringLiteral("Nothing logged yet today"));
    QVERIFY(!screen.undoVisible);
    QCOMPARE(screen.waterPercent, QStringLiteral("0%"));

    // Yesterday's 2,000 ml meets the goal, and today's 1,000 + 250 = 1,250 ml gives 0.625, shown
    // rounded to "63%". The skip is today's one skip, and the streak counts yesterday.
    rig.drink(LocalDateTime::fromParts(2025, 6, 11, 20, 0), 2000);
    rig.drink(LocalDateTime::fromParts(2025, 6, 12, 8, 5), 1000);
    rig.drink(LocalDateTime::fromParts(2025, 6, 12, 9, 7), 250);
    QVERIFY(rig.water->recordSkip().ok());
    screen = StatsScreen::of(rig.compute(), std::nullopt, StatsScreen::WaterRange::week);
    QCOMPARE(screen.waterPercent, QStringLiteral("63%"));
    QCOMPARE(screen.waterProgress, 0.625);
    QCOMPARE(screen.waterAmount, QStringLiteral("1,250 of 2,000 ml"));
    QCOMPARE(screen.waterStreak, QStringLiteral("Hydration streak: 1 day"));
    QCOMPARE(screen.waterCounts, QStringLiteral("2 answered · 1 skipped"));
    QCOMPARE(screen.waterLast, QStringLiteral("Last: 250 ml at 09:07"));
    QVERIFY(screen.undoVisible);
    QCOMPARE(screen.waterChart.title, QStringLiteral("Water this week"));
    // The last two week labels are yesterday's 2,000 ml and today's 1,250 ml, in litres.
    QCOMPARE(screen.waterChart.valueLabels.mid(5), (QStringList{"2", "1.2"}));

    // Past the goal the ring is full.
    rig.drink(LocalDateTime::fromParts(2025, 6, 12, 10, 0), 2000);
    screen = StatsScreen::of(rig.compute(), std::nullopt, StatsScreen::WaterRange::week);
    QCOMPARE(screen.waterProgress, 1.0);
    QCOMPARE(screen.waterPercent, QStringLiteral("100%"));
}

void TestStats::refresh_onWaterAtOnce_onTicksAtMostEvery30s()
{
    StatsRig rig(4, true);
    auto controller = rig.controller();
    // Counts each state the controller publishes.
    QSignalSpy published(controller.get(), &StateHolderBase::stateChanged);

    // Logging water shows at once.
    QVERIFY(rig.water->add(300).ok());
    rig.deliver();
    QCOMPARE(controller->state().water->todayMl, 300);
    QCOMPARE(published.count(), 1);

    // Data that changes without a notice shows on the next timer state after
    // 30 seconds, or at once when the timer changes phase.
    rig.engine->start();
    rig.deliver();
    // Adds a focus minute straight to the stats repository, which sends no notice, so only a timed
    // or phase refresh can show it.
    const auto minute = [&] { QVERIFY(rig.stats->addFocusMinutes(rig.now).ok()); };
    minute();
    rig.now = rig.now + 10s;
    rig.engine->tick();
    rig.deliver();
    QCOMPARE(controller->state().today.focusMinutes, 0);
    rig.now = rig.now + 19s;
    rig.engine->tick();
    rig.deliver();
    QCOMPARE(controller->state().today.focusMinutes, 0);
    rig.now = rig.now + 1s; // 30 s since the start refreshed it
    rig.engine->tick();
    rig.deliver();
    QCOMPARE(controller->state().today.focusMinutes, 1);

    minute();
    rig.now = rig.now + 1s;
    // A phase change refreshes at once, only 1 second after the last refresh.
    rig.engine->pause();
    rig.deliver();
    QCOMPARE(controller->state().today.focusMinutes, 2);
}

void TestStats::refresh_onSettings_andUndo()
{
    StatsRig rig(4, true);
    rig.setDay(day(2025, 6, 12), 3);
    auto controller = rig.controller();
    // Today has 3 breaks against the goal of 4, so it starts as missed. Lowering the goal to 3
    // through the settings must refresh it to goal met.
    QCOMPARE(controller->state().month[11].status, MonthDayStatus::missed);

    Settings s = rig.settings.load();
    s.dailyBreakGoal = 3;
    QVERIFY(rig.settings.save(s).ok());
    rig.deliver();
    QCOMPARE(controller->state().dailyGoal, 3);
    QCOMPARE(controller->state().month[11].status, MonthDayStatus::goalMet);

    rig.drink(LocalDateTime::fromParts(2025, 6, 12, 8, 0), 200);
    rig.drink(LocalDateTime::fromParts(2025, 6, 12, 9, 0), 300);
    rig.deliver();
    QCOMPARE(controller->state().water->lastEntry->ml, 300);
    // Undo removes only the latest drink (300 ml), leaving the 200 ml one as both the total and
    // the last entry.
    controller->undoLastWater();
    rig.deliver();
    QCOMPARE(controller->state().water->todayMl, 200);
    QCOMPARE(controller->state().water->lastEntry->ml, 200);
    QCOMPARE(rig.water->entriesFor(rig.now)->size(), std::size_t(1));
}

void TestStats::close_stopsListening()
{
    StatsRig rig(4, true);
    auto controller = rig.controller();
    // Closing detaches from the water, timer and settings sources, so a later drink leaves the
    // state as it was.
    controller->close();
    QCOMPARE(rig.water->changes().listenerCount(), std::size_t(0));
    QCOMPARE(rig.engine->states().listenerCount(), std::size_t(0));
    QCOMPARE(rig.settings.changes().listenerCount(), std::size_t(0));
    QVERIFY(rig.water->add(300).ok());
    rig.deliver();
    QCOMPARE(controller->state().water->todayMl, 0);
}

void TestStats::page_showsTheSnapshot_keepsTheRange()
{
    // Any warning mentioning qml fails this test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*qml.*")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.json"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The user name contains markup, and it must reach the mascot text exactly as written.
    f.write(R"({"onboarding_done": true, "water_enabled": true, "user_name": "<b>Sam</b>"})");
    f.close();
    LocatorConfig config;
    config.preferencesPath = path;
    config.dataDirectory = dir.path();
    Application app(std::move(config));
    QVERIFY(app.start().ok());
    app.window()->resize(840, 640);
    app.locator().get<AppRouter>().go(QStringLiteral("/stats"));
    auto *page = app.window()->property("page").value<QQuickItem *>();
    QVERIFY(page);
    auto *vm = qobject_cast<StatsViewModel *>(page->property("model").value<QObject *>());
    QVERIFY(vm);

    // The Application uses the real clock, so the expected grid size comes from the length of the
    // current month. The grid holds one item more than that number of days.
    const auto ymd = LocalDateTime::now().date();
    const auto days = unsigned(std::chrono::year_month_day_last(ymd.year(), ymd.month() / std::chrono::last).day());
    QCOMPARE(page->findChild<QQuickItem *>(QStringLiteral("monthGrid"))->childItems().size(), qsizetype(days) + 1);
    QQuickItem *firstDay = itemNamed(page, QStringLiteral("day1"));
    QVERIFY(firstDay);
    // The day cells settle at 34 wide once the layout has run at this window size.
    QTRY_COMPARE(firstDay->width(), 34.0);
    QCOMPARE(page->findChild<QQuickItem *>(QStringLiteral("mascotMessage"))->property("text").toString(),
             QStringLiteral("Ready for your first stretch, <b>Sam</b>?"));
    QVERIFY(page->findChild<QQuickItem *>(QStringLiteral("waterRow"))->isVisible());

    // Switches the water chart to the year range, which must survive the refresh caused by the
    // drink below.
    vm->setWaterYear(true);
    QCOMPARE(page->findChild<QQuickItem *>(QStringLiteral("waterChart"))->property("title").toString(),
             QStringLiteral("Water this year"));
    QVERIFY(app.locator().get<WaterRepository>().add(250).ok());
    QCoreApplication::processEvents();
    QVERIFY(vm->waterYear());
    QCOMPARE(vm->screen().waterChart.title, QStringLiteral("Water this year"));
    QVERIFY(vm->screen().undoVisible);
    QVERIFY(page->findChild<QQuickItem *>(QStringLiteral("undoButton"))->isVisible());

    // The data directory is new, so the 250 ml is today's only drink, and undoing it brings back
    // the empty-day text.
    QMetaObject::invokeMethod(page->findChild<QQuickItem *>(QStringLiteral("undoButton")), "clicked");
    QCoreApplication::processEvents();
    QCOMPARE(vm->screen().waterLast, QStringLiteral("Nothing logged yet today"));

    // Going back from the stats page returns to "/".
    vm->back();
    QCOMPARE(app.currentPath(), QStringLiteral("/"));
}

QTEST_MAIN(TestStats)
#include "tst_stats.moc"
