// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The timer pane's working hours: the switch, typed times, adding and dropping
// ranges and copying a day, over the real repository.
#include "data/repositories/workinghoursrepository.h"
#include "presentation/features/settings/workinghoursviewmodel.h"
#include "support/fakepreferencesstore.h"

#include <QSignalSpy>
#include <QtTest>

using namespace nubo;

namespace {

// Owns the fake store through the provider's unique_ptr but keeps a raw pointer, so tests can read
// its writes and set failOnKey afterwards. The members must stay in this order: store before
// prefs, prefs before hours.
struct Rig {
    test::FakePreferencesStore *store = new test::FakePreferencesStore;
    PreferencesProvider prefs{std::unique_ptr<PreferencesStore>(store)};
    WorkingHoursRepository hours{prefs};
};

// Flattens the "ranges" list of the day at index day into "start-end" strings, so a whole day
// compares as one QStringList.
QStringList dayText(const QVariantList &days, int day)
{
    QStringList out;
    for (const QVariant &r : days.at(day).toMap().value(QStringLiteral("ranges")).toList())
        out << r.toMap().value(QStringLiteral("start")).toString() + u'-'
                   + r.toMap().value(QStringLiteral("end")).toString();
    return out;
}

} // namespace

class TestWorkingHoursPane : public QObject {
    Q_OBJECT
private slots:
    void editing_isSavedAtOnce()
    {
        Rig r;
        WorkingHoursViewModel vm(r.hours);
        QVERIFY(!vm.screen().enabled);
        QCOMPARE(vm.screen().title, QStringLiteral("Only during working hours"));
        // The defaults give day 0 two ranges and day 5 none.
        QCOMPARE(dayText(vm.screen().days, 0), (QStringList{"09:00-12:30", "13:30-18:00"}));
        QCOMPARE(dayText(vm.screen().days, 5), QStringList());

        vm.setEnabled(true);
        QVERIFY(r.hours.load().enabled);

        // The bool picks the end (true) or the start (false) of the range at the given index.
        // "8:30" without a leading zero is accepted and shown as 08:30.
        vm.setTime(0, 1, true, QStringLiteral("17:15"));
        vm.setTime(0, 0, false, QStringLiteral("8:30"));
        QCOMPARE(dayText(vm.screen().days, 0), (QStringList{"08:30-12:30", "13:30-17:15"}));
        // Ranges are saved as minutes from midnight: 8:30 is 510, 12:30 is 750, 13:30 is 810 and
        // 17:15 is 1035.
        QCOMPARE(r.hours.load().days[0], (QList<WorkRange>{{510, 750}, {810, 1035}}));
        // With these two ranges on the day, the screen offers no button to add another.
        QVERIFY(!vm.screen().days.at(0).toMap().value(QStringLiteral("canAdd")).toBool());

        vm.removeRange(0, 1);
        vm.addRange(0); // an hour after the first, four hours long
        QCOMPARE(dayText(vm.screen().days, 0), (QStringList{"08:30-12:30", "13:30-17:30"}));

        vm.addRange(6);
        // A range may run past midnight: 22:00 to 02:00 is accepted and raises no error.
        vm.setTime(6, 0, false, QStringLiteral("22:00"));
        vm.setTime(6, 0, true, QStringLiteral("02:00"));
        QCOMPARE(dayText(vm.screen().days, 6), QStringList{"22:00-02:00"});
        QCOMPARE(vm.screen().error, QString());
    }

    void copying_aDayToOthers()
    {
        Rig r;
        WorkingHoursViewModel vm(r.hours);
        // Dropping day 2's second range leaves 09:00-12:30, which is copied to days 0 to 4 while
        // day 5 stays empty.
        vm.removeRange(2, 1);
        vm.copyToWeekdays(2);
        for (int d = 0; d < 5; ++d)
            QCOMPARE(dayText(vm.screen().days, d), QStringList{"09:00-12:30"});
        QCOMPARE(dayText(vm.screen().days, 5), QStringList());
        // Copying the empty day 5 clears all seven days.
        vm.copyToEveryDay(5);
        for (int d = 0; d < 7; ++d)
            QCOMPARE(dayText(vm.screen().days, d), QStringList());
    }

    // Each row gives the typed text and the message the screen must show for it.
    void badInput_isNotSaved_andSays_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("not a time") << "nine"
                                    << "Write a time as hours and minutes, for example 09:00.";
        QTest::newRow("empty") << ""
                               << "Write a time as hours and minutes, for example 09:00.";
        // Range 0 on day 0 starts at 09:00, so an end of 09:00 gives it zero length.
        QTest::newRow("ends where it starts") << "09:00"
                                              << "A range must end at another time than it starts.";
    }
    void badInput_isNotSaved_andSays()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        Rig r;
        WorkingHoursViewModel vm(r.hours);
        QSignalSpy changed(&vm, &WorkingHoursViewModel::changed);
        // Bad input still emits changed once so the error shows, yet nothing reaches the store.
        vm.setTime(0, 0, true, text);
        QCOMPARE(vm.screen().error, error);
        QCOMPARE(changed.count(), 1);
        QVERIFY(r.store->writes.isEmpty());
        // The first valid entry clears the error and emits again.
        vm.setTime(0, 0, true, QStringLiteral("12:00"));
        QCOMPARE(vm.screen().error, QString());
        QCOMPARE(changed.count(), 2);
    }

    void changesSavedElsewhere_showAtOnce_andAFailedSaveSays()
    {
        Rig r;
        WorkingHoursViewModel vm(r.hours);
        QSignalSpy changed(&vm, &WorkingHoursViewModel::changed);
        WorkingHours on = WorkingHours::defaults();
        on.enabled = true;
        // Saved through the repository, not the view model. The view model learns of it only once
        // processEvents delivers the queued notification.
        QVERIFY(r.hours.save(on));
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 1);
        QVERIFY(vm.screen().enabled);

        // The store now fails writes to this key. The screen keeps the old value and reports the
        // failure instead of showing the switch as off.
        r.store->failOnKey = WorkingHoursRepository::key;
        vm.setEnabled(false);
        QVERIFY(vm.screen().enabled);
        QVERIFY(vm.screen().error.startsWith(QStringLiteral("The working hours could not be saved")));
    }
};

QTEST_GUILESS_MAIN(TestWorkingHoursPane)
#include "tst_workinghourspane.moc"
