// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/localdatetime.h"

#include <functional>

namespace nubo {

/// Returns the current local date-time. Every service takes one so tests can
/// drive time.
using Clock = std::function<LocalDateTime()>;

[[nodiscard]] Clock systemClock();

/// Time since boot on two kernel clocks: `awake` stands still while the machine
/// is suspended, `sinceBoot` runs on. Neither steps with the wall clock, so
/// intervals are measured on them, and the difference of their advances is the
/// time spent asleep.
struct Uptime {
    Duration awake{};
    Duration sinceBoot{};
    bool operator==(const Uptime &) const = default;
};

using UptimeClock = std::function<Uptime()>;

/// The system's uptime clocks (platform file).
[[nodiscard]] UptimeClock systemUptimeClock();

} // namespace nubo
