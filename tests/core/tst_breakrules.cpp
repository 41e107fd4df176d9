// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/breakrules.h"

#include <QTest>

using namespace nubo;
using namespace std::chrono_literals;

namespace nubo {
// QTest calls this overload to print a BreakPermissions when QCOMPARE fails. Defining it in
// namespace nubo lets argument-dependent lookup find it, and qstrdup gives a heap copy that QTest
// deletes itself.
char *toString(const BreakPermissions &p)
{
    return qstrdup(qPrintable(QStringLiteral("%1 snooze=%2 skip=%3 emergency=%4 left=%5 until=%6us after=%7us")
                                  .arg(breakModeName(p.breakMode))
                                  .arg(p.canSnooze)
                                  .arg(p.canSkip)
                                  .arg(p.canEmergencySkip)
                                  .arg(p.emergencySkipsLeft)
                                  .arg(p.untilUnlock.count())
                                  .arg(p.unlockAfter.count())));
}
} // namespace nubo

// Registering these types lets them be used as QTest data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(nubo::BreakPermissions)
Q_DECLARE_METATYPE(nubo::BreakMode)
Q_DECLARE_METATYPE(nubo::Duration)

class TestBreakRules : public QObject {
    Q_OBJECT

private slots:
    void permissionsFor_data()
    {
        QTest::addColumn<BreakMode>("mode");
        QTest::addColumn<Duration>("elapsed");
        QTest::addColumn<Duration>("total");
        QTest::addColumn<int>("skipsLeft");
        QTest::addColumn<int>("percent");
        QTest::addColumn<BreakPermissions>("expected");
        QTest::addColumn<double>("progress");

        using M = BreakMode;
        // Builds a medium-mode result in which only skip and the two durations vary; snooze and
        // emergency skip stay off, with 0 emergency skips left.
        auto medium = [](bool skip, Duration until, Duration after) {
            return BreakPermissions{M::medium, false, skip, false, 0, until, after};
        };
        // 60 % of 300 s unlocks skipping at 180 s. At the start the full 180 s remains and
        // progress is 0.
        QTest::newRow("medium 300s 60% at start")
            << M::medium << Duration(0s) << Duration(300s) << 2 << 60 << medium(false, 180s, 180s) << 0.0;
        // At 179 s only 1 s remains, so progress is 1 − 1/180.
        QTest::newRow("medium 300s 60% at 179s")
            << M::medium << Duration(179s) << Duration(300s) << 2 << 60 << medium(false, 1s, 180s) << 1.0 - 1.0 / 180.0;
        // Exactly at 180 s skipping unlocks, nothing remains and progress reaches 1. Later elapsed
        // times stay the same.
        QTest::newRow("medium 300s 60% at 180s")
            << M::medium << Duration(180s) << Duration(300s) << 2 << 60 << medium(true, 0s, 180s) << 1.0;
        QTest::newRow("medium 300s 60% past unlock")
            << M::medium << Duration(299s) << Duration(300s) << 2 << 60 << medium(true, 0s, 180s) << 1.0;
        // Elapsed time keeps its sub-second part: 180 s − 90.5 s leaves 89.5 s, so progress is 1 −
        // 89500/180000.
        QTest::newRow("medium part-second elapsed") << M::medium << Duration(90500ms) << Duration(300s) << 0 << 60
                                                    << medium(false, 89500ms, 180s) << 1.0 - 89500.0 / 180000.0;
        // 10 % of 125 s is 12.5 s, which rounds half up to 13 s, so at 12 s elapsed 1 s remains.
        QTest::newRow("medium 125s 10% rounds half up")
            << M::medium << Duration(12s) << Duration(125s) << 0 << 10 << medium(false, 1s, 13s) << 1.0 - 1.0 / 13.0;
        QTest::newRow("medium 125s 10% unlocks at 13s")
            << M::medium << Duration(13s) << Duration(125s) << 0 << 10 << medium(true, 0s, 13s) << 1.0;
        // 10 % of 124 s is 12.4 s, which rounds down to 12 s.
        QTest::newRow("medium 124s 10% rounds down")
            << M::medium << Duration(0s) << Duration(124s) << 0 << 10 << medium(false, 12s, 12s) << 0.0;
        // A total of 125.9 s is treated as whole seconds, 125 s, so the unlock time is again 13 s.
        QTest::newRow("medium total in whole seconds")
            << M::medium << Duration(0s) << Duration(125900ms) << 0 << 10 << medium(false, 13s, 13s) << 0.0;
        // A zero-length break leaves nothing to wait for, so skip is open at once and progress is
        // already 1.
        QTest::newRow("medium zero-length break")
            << M::medium << Duration(0s) << Duration(0s) << 2 << 60 << medium(true, 0s, 0s) << 1.0;
        // Hard mode never allows snooze or skip. An emergency skip is offered only while skips are
        // left; −1 counts as none and is reported as 0 left.
        QTest::newRow("hard -1 left") << M::hard << Duration(10s) << Duration(300s) << -1 << 60
                                      << BreakPermissions{M::hard, false, false, false, 0, 0s, 0s} << 1.0;
        QTest::newRow("hard 0 left") << M::hard << Duration(10s) << Duration(300s) << 0 << 60
                                     << BreakPermissions{M::hard, false, false, false, 0, 0s, 0s} << 1.0;
        QTest::newRow("hard 2 left") << M::hard << Duration(10s) << Duration(300s) << 2 << 60
                                     << BreakPermissions{M::hard, false, false, true, 2, 0s, 0s} << 1.0;
        // Easy mode allows snooze and skip from the first second, with no unlock wait and progress
        // fixed at 1.
        QTest::newRow("easy first second") << M::easy << Duration(0s) << Duration(300s) << 2 << 60
                                           << BreakPermissions{M::easy, true, true, false, 0, 0s, 0s} << 1.0;
        // The catch-up card's question: may this mode put a break off?
        QTest::newRow("catch-up easy") << M::easy << Duration(0s) << Duration(0s) << 0 << 60
                                       << BreakPermissions{M::easy, true, true, false, 0, 0s, 0s} << 1.0;
        // The catch-up rows ask with a zero total, which reuses the zero-length rule: medium can
        // skip at once, hard never can.
        QTest::newRow("catch-up medium") << M::medium << Duration(0s) << Duration(0s) << 0 << 60 << medium(true, 0s, 0s)
                                         << 1.0;
        QTest::newRow("catch-up hard") << M::hard << Duration(0s) << Duration(0s) << 0 << 60
                                       << BreakPermissions{M::hard, false, false, false, 0, 0s, 0s} << 1.0;
    }

