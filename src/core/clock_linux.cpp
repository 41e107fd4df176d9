// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/clock.h"

#include <time.h>

namespace nubo {

namespace {

Duration read(clockid_t id)
{
    timespec ts{};
    // The return value is not checked; after a failure ts keeps its zero value.
    clock_gettime(id, &ts);
    return std::chrono::seconds(ts.tv_sec) + std::chrono::duration_cast<Duration>(std::chrono::nanoseconds(ts.tv_nsec));
}

} // namespace

UptimeClock systemUptimeClock()
{
    // On Linux, CLOCK_MONOTONIC pauses during suspend and CLOCK_BOOTTIME keeps counting.
    return [] { return Uptime{read(CLOCK_MONOTONIC), read(CLOCK_BOOTTIME)}; };
}

} // namespace nubo
