// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The timer popover through its view model, the summary under the timer, the
// character's moments, the ring and the site links.
#include "app/setupservicelocator.h"
#include "core/route/approuter.h"
#include "core/servicelocator.h"
#include "data/repositories/settingsrepository.h"
#include "data/repositories/waterrepository.h"
#include "data/repositories/workinghoursrepository.h"
#include "imagediff/imagediff.h"
#include "presentation/common/ringpainter.h"
#include "presentation/features/timer/delightlooks.h"
#include "presentation/features/timer/timerscreen.h"
#include "presentation/features/timer/timersummarycontroller.h"
#include "presentation/features/timer/timerviewmodel.h"
#include "presentation/shell/externallinks.h"
#include "services/timerengine.h"
#include "support/appworld.h"

#include <QLocale>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace nubo;
using nubo::test::World;
using namespace std::chrono_literals;

// Tests the timer popover in layers. TimerScreen::of is a pure mapping from an engine TimerState,
// a TimerSummary, an optional user name and an optional clock to everything the page shows.
// TimerViewModel listens to the engine and router through the World's locator and republishes that
// screen. The helpers around it are also tested: TimerSummaryController, DelightLooks with its
// DelightPicker, RingPainter and ExternalLinks. The metatype declarations let TimerState and
// LocalDateTime travel through QTest data columns. Updates reach listeners later rather than at
// once, so checks after a change wait with QTRY.
Q_DECLARE_METATYPE(nubo::TimerState)
Q_DECLARE_METATYPE(nubo::LocalDateTime)

namespace {

// Builds the summary the screen tests share. Its 50 work minutes make an idle clock read 50:00,
// and water millilitres are zeroed unless water is enabled.
TimerSummary summary(bool water = false, int waterMl = 0)
{
    TimerSummary s;
    s.workMinutes = 50;
    s.waterEnabled = water;
    s.waterMl = water ? waterMl : 0;
    return s;
}

} // namespace

