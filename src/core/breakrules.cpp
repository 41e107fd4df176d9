// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/breakrules.h"

#include <algorithm>

namespace nubo {

namespace {

// percent × seconds ÷ 100 to the nearest whole second, halves away from zero.
Duration unlockPoint(int unlockPercent, Duration total)
{
    // total is cut to whole seconds before scaling; at the default 60 %, a 21 s break gives 1260,
    // which rounds to 13 s, and a 19 s break gives 1140, which rounds to 11 s.
    const qint64 scaled = qint64(unlockPercent) * std::chrono::duration_cast<std::chrono::seconds>(total).count();
    // The negative branch mirrors the positive one so halves round away from zero on both sides.
    const qint64 secs = scaled >= 0 ? (scaled + 50) / 100 : -((-scaled + 50) / 100);
    return std::chrono::seconds(secs);
}

} // namespace

double BreakPermissions::unlockProgress() const
{
    // Covers easy and hard, where no unlock point is set, and a medium point of zero; it also
    // keeps the division below from dividing by zero.
    if (unlockAfter <= Duration::zero())
        return 1.0;
    using std::chrono::milliseconds;
    const double until = double(std::chrono::duration_cast<milliseconds>(untilUnlock).count());
    const double after = double(std::chrono::duration_cast<milliseconds>(unlockAfter).count());
    // With unlockAfter 180 s and untilUnlock 45 s this gives 1 − 0.25 = 0.75.
    return std::clamp(1.0 - until / after, 0.0, 1.0);
}

BreakPermissions BreakRules::permissionsFor(Duration elapsed, int emergencySkipsLeft, BreakMode mode, Duration total,
                                            int unlockPercent)
{
    // Whatever the chosen case leaves unset keeps its default of false or zero.
    BreakPermissions p;
    p.breakMode = mode;
    switch (mode) {
    case BreakMode::easy:
        p.canSnooze = true;
        p.canSkip = true;
        break;
    case BreakMode::medium:
        p.unlockAfter = unlockPoint(unlockPercent, total);
        // Elapsed time exactly at the unlock point already unlocks skipping.
        p.canSkip = elapsed >= p.unlockAfter;
        // With a 180 s point and 120 s elapsed, 60 s remain.
        p.untilUnlock = p.canSkip ? Duration::zero() : p.unlockAfter - elapsed;
        break;
    case BreakMode::hard:
        // A negative count is stored as zero, so it never disables more than "none left".
        p.emergencySkipsLeft = std::max(emergencySkipsLeft, 0);
        p.canEmergencySkip = p.emergencySkipsLeft > 0;
        break;
    }
    return p;
}

} // namespace nubo
