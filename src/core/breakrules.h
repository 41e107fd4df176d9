// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/breakmode.h"
#include "core/localdatetime.h"

namespace nubo {

/// What the user may do about a running break, for one mode and moment.
struct BreakPermissions {
    BreakMode breakMode = BreakMode::medium;
    bool canSnooze = false;
    bool canSkip = false;
    bool canEmergencySkip = false;
    /// Emergency skips left today; hard mode only, never negative.
    int emergencySkipsLeft = 0;
    /// Break time still to pass before skipping unlocks (medium mode).
    Duration untilUnlock{};
    /// Break time after which skipping unlocks (medium mode).
    Duration unlockAfter{};

    /// 0.0 to 1.0: how far the locked skip is towards unlocking; 1.0 without a lock.
    [[nodiscard]] double unlockProgress() const;

    bool operator==(const BreakPermissions &) const = default;
};

/// The one rule that turns a mode and a break's progress into permissions.
class BreakRules {
public:
    BreakRules() = delete;

    /// Pure. emergencySkipsLeft may be negative (counts as none); unlockPercent is
    /// the share of a medium break after which skipping unlocks.
    [[nodiscard]] static BreakPermissions permissionsFor(Duration elapsed, int emergencySkipsLeft, BreakMode mode,
                                                         Duration total, int unlockPercent = 60);
};

} // namespace nubo