class TestTimerPage : public QObject {
    Q_OBJECT
private slots:
    // The screen's situations, as the view model shows them.
    void screen_data()
    {
        QTest::addColumn<TimerState>("state");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("clock"); // empty: no clock line
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("ring");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<bool>("primaryEnabled");
        QTest::addColumn<bool>("takeBreak");
        QTest::addColumn<bool>("stepAway");
        QTest::newRow("idle, named") << TimerState(TimerIdle{}) << "Sam"
                                     << "50:00"
                                     << "Ready when you are, Sam" << 0.0 << "Start" << true << false << false;
        QTest::newRow("idle, no name") << TimerState(TimerIdle{}) << ""
                                       << "50:00"
                                       << "not started" << 0.0 << "Start" << true << false << false;
        // 1500 s left of the 50-minute interval gives 25:00 and a half-full ring.
        QTest::newRow("working, named") << TimerState(TimerWorking{1500s}) << "Sam"
                                        << "25:00"
                                        << "until your next break" << 0.5 << "Pause" << true << true << true;
        // A warning with 0 s left is a break held at its due moment. The clock line gives way to a
        // note, the ring is full and the primary button is disabled.
        QTest::newRow("held break") << TimerState(TimerWarning{0s}) << ""
                                    << ""
                                    << "break on hold" << 1.0 << "Pause" << false << true << true;
        QTest::newRow("paused") << TimerState(TimerPaused{1500s}) << ""
                                << "25:00"
                                << "paused" << 0.5 << "Resume" << true << true << true;
        QTest::newRow("idle paused") << TimerState(TimerIdlePaused{1500s, 400s}) << ""
                                     << "25:00"
                                     << "paused, no activity" << 0.5 << "Pause" << false << false << true;
        QTest::newRow("welcome back") << TimerState(TimerWelcomeBack{900s}) << ""
                                      << ""
                                      << "welcome back" << 0.0 << "Pause" << false << false << true;
        // 90 s into a 300 s break, the clock shows the 210 s remaining, 03:30, and the ring 90 /
        // 300 = 0.3.
        QTest::newRow("on break 90 of 300 s") << TimerState(TimerOnBreak{90s, 300s, BreakType::scheduled}) << ""
                                              << "03:30"
                                              << "stretch break" << 0.3 << "Pause" << false << false << true;
        QTest::newRow("snoozed, 150 s left") << TimerState(TimerSnoozed{150s}) << ""
                                             << "02:30"
                                             << "until your snoozed break" << 0.5 << "Pause" << false << true << true;
        // Catch-up at 15 of 30 s fills half the ring and shows no clock.
        QTest::newRow("catch-up") << TimerState(TimerCatchUp{15s, 30s}) << ""
                                  << ""
                                  << "break waiting" << 0.5 << "Pause" << false << false << true;
    }
    void screen()
    {
        QFETCH(TimerState, state);
        QFETCH(QString, name);
        QFETCH(QString, clock);
        QFETCH(QString, caption);
        QFETCH(double, ring);
        QFETCH(QString, primary);
        QFETCH(bool, primaryEnabled);
        QFETCH(bool, takeBreak);
        QFETCH(bool, stepAway);
        // An empty name column means no name at all, so the idle caption falls back to not
        // started.
        const auto s = TimerScreen::of(state, summary(), name.isEmpty() ? std::nullopt : std::optional(name));
        QCOMPARE(s.hasClock, !clock.isEmpty());
        QCOMPARE(s.clock, clock);
        QCOMPARE(s.caption, caption);
        // The ring is a computed fraction, so it is compared within 0.001 and printed on failure.
        QVERIFY2(std::abs(s.ring - ring) < 0.001, qPrintable(QString::number(s.ring)));
        QCOMPARE(s.primaryText, primary);
        QCOMPARE(s.primaryEnabled, primaryEnabled);
        QCOMPARE(s.takeBreakEnabled, takeBreak);
        QCOMPARE(s.stepAwayEnabled, stepAway);
        // None of these states is a step away, so the away view stays off in every row.
        QVERIFY(!s.away);
    }

    // Only a held break puts a line where the clock stands; the page keeps the
    // line's place in every state either way.
    void screen_clockNote_onlyForAHeldBreak()
    {
        // Only a warning with nothing left shows Break due. A warning with 30 s left has an empty
        // note, like the other states.
        QCOMPARE(TimerScreen::of(TimerWarning{0s}, summary(), std::nullopt).clockNote, QStringLiteral("Break due"));
        for (const TimerState &state :
             {TimerState(TimerWarning{30s}), TimerState(TimerWorking{60s}), TimerState(TimerCatchUp{15s, 30s}),
              TimerState(TimerWelcomeBack{900s}), TimerState(TimerBreakComplete{300s}), TimerState(TimerIdle{})})
            QCOMPARE(TimerScreen::of(state, summary(), std::nullopt).clockNote, QString());
    }

    void screen_steppedAway_wavesThreeSecondsThenLunchbox()
    {
        // The pair is remaining and total. 1798 of 1800 s is two seconds in, so it still waves; at
        // 1797, three seconds in, the lunchbox takes over.
        const auto first = TimerScreen::of(TimerSteppedAway{1798s, 1800s}, summary(), std::nullopt);
        QVERIFY(first.away);
        QCOMPARE(first.sprite, QStringLiteral("wave"));
        QCOMPARE(first.awayClock, QStringLiteral("29:58"));
        const auto later = TimerScreen::of(TimerSteppedAway{1797s, 1800s}, summary(), std::nullopt);
        QCOMPARE(later.sprite, QStringLiteral("lunchbox"));
        // The away clock does not pad minutes: 65 s shows as 1:05, while 1798 s shows as 29:58.
        QCOMPARE(TimerScreen::of(TimerSteppedAway{65s, 1800s}, summary(), std::nullopt).awayClock,
                 QStringLiteral("1:05"));
    }

