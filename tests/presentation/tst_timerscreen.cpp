// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the timer screen, the step-away screen and the character's moments show
// for each situation.
#include "core/stepawayinput.h"
#include "presentation/features/step_away/stepawaycontroller.h"
#include "presentation/features/timer/delightpicker.h"
#include "presentation/features/timer/timerstateview.h"

#include <QtTest>

using namespace nubo;
using namespace std::chrono_literals;
namespace view = nubo::TimerStateView;

// Checks, through table-driven Qt tests, what TimerStateView derives from each TimerState: the
// clock text, the caption, the ring fill against a 3000 s work length, whether pause is offered
// and the sprite. It also checks how step-away minutes are parsed and labelled, and how
// DelightPicker times and weights the character's moments. The picker tests give it a list of
// draws and a movable clock through lambdas that capture by reference, so each roll takes values
// from the front of the list and the test decides how much time has passed. The two metatype
// declarations let TimerState and SpriteAnimation sit in QTest data columns.
Q_DECLARE_METATYPE(nubo::TimerState)
Q_DECLARE_METATYPE(nubo::SpriteAnimation)

class TestTimerScreen : public QObject {
    Q_OBJECT
private slots:
    void stateView_data()
    {
        QTest::addColumn<TimerState>("state");
        QTest::addColumn<QString>("clock"); // empty: no clock line
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("ring");
        QTest::addColumn<bool>("canPause");
        QTest::addColumn<SpriteAnimation>("sprite");
        QTest::newRow("idle") << TimerState(TimerIdle{}) << ""
                              << "not started" << 0.0 << false << SpriteAnimation::idle;
        // The ring is the spent share of the 3000 s work length, so 1 − 2250/3000 = 0.25, and the
        // clock shows the 2250 s left as 37:30.
        QTest::newRow("working") << TimerState(TimerWorking{2250s}) << "37:30"
                                 << "until your next break" << 0.25 << true << SpriteAnimation::typing;
        // With 60 s left, the ring is 1 − 60/3000 = 0.98.
        QTest::newRow("warning") << TimerState(TimerWarning{60s}) << "01:00"
                                 << "until your next break" << 0.98 << true << SpriteAnimation::yawn;
        // A warning with zero left is the held break: there is no clock, the ring is full and
        // pause is not offered.
        QTest::newRow("held") << TimerState(TimerWarning{0s}) << ""
                              << "break on hold" << 1.0 << false << SpriteAnimation::yawn;
        QTest::newRow("paused") << TimerState(TimerPaused{1500s}) << "25:00"
                                << "paused" << 0.5 << true << SpriteAnimation::paused;
        // An idle pause shows the 3000 s left as 50:00 but leaves the ring empty.
        QTest::newRow("idle paused") << TimerState(TimerIdlePaused{3000s, 400s}) << "50:00"
                                     << "paused, no activity" << 0.0 << false << SpriteAnimation::sleeping;
        QTest::newRow("snoozed") << TimerState(TimerSnoozed{150s}) << "02:30"
                                 << "until your snoozed break" << 0.5 << false << SpriteAnimation::yawn;
        // The catch-up ring is 15 of 30, which gives 0.5, and no clock is shown.
        QTest::newRow("catch-up") << TimerState(TimerCatchUp{15s, 30s}) << ""
                                  << "break waiting" << 0.5 << false << SpriteAnimation::beckon;
        // The break ring is 90 of 300 s, which gives 0.3, and the clock shows what remains: 300 −
        // 90 = 210 s, shown as 03:30.
        QTest::newRow("on break") << TimerState(TimerOnBreak{90s, 300s, BreakType::scheduled}) << "03:30"
                                  << "stretch break" << 0.3 << false << SpriteAnimation::cheering;
        // A zero-length break gives a 0.0 ring, not a division by zero.
        QTest::newRow("zero-length break") << TimerState(TimerOnBreak{0s, 0s, BreakType::manual}) << "00:00"
                                           << "stretch break" << 0.0 << false << SpriteAnimation::cheering;
        QTest::newRow("complete") << TimerState(TimerBreakComplete{300s}) << ""
                                  << "nice stretch!" << 1.0 << false << SpriteAnimation::celebrating;
        // The two away rows differ by one second: with 2 s of 1800 gone the sprite waves, and with
        // 3 s gone it shows the lunchbox.
        QTest::newRow("just stepped away") << TimerState(TimerSteppedAway{1798s, 1800s}) << "29:58"
                                           << "away" << 0.0 << false << SpriteAnimation::wave;
        QTest::newRow("stepped away a while") << TimerState(TimerSteppedAway{1797s, 1800s}) << "29:57"
                                              << "away" << 0.0 << false << SpriteAnimation::lunchbox;
        QTest::newRow("welcome back") << TimerState(TimerWelcomeBack{900s}) << ""
                                      << "welcome back" << 0.0 << false << SpriteAnimation::wave;
    }
    void stateView()
    {
        QFETCH(TimerState, state);
        QFETCH(QString, clock);
        QFETCH(QString, caption);
        QFETCH(double, ring);
        QFETCH(bool, canPause);
        QFETCH(SpriteAnimation, sprite);
        // value_or turns a missing clock into an empty string, so it can match the empty column.
        QCOMPARE(view::clockText(state).value_or(QString()), clock);
        QCOMPARE(view::clockCaption(state), caption);
        // Ring values come from division, so they are compared within 0.002; on failure the
        // message prints the value actually computed.
        QVERIFY2(std::abs(view::ringProgress(state, 3000s) - ring) < 0.002,
                 qPrintable(QString::number(view::ringProgress(state, 3000s))));
        QCOMPARE(view::canPause(state), canPause);
        QCOMPARE(view::sprite(state), sprite);
    }

