// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/enumnames.h"
#include "core/localdatetime.h"

#include <QString>

#include <array>
#include <optional>
#include <variant>

namespace nubo {

/// Why a break happened. Stored by member name in break records.
enum class BreakType { scheduled, manual, away };

inline constexpr std::array<EnumName<BreakType>, 3> breakTypeNames = {{
    {BreakType::scheduled, u"scheduled"},
    {BreakType::manual, u"manual"},
    {BreakType::away, u"away"},
}};

[[nodiscard]] QString breakTypeName(BreakType t);
[[nodiscard]] std::optional<BreakType> breakTypeFromName(const QString &name);

/// The timer is not running.
struct TimerIdle {
    bool operator==(const TimerIdle &) const = default;
};

/// Counting down a work interval with more than 60 seconds left.
struct TimerWorking {
    Duration remaining{};
    bool operator==(const TimerWorking &) const = default;
};

/// The last minute of work; with nothing remaining, the break held back by a call
/// or do-not-disturb.
struct TimerWarning {
    Duration remaining{};
    [[nodiscard]] bool isBreakHeld() const { return remaining <= Duration::zero(); }
    bool operator==(const TimerWarning &) const = default;
};

/// The user paused work; remaining is frozen.
struct TimerPaused {
    Duration remaining{};
    bool operator==(const TimerPaused &) const = default;
};

/// Work paused because the user is away from the keyboard.
struct TimerIdlePaused {
    Duration remaining{};
    Duration idleFor{};
    bool operator==(const TimerIdlePaused &) const = default;
};

/// A break was put off; remaining counts down to it.
struct TimerSnoozed {
    Duration remaining{};
    bool operator==(const TimerSnoozed &) const = default;
};

/// A released held break starts when remaining runs out.
struct TimerCatchUp {
    Duration remaining{};
    Duration total{};
    bool operator==(const TimerCatchUp &) const = default;
};

/// A break is running.
struct TimerOnBreak {
    Duration elapsed{};
    Duration total{};
    BreakType type = BreakType::scheduled;
    [[nodiscard]] Duration remaining() const { return total - elapsed; }
    bool operator==(const TimerOnBreak &) const = default;
};

/// A break ran to its end.
struct TimerBreakComplete {
    Duration breakLength{};
    bool operator==(const TimerBreakComplete &) const = default;
};

/// The user stepped away; work starts again when remaining runs out.
struct TimerSteppedAway {
    Duration remaining{};
    Duration total{};
    bool operator==(const TimerSteppedAway &) const = default;
};

/// Back from an absence that counted as a break; waits for a start.
struct TimerWelcomeBack {
    Duration awayFor{};
    bool operator==(const TimerWelcomeBack &) const = default;
};

/// Outside the working hours; a fresh work interval starts by itself at `until`
/// (nothing when no day has hours).
struct TimerResting {
    std::optional<LocalDateTime> until;
    bool operator==(const TimerResting &) const = default;
};

/// The timer's whole situation. The family is closed: exactly these twelve.
using TimerState =
    std::variant<TimerIdle, TimerWorking, TimerWarning, TimerPaused, TimerIdlePaused, TimerSnoozed, TimerCatchUp,
                 TimerOnBreak, TimerBreakComplete, TimerSteppedAway, TimerWelcomeBack, TimerResting>;

template <typename S>
[[nodiscard]] bool holds(const TimerState &s)
{
    return std::holds_alternative<S>(s);
}

/// True for a TimerWarning with nothing remaining.
[[nodiscard]] bool isBreakHeld(const TimerState &s);

/// The member's name ("TimerWorking").
[[nodiscard]] QString stateName(const TimerState &s);

/// The member's name ("TimerWorking") and fields, for logs and test output.
[[nodiscard]] QString describe(const TimerState &s);

} // namespace nubo