    void screen_stripAndMode()
    {
        TimerSummary s = summary();
        s.breaksTaken = 4;
        s.focusMinutes = 125;
        s.streak = 3;
        s.breakMode = BreakMode::hard;
        auto screen = TimerScreen::of(TimerIdle{}, s, std::nullopt);
        QCOMPARE(screen.breaksText, QStringLiteral("4"));
        // 125 focus minutes are formatted as hours plus two-digit minutes, 2h 05m.
        QCOMPARE(screen.focusText, QStringLiteral("2h 05m"));
        QCOMPARE(screen.streakText, QStringLiteral("3"));
        QCOMPARE(screen.modeText, QStringLiteral("Hard mode"));
        QVERIFY(!screen.waterVisible);

        screen = TimerScreen::of(TimerIdle{}, summary(true, 1250), std::nullopt);
        QVERIFY(screen.waterVisible);
        // Water is shown in litres with one decimal, so 1250 ml reads 1.2 L.
        QCOMPARE(screen.waterText, QStringLiteral("1.2 L"));
    }

    // The popover against the real engine, summary and router.
    void viewModel_startStepAwayAndComeBackEarly()
    {
        // The World is seeded with settings JSON: onboarding done, plus a user name for the idle
        // caption.
        World w(R"({"onboarding_done": true, "user_name": "Sam"})");
        TimerViewModel vm(w.locator);
        QCOMPARE(vm.screen().caption, QStringLiteral("Ready when you are, Sam"));
        QCOMPARE(vm.screen().clock, QStringLiteral("50:00"));

        // openStepAway does nothing while idle, so the router stays on the root path.
        vm.openStepAway(); // disabled while idle
        QCOMPARE(w.router().path(), QStringLiteral("/"));

        QSignalSpy changed(&vm, &TimerViewModel::changed);
        // primary starts the engine. The screen changes through the engine's listeners, hence the
        // wait.
        vm.primary();
        QTRY_VERIFY(vm.screen().working);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(vm.screen().primaryText, QStringLiteral("Pause"));
        QCOMPARE(vm.screen().caption, QStringLiteral("until your next break"));
        QCOMPARE(vm.screen().sprite, QStringLiteral("typing"));

        // Stepping away from work shows the away clock at the full 30 minutes, with the wave.
        w.engine().stepAway(30min);
        QTRY_VERIFY(vm.screen().away);
        QCOMPARE(vm.screen().awayClock, QStringLiteral("30:00"));
        QCOMPARE(vm.screen().sprite, QStringLiteral("wave"));
        // Three ticks use up the wave's three seconds and take one second each off the away clock.
        for (int i = 0; i < 3; ++i)
            w.engine().tick();
        QTRY_COMPARE(vm.screen().sprite, QStringLiteral("lunchbox"));
        QCOMPARE(vm.screen().awayClock, QStringLiteral("29:57"));

        vm.endStepAway();
        QTRY_VERIFY(!vm.screen().away);
        QVERIFY(vm.screen().working);
        QCOMPARE(vm.screen().clock, QStringLiteral("50:00")); // a new work interval

        // Now that the engine is working, openStepAway navigates, and the stats and settings links
        // each move the router to their page.
        vm.openStepAway();
        QCOMPARE(w.router().path(), QStringLiteral("/step-away"));
        vm.openStats();
        QCOMPARE(w.router().path(), QStringLiteral("/stats"));
        vm.openSettings();
        QCOMPARE(w.router().path(), QStringLiteral("/settings"));
    }

