#pragma once

#include "core/localdatetime.h"
#include "core/timerstate.h"

namespace nubo {

/// How a break ended. Order matters: an outcome is skipped when its position is above 0.
enum class BreakOutcome { completed, skipped };

/// One finished break, written once to the break log and never changed.
struct BreakSession {
    LocalDateTime start;
    LocalDateTime end;
    BreakOutcome outcome = BreakOutcome::completed;
    BreakType type = BreakType::scheduled;
    bool emergency = false;
    bool operator==(const BreakSession &) const = default;
};

} // namespace nubo
