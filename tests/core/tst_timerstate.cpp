// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The timer's states compare by member and fields, and derive what readers need.
#include "core/timerstate.h"

#include <QtTest>

using namespace nubo;
using namespace std::chrono_literals;

// Registering TimerState lets data columns hold whole states to compare.
Q_DECLARE_METATYPE(nubo::TimerState)

class TestTimerState : public QObject {
    Q_OBJECT
private slots:
    void equality_data()
    {
        QTest::addColumn<TimerState>("a");
        QTest::addColumn<TimerState>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("idle") << TimerState(TimerIdle{}) << TimerState(TimerIdle{}) << true;
        QTest::newRow("same member, same field")
            << TimerState(TimerWorking{90s}) << TimerState(TimerWorking{90s}) << true;
        // Equality checks which member is held before its fields, so equal durations in working
        // and paused states still differ.
        QTest::newRow("same field, other member")
            << TimerState(TimerWorking{90s}) << TimerState(TimerPaused{90s}) << false;
        QTest::newRow("break type differs") << TimerState(TimerOnBreak{90s, 300s, BreakType::scheduled})
                                            << TimerState(TimerOnBreak{90s, 300s, BreakType::manual}) << false;
        QTest::newRow("idle pause grows")
            << TimerState(TimerIdlePaused{600s, 301s}) << TimerState(TimerIdlePaused{600s, 302s}) << false;
        QTest::newRow("catch-up total") << TimerState(TimerCatchUp{30s, 30s}) << TimerState(TimerCatchUp{30s, 31s})
                                        << false;
        // The raw count 301500000 (301.5 s) does not equal 301 s, so comparison is not rounded to
        // whole seconds.
        QTest::newRow("microseconds count")
            << TimerState(TimerWelcomeBack{Duration(301500000)}) << TimerState(TimerWelcomeBack{301s}) << false;
    }
    void equality()
    {
        QFETCH(TimerState, a);
        QFETCH(TimerState, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
    }

    void heldBreak()
    {
        // A warning with zero time left holds the break; the free function accepts any state and
        // is false for other members, even a working state at 0 s.
        QVERIFY(TimerWarning{0s}.isBreakHeld());
        QVERIFY(!TimerWarning{1s}.isBreakHeld());
        QVERIFY(isBreakHeld(TimerWarning{0s}));
        QVERIFY(!isBreakHeld(TimerWorking{0s}));
    }

    // Remaining is the second field minus the first: 300 s − 90 s = 210 s.
    void breakRemaining() { QCOMPARE(TimerOnBreak({90s, 300s, BreakType::scheduled}).remaining(), Duration(210s)); }

    void breakTypeNames()
    {
        QCOMPARE(breakTypeName(BreakType::away), QStringLiteral("away"));
        QCOMPARE(breakTypeFromName(QStringLiteral("manual")), std::optional(BreakType::manual));
        // Name lookup is case-sensitive, and an unmatched name gives nullopt.
        QCOMPARE(breakTypeFromName(QStringLiteral("Manual")), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestTimerState)
#include "tst_timerstate.moc"