    // Outside the working hours the popover says when counting starts again.
    void screen_resting_saysWhenItStartsAgain()
    {
        const LocalDateTime now = LocalDateTime::fromParts(2025, 3, 7, 12, 40); // a Friday
        // The note depends on now. An end later on the same day shows only the time, 13:30.
        const auto lunch =
            TimerScreen::of(TimerResting{LocalDateTime::fromParts(2025, 3, 7, 13, 30)}, summary(), std::nullopt, now);
        QCOMPARE(lunch.clockNote, QStringLiteral("Off until 13:30"));
        QVERIFY(!lunch.hasClock);
        QCOMPARE(lunch.caption, QStringLiteral("outside working hours"));
        QCOMPARE(lunch.primaryText, QStringLiteral("Start"));
        QVERIFY(lunch.primaryEnabled);
        QVERIFY(!lunch.takeBreakEnabled);
        QVERIFY(!lunch.stepAwayEnabled);
        QCOMPARE(lunch.sprite, QStringLiteral("sleeping"));
        // An end on a later day, Monday 09:00, adds the locale's short day name, so the expected
        // text asks QLocale for day 1.
        QCOMPARE(
            TimerScreen::of(TimerResting{LocalDateTime::fromParts(2025, 3, 10, 9, 0)}, summary(), std::nullopt, now)
                .clockNote,
            QStringLiteral("Off until %1 09:00").arg(QLocale().dayName(1, QLocale::ShortFormat)));
    }

    // Stored working hours reach the engine; Start asks before counting anyway.
    void viewModel_startOutsideTheHoursAsksFirst()
    {
        World w;
        WorkingHours none; // on, with no hours on any day
        none.enabled = true;
        // The hours reach the engine only after the save is noticed, so the wait comes before the
        // view model is built.
        QVERIFY(w.locator.get<WorkingHoursRepository>().save(none));
        QTRY_VERIFY(w.engine().workingHours().enabled);
        TimerViewModel vm(w.locator);
        // With no hours on any day, the first press rests the engine instead of counting, and the
        // note has no time to name.
        vm.primary();
        QTRY_COMPARE(vm.screen().clockNote, QStringLiteral("Off outside working hours"));
        QVERIFY(!vm.screen().askingStartAnyway);
        QCOMPARE(vm.screen().primaryText, QStringLiteral("Start"));

        // A second press while resting asks for confirmation instead of starting, and cancelling
        // leaves the engine resting.
        vm.primary();
        QVERIFY(vm.screen().askingStartAnyway);
        QVERIFY(holds<TimerResting>(w.engine().state()));
        vm.cancelStartAnyway();
        QVERIFY(!vm.screen().askingStartAnyway);
        QVERIFY(holds<TimerResting>(w.engine().state()));

        vm.primary();
        // The question is reopened with primary before startAnyway answers it. The engine then
        // counts a full fresh interval.
        vm.startAnyway();
        QVERIFY(!vm.screen().askingStartAnyway);
        QTRY_VERIFY(vm.screen().working);
        QCOMPARE(vm.screen().clock, QStringLiteral("50:00"));
    }

    void viewModel_quitAndShare()
    {
        World w;
        TimerViewModel vm(w.locator);
        int quits = 0;
        // quit only calls the action set here, which is counted to show it runs exactly once.
        vm.setQuitAction([&] { ++quits; });
        vm.quit();
        QCOMPARE(quits, 1);

        QSignalSpy note(&vm, &TimerViewModel::changed);
        // share copies the link and shows a note that clears itself after shareNoteMs. changed
        // fires once for each, two in all.
        vm.share(QRectF(300, 0, 32, 32));
        QCOMPARE(vm.screen().shareNote, QStringLiteral("Link copied"));
        QTRY_COMPARE_WITH_TIMEOUT(vm.screen().shareNote, QString(), TimerViewModel::shareNoteMs + 1000);
        QCOMPARE(note.count(), 2);
    }

    void viewModel_closesItsControllersWithTheScreen()
    {
        World w;
        // before counts the engine listeners present without any timer view model.
        const std::size_t before = w.engine().states().listenerCount();
        auto vm = std::make_unique<TimerViewModel>(w.locator);
        QVERIFY(w.engine().states().listenerCount() > before);
        vm.reset();
        // Its controllers are closed: nothing listens to the engine for it any more.
        QCOMPARE(w.engine().states().listenerCount(), before);
        w.engine().start();
        QTest::qWait(20); // a state published now reaches no closed screen
    }

