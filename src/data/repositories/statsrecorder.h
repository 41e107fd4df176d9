// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/localdatetime.h"
#include "core/result.h"
#include "data/models/breaksession.h"

namespace nubo {

/// What the timer engine writes to the statistics. Writes complete synchronously:
/// when a call returns, the record is on disk (or the error says why not).
class StatsRecorder {
public:
    virtual ~StatsRecorder() = default;

    /// Stores the break and updates the counters of the day it began.
    virtual Status recordBreak(const BreakSession &session) = 0;
    /// Adds one focus minute to the day that contains now.
    virtual Status addFocusMinutes(const LocalDateTime &now) = 0;
};

} // namespace nubo
