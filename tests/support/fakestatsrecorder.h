// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/repositories/statsrecorder.h"

#include <vector>

namespace nubo::test {

/// Keeps what the engine writes; can be told to fail.
class FakeStatsRecorder final : public StatsRecorder {
public:
    std::vector<BreakSession> breaks;
    std::vector<LocalDateTime> focusMinutes;
    bool failBreaks = false;
    bool failFocus = false;

    Status recordBreak(const BreakSession &session) override
    {
        breaks.push_back(session);
        return failBreaks ? Status(Error{QStringLiteral("disk full")}) : ok();
    }
    Status addFocusMinutes(const LocalDateTime &now) override
    {
        focusMinutes.push_back(now);
        return failFocus ? Status(Error{QStringLiteral("disk full")}) : ok();
    }
};

} // namespace nubo::test