    // The summary: re-read on engine states and water changes, published only on change.
    void summary_followsWaterAndEngine_publishesOnlyChanges()
    {
        World w(R"({"onboarding_done": true, "water_enabled": true})");
        // The locator's create gives the test its own controller. Water is on, but nothing has
        // been drunk yet.
        auto controller = w.locator.create<TimerSummaryController>();
        QVERIFY(controller->state().waterEnabled);
        QCOMPARE(controller->state().waterMl, 0);
        QCOMPARE(controller->state().workMinutes, 50);

        QSignalSpy published(controller.get(), &StateHolderBase::stateChanged);
        w.engine().start();
        // Five ticks of work change no figure the summary holds, so nothing is published.
        for (int i = 0; i < 5; ++i)
            w.engine().tick();
        QTest::qWait(20);
        QCOMPARE(published.count(), 0); // figures unchanged

        // The added water is noticed through the repository and gives exactly one publication.
        QVERIFY(w.locator.get<WaterRepository>().add(1250).ok());
        QTRY_COMPARE(controller->state().waterMl, 1250);
        QCOMPARE(published.count(), 1);

        // Turning water off in settings takes effect only when the next engine state makes the
        // controller re-read.
        Settings s = w.settings().load();
        s.waterEnabled = false;
        QVERIFY(w.settings().save(s).ok());
        w.engine().tick(); // the next engine state re-reads
        QTRY_VERIFY(!controller->state().waterEnabled);
        QCOMPARE(controller->state().waterMl, 0);

        // After close the controller stops listening. Another 100 ml publishes nothing, and the
        // count stays at the two changes above.
        controller->close();
        QVERIFY(w.locator.get<WaterRepository>().add(100).ok());
        QTest::qWait(20);
        QCOMPARE(published.count(), 2);
    }

    // Paused or stopped, no engine state comes at midnight: the figures turn to the new day anyway.
    void summary_turnsToTheNewDayAtMidnight()
    {
        // The World reads time from this lambda, so assigning to now moves the clock. 300 ms
        // before midnight, the controller's next date look is due just after it.
        LocalDateTime now = LocalDateTime::fromParts(2025, 3, 5, 23, 59, 59) + std::chrono::milliseconds(700);
        World w(R"({"onboarding_done": true, "water_enabled": true})", [&now] { return now; });
        QVERIFY(w.locator.get<WaterRepository>().add(500).ok());
        auto controller = w.locator.create<TimerSummaryController>();
        QCOMPARE(controller->state().waterMl, 500);
        // Midnight is crossed with no engine state at all, so only the scheduled look can find the
        // new day and zero today's water.
        now = LocalDateTime::fromParts(2025, 3, 6, 0, 0, 0) + std::chrono::milliseconds(1);
        QTRY_COMPARE_WITH_TIMEOUT(controller->state().waterMl, 0, 3000);
    }

    void summary_looksAtTheDateAtMidnightAndEveryTenMinutes_data()
    {
        QTest::addColumn<LocalDateTime>("now");
        QTest::addColumn<int>("expectedMs");
        // The wait is the time left to midnight, capped at ten minutes. 30 s before midnight gives
        // 30000 ms, and exactly at midnight gives the full 600000 rather than zero.
        QTest::newRow("just before midnight") << LocalDateTime::fromParts(2025, 3, 5, 23, 59, 30) << 30000;
        QTest::newRow("midday") << LocalDateTime::fromParts(2025, 3, 5, 12, 0, 0) << 600000;
        QTest::newRow("at midnight") << LocalDateTime::fromParts(2025, 3, 6, 0, 0, 0) << 600000;
    }
    void summary_looksAtTheDateAtMidnightAndEveryTenMinutes()
    {
        QFETCH(LocalDateTime, now);
        QFETCH(int, expectedMs);
        QCOMPARE(TimerSummaryController::untilNextDayLook(now).count(), expectedMs);
    }

