// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The step-away page through its view model: the choices, custom minutes and
// starting the time away.
#include "presentation/features/step_away/stepawayviewmodel.h"
#include "support/appworld.h"

#include <QtTest>

using namespace nubo;
using namespace std::chrono_literals;
using nubo::test::World;

// Drives StepAwayViewModel against a fresh test World and checks what screen() reports. That
// covers the four choices and their labels, which one is picked, whether Start is enabled, and how
// the custom minutes field checks typed text. select(i) picks a tile by index, and 3 is the custom
// tile. customChanged feeds the field's text, and start() hands the choice to the engine and sends
// the router home. The World must outlive the view model built from its locator.
class TestStepAway : public QObject {
    Q_OBJECT
private slots:
    void stepAway_opensOnLunchWithStartEnabled()
    {
        World w;
        StepAwayViewModel vm(w.locator);
        // Index 1 is the tile whose small label is Lunch, so the page opens on it with Start
        // already usable.
        QCOMPARE(vm.screen().selected, 1);
        QVERIFY(vm.screen().startEnabled);
        QCOMPARE(vm.screen().mainLabels, (QStringList{"10 min", "30 min", "1 hour", "Custom"}));
        QCOMPARE(vm.screen().smallLabels, (QStringList{"Coffee", "Lunch", "Walk or errands", "45 min"}));
        // Picking Custom shows its default of 45, the minutes its small label already gives.
        vm.select(3);
        QVERIFY(vm.screen().customSelected);
        QCOMPARE(vm.screen().customText, QStringLiteral("45"));
    }

    // Bounds are 1 and 480 inclusive. Surrounding spaces are trimmed, but any other non-digit or
    // empty text is refused. An accepted 60 is labelled 1 hour rather than 60 min.
    void stepAway_customMinutes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("small");
        QTest::newRow("zero") << "0" << false << "Set minutes";
        QTest::newRow("too many") << "481" << false << "Set minutes";
        QTest::newRow("letter after") << "12a" << false << "Set minutes";
        QTest::newRow("nothing") << "" << false << "Set minutes";
        QTest::newRow("spaces around") << " 90 " << true << "90 min";
        QTest::newRow("an hour") << "60" << true << "1 hour";
        QTest::newRow("most") << "480" << true << "480 min";
        QTest::newRow("least") << "1" << true << "1 min";
    }
    void stepAway_customMinutes()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        QFETCH(QString, small);
        World w;
        StepAwayViewModel vm(w.locator);
        vm.select(3);
        QVERIFY(!vm.screen().customError);
        vm.customChanged(typed);
        QCOMPARE(vm.screen().startEnabled, enabled);
        QCOMPARE(vm.screen().smallLabels.at(3), small);
        // Whatever Start cannot take is marked as an error under the field.
        QCOMPARE(vm.screen().customError, !enabled);
        QCOMPARE(vm.screen().customHint, enabled ? QStringLiteral("1 to 480") : QStringLiteral("Enter 1 to 480"));
    }

    // The error belongs to the custom field: picking a preset tile clears it.
    void stepAway_customError_onlyWhileCustomIsSelected()
    {
        World w;
        StepAwayViewModel vm(w.locator);
        vm.select(3);
        vm.customChanged(QStringLiteral("481"));
        QVERIFY(vm.screen().customError);
        // Moving to a preset keeps the rejected text but reports no error and enables Start, since
        // Start then uses the preset.
        vm.select(0);
        QVERIFY(!vm.screen().customError);
        QCOMPARE(vm.screen().customHint, QStringLiteral("1 to 480"));
        QVERIFY(vm.screen().startEnabled);
        // Returning to Custom brings the error back, because 481 is still the field's text.
        vm.select(3);
        QVERIFY(vm.screen().customError);
    }

    void stepAway_presetKeepsTypedMinutes_startGoesHomeEvenWhenIdle()
    {
        World w;
        // The router starts on the step-away route, so the later check proves start() really moved
        // home.
        w.router().go(QStringLiteral("/step-away"));
        StepAwayViewModel vm(w.locator);
        vm.select(3);
        vm.customChanged(QStringLiteral("20"));
        vm.select(0);
        QVERIFY(vm.screen().startEnabled);
        vm.select(3);
        QCOMPARE(vm.screen().customText, QStringLiteral("20"));

        // The engine is idle, so start() changes no timer state but still navigates to the root
        // path.
        vm.start();
        QCOMPARE(w.router().path(), QStringLiteral("/"));
        QVERIFY(std::holds_alternative<TimerIdle>(w.engine().state()));
    }

    void stepAway_startWhileWorking_stepsAwayForTheChoice()
    {
        World w;
        w.engine().start();
        StepAwayViewModel vm(w.locator);
        vm.select(0);
        vm.start();
        // Tile 0 is 10 minutes. The stepped-away state holds remaining and total, both 10 minutes
        // at the start.
        QCOMPARE(w.engine().state(), TimerState(TimerSteppedAway{10min, 10min}));
        QCOMPARE(w.router().path(), QStringLiteral("/"));
        vm.start(); // already started: nothing more
        QCOMPARE(w.engine().state(), TimerState(TimerSteppedAway{10min, 10min}));
    }
};

QTEST_MAIN(TestStepAway)
#include "tst_stepaway.moc"