    void permissionsFor()
    {
        QFETCH(BreakMode, mode);
        QFETCH(Duration, elapsed);
        QFETCH(Duration, total);
        QFETCH(int, skipsLeft);
        QFETCH(int, percent);
        QFETCH(BreakPermissions, expected);
        QFETCH(double, progress);

        // The argument order is not the column order: elapsed, skips left, mode, total, then
        // percent.
        const BreakPermissions p = BreakRules::permissionsFor(elapsed, skipsLeft, mode, total, percent);
        QCOMPARE(p, expected);
        // QCOMPARE compares doubles with a fuzzy tolerance, so 1 − 1/180 computed here matches the
        // struct's own division.
        QCOMPARE(p.unlockProgress(), progress);
    }

    void unlockPercent_defaultsToSixty()
    {
        // With no percent given, 60 % applies: 60 % of 300 s is 180 s.
        QCOMPARE(BreakRules::permissionsFor(0s, 0, BreakMode::medium, 300s).unlockAfter, Duration(180s));
    }

    void unlockProgress_clampedWhenElapsedIsNegative()
    {
        // A negative elapsed time makes untilUnlock larger than unlockAfter (180 s + 60 s = 240
        // s), yet progress is clamped at 0 instead of going negative.
        const auto p = BreakRules::permissionsFor(-60s, 0, BreakMode::medium, 300s);
        QCOMPARE(p.untilUnlock, Duration(240s));
        QCOMPARE(p.unlockProgress(), 0.0);
    }

    void modeTexts()
    {
        QCOMPARE(breakModeLabel(BreakMode::medium), QStringLiteral("Medium"));
        QCOMPARE(breakModeDescription(BreakMode::easy), QStringLiteral("Skip or snooze any break, anytime."));
        QCOMPARE(breakModeDescription(BreakMode::medium),
                 QStringLiteral("Skip unlocks after part of the break is done."));
        QCOMPARE(breakModeDescription(BreakMode::hard),
                 QStringLiteral("No skipping. A couple of emergency skips a day."));
        QCOMPARE(breakModeChip(BreakMode::hard), QStringLiteral("Hard mode"));
        // Fixes the numeric values of the first and last modes, with medium between them at 1.
        QCOMPARE(int(BreakMode::easy), 0);
        QCOMPARE(int(BreakMode::hard), 2);
    }
};

QTEST_GUILESS_MAIN(TestBreakRules)
#include "tst_breakrules.moc"