    void summary_countsTodaysFocusMinutes()
    {
        World w;
        auto controller = w.locator.create<TimerSummaryController>();
        w.engine().start();
        // Sixty one-second ticks of work make one focus minute.
        for (int i = 0; i < 60; ++i)
            w.engine().tick();
        QTRY_COMPARE(controller->state().focusMinutes, 1);
    }

    // The character's moments.
    void delight_onlyWhileWorking_endsAtOnceOnLeaving()
    {
        LocalDateTime now = LocalDateTime::fromParts(2025, 3, 5, 9, 0);
        QList<double> draws;
        // draws gives the picker its random values in order, and now is its clock. Each look is
        // handed its values up front.
        DelightPicker picker([&] { return draws.takeFirst(); }, [&] { return now; });
        DelightLooks looks(picker);
        QCOMPARE(looks.lookIntervalMs(), 10000);
        looks.setStateAnimation(QStringLiteral("paused"));
        // The clock moves on five minutes. The two values stay unused because nothing is drawn
        // while not working.
        now = now + 300s;
        draws = {0.1, 0.99};
        looks.look();
        QVERIFY(!looks.moment()); // not working: nothing drawn
        QCOMPARE(draws.size(), 2);

        looks.setWorking(true);
        looks.setStateAnimation(QStringLiteral("typing"));
        QSignalSpy animation(&looks, &DelightLooks::animationNameChanged);
        // Working, one look takes 0.1 and 0.99, which yield seatedBlink, announced by a single
        // animationNameChanged.
        looks.look();
        QCOMPARE(looks.animationName(), QStringLiteral("seatedBlink"));
        QCOMPARE(animation.count(), 1);

        draws = {0.1, 0.0};
        looks.look(); // a moment runs: no new roll
        QCOMPARE(draws.size(), 2);

        // Leaving work ends the moment at once, and the state's own animation shows.
        looks.setWorking(false);
        looks.setStateAnimation(QStringLiteral("yawn"));
        QCOMPARE(looks.animationName(), QStringLiteral("yawn"));
        QVERIFY(!looks.moment());
    }

    void delight_momentEndsAfterItsDuration()
    {
        LocalDateTime now = LocalDateTime::fromParts(2025, 3, 5, 9, 0);
        QList<double> draws;
        DelightPicker picker([&] { return draws.takeFirst(); }, [&] { return now; });
        DelightLooks looks(picker);
        looks.setWorking(true);
        looks.setStateAnimation(QStringLiteral("typing"));
        now = now + 300s;
        draws = {0.1, 0.45}; // thinking, the shortest moment: 2400 ms
        looks.look();
        QCOMPARE(looks.animationName(), QStringLiteral("thinking"));
        // At 2000 ms the 2400 ms moment still runs. It must give way to typing within the next two
        // seconds.
        QTest::qWait(2000);
        QCOMPARE(looks.animationName(), QStringLiteral("thinking"));
        QTRY_COMPARE_WITH_TIMEOUT(looks.animationName(), QStringLiteral("typing"), 2000);
    }

    // The ring repaints only when something it draws changed.
    void ring_clampsAndRepaintsOnlyOnChange()
    {
        RingPainter ring;
        const int initial = ring.paintCount();
        ring.setProgress(0.5);
        ring.setProgress(0.5);
        // Setting the same progress twice repaints only once.
        QCOMPARE(ring.paintCount(), initial + 1);
        ring.setProgress(1.7);
        QCOMPARE(ring.progress(), 1.0);
        // 1.7 clamps to 1.0, so 3.0 clamps to the same value and causes no repaint.
        ring.setProgress(3.0);
        QCOMPARE(ring.paintCount(), initial + 2);
        // -1 clamps to 0.0, a real change and one more repaint. Setting the current colour again
        // then repaints nothing.
        ring.setProgress(-1);
        QCOMPARE(ring.progress(), 0.0);
        ring.setColor(ring.color());
        QCOMPARE(ring.paintCount(), initial + 3);
        ring.setColor(Qt::red);
        QCOMPARE(ring.paintCount(), initial + 4);
        // With no track colour set, the track has alpha 64.
        QCOMPARE(ring.trackColor().alpha(), 64);
    }