    // A zero work length gives an empty ring, not a division by zero.
    void ring_withoutAWorkLengthIsEmpty() { QCOMPARE(view::ringProgress(TimerWorking{100s}, 0s), 0.0); }

    void stepAwayMinutes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes"); // 0: none
        // Only whole numbers from 1 to 480 are accepted; zero, partial numbers and exponents give
        // no value, which reads as 0 here.
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("over eight hours") << "481" << 0;
        QTest::newRow("trailing letter") << "12a" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("exponent") << "1e2" << 0;
        // Whitespace around the digits is trimmed before parsing.
        QTest::newRow("spaces around") << "  90 " << 90;
        QTest::newRow("upper bound") << "480" << 480;
        QTest::newRow("lower bound") << "1" << 1;
    }
    void stepAwayMinutes()
    {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        QCOMPARE(parseStepAwayMinutes(text).value_or(0), minutes);
    }

    void stepAwayLabels()
    {
        // A whole hour is worded in hours, while 90 stays in minutes.
        QCOMPARE(minutesLabel(60), QStringLiteral("1 hour"));
        QCOMPARE(minutesLabel(90), QStringLiteral("90 min"));
        QCOMPARE(stepAwayLabel(StepAwayChoice::walk), QStringLiteral("Walk or errands"));
        QCOMPARE(StepAwayInput{}.duration(), std::optional<Duration>(30min)); // lunch by default
        QCOMPARE((StepAwayInput{StepAwayChoice::custom, 45}.duration()), std::optional<Duration>(45min));
        // A custom choice needs its minutes and has no duration without them; coffee has its own
        // 10 minutes whatever the minutes field holds.
        QCOMPARE((StepAwayInput{StepAwayChoice::custom, std::nullopt}.duration()), std::nullopt);
        QCOMPARE((StepAwayInput{StepAwayChoice::coffee, std::nullopt}.duration()), std::optional<Duration>(10min));
    }

    void delight_durations()
    {
        // These pin the lengths of the first three moments, in the duration's own count units.
        const auto &m = DelightPicker::moments();
        QCOMPARE(m[0].duration().count(), 3429);
        QCOMPARE(m[1].duration().count(), 2400);
        QCOMPARE(m[2].duration().count(), 4000);
    }

    void delight_rollsOnlyAfterQuietTimeAndOneInFour()
    {
        LocalDateTime now = LocalDateTime::fromParts(2025, 3, 5, 9, 0);
        QList<double> draws;
        // The picker reads draws and time through these lambdas, so the test can refill draws and
        // move now between rolls.
        DelightPicker picker([&] { return draws.takeFirst(); }, [&] { return now; });
        // At 119 s after construction the two-minute quiet time is not over, so the roll returns
        // nothing and takes nothing from the empty list.
        now = now + 119s;
        QVERIFY(!picker.roll()); // too soon: nothing drawn
        now = now + 1s;
        // At 120 s a roll is allowed; the first draw must be below 0.25, so 0.25 itself fails.
        draws = {0.25};
        QVERIFY(!picker.roll()); // not below a quarter
        // 0.1 passes the chance draw. Then 0.99 picks the moment: with weights 1, 2 and 3, 0.99 ×
        // 6 = 5.94 lies past 3, in the last band.
        draws = {0.1, 0.99};
        QCOMPARE(picker.roll()->animation, SpriteAnimation::seatedBlink);
        draws = {0.1, 0.0};
        // Straight after a shown moment, the roll stops before drawing, so both values stay in the
        // list.
        QVERIFY(!picker.roll()); // within two minutes of the last one
        QCOMPARE(draws.size(), 2);
    }

    void delight_repeatsAtAQuarterWeight()
    {
        LocalDateTime now = LocalDateTime::fromParts(2025, 3, 5, 9, 0);
        QList<double> draws;
        DelightPicker picker([&] { return draws.takeFirst(); }, [&] { return now; });
        now = now + 121s;
        // 0.0 passes the chance draw and picks the first band, coffee.
        draws = {0.0, 0.0};
        QCOMPARE(picker.roll()->animation, SpriteAnimation::coffee);
        now = now + 121s;
        // Weights now 0.75, 2, 3 (sum 5.75): 0.13 × 5.75 = 0.7475 still lands on coffee.
        draws = {0.0, 0.13};
        QCOMPARE(picker.roll()->animation, SpriteAnimation::coffee);
        now = now + 121s;
        draws = {0.0, 0.14}; // 0.14 × 5.75 = 0.805: past coffee's quarter weight
        QCOMPARE(picker.roll()->animation, SpriteAnimation::thinking);
    }
};

QTEST_GUILESS_MAIN(TestTimerScreen)
#include "tst_timerscreen.moc"