    // The ring paints as a track with the arc laid over it, for opaque and
    // translucent colours alike.
    void ring_drawsTheArcOverTheTrack_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("progress");
        for (const double progress : {0.0, 0.3, 1.0}) {
            QTest::addRow("opaque %g", progress) << QColor(0xEE, 0xA8, 0x24) << progress;
            QTest::addRow("translucent %g", progress) << QColor(40, 80, 200, 140) << progress;
        }
    }
    void ring_drawsTheArcOverTheTrack()
    {
        QFETCH(QColor, color);
        QFETCH(double, progress);
        RingPainter ring;
        ring.setSize(QSizeF(150, 150));
        ring.setColor(color);
        // The track is translucent too, so the blended pixels show whether the arc is laid over
        // the track in that order.
        ring.setTrackColor(QColor(0xF5, 0xE6, 0xC8, 200));
        ring.setProgress(progress);
        QImage got(150, 150, QImage::Format_ARGB32_Premultiplied);
        got.fill(Qt::transparent);
        QPainter p(&got);
        ring.paint(&p);
        p.end();

        QImage want(150, 150, QImage::Format_ARGB32_Premultiplied);
        want.fill(Qt::transparent);
        QPainter q(&want);
        q.setRenderHint(QPainter::Antialiasing);
        // The stroke is centred on the box edge, so insetting by half its width keeps it inside
        // the 150 px image.
        const qreal inset = RingPainter::strokeWidth / 2;
        const QRectF box = QRectF(0, 0, 150, 150).adjusted(inset, inset, -inset, -inset);
        q.setPen(QPen(ring.trackColor(), RingPainter::strokeWidth));
        q.drawEllipse(box);
        // At zero progress only the track is drawn, with no round-capped dot.
        if (progress > 0) {
            q.setPen(QPen(color, RingPainter::strokeWidth, Qt::SolidLine, Qt::RoundCap));
            // Qt angles are in sixteenths of a degree. The arc starts at 12 o'clock, and a
            // negative span runs clockwise: progress 0.3 gives 1728, which is 108 degrees.
            q.drawArc(box, 90 * 16, -int(std::lround(progress * 360 * 16)));
        }
        q.end();
        QVERIFY(imagediff::same(got, want));
    }

    void links_openAndShareTheSite()
    {
        QList<QUrl> opened;
        QStringList copied;
        // The opener and copier are injected so the test records each URL opened and each text
        // copied.
        ExternalLinks links(
            QStringLiteral("https://example.org/nubo"),
            [&](const QUrl &u) {
                opened << u;
                return true;
            },
            [&](const QString &t) { copied << t; });
        QVERIFY(links.openSite());
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/nubo"))});
        // Sharing copies the site URL with or without a rectangle, and returns the note to show.
        QCOMPARE(links.shareSite(QRect(1, 2, 3, 4)), QStringLiteral("Link copied"));
        QCOMPARE(links.shareSite(std::nullopt), QStringLiteral("Link copied"));
        QCOMPARE(copied, QStringList(2, QStringLiteral("https://example.org/nubo")));

        ExternalLinks unset(
            QString(),
            [&](const QUrl &u) {
                opened << u;
                return true;
            },
            [](const QString &) {});
        // With no site URL, openSite returns false without calling the opener, so opened keeps its
        // one entry.
        QVERIFY(!unset.openSite());
        QCOMPARE(opened.size(), 1);
    }
};

QTEST_MAIN(TestTimerPage)
#include "tst_timerpage.moc"
