// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/enumnames.h"
#include "core/localdatetime.h"
#include "core/result.h"
#include "core/timerstate.h"

#include <nlohmann/json.hpp>

#include <array>

namespace nubo {

/// How a break ended. Order matters: an outcome is skipped when its position is above 0.
enum class BreakOutcome { completed, skipped };

inline constexpr std::array<EnumName<BreakOutcome>, 2> breakOutcomeNames = {{
    {BreakOutcome::completed, u"completed"},
    {BreakOutcome::skipped, u"skipped"},
}};

[[nodiscard]] QString breakOutcomeName(BreakOutcome o);
[[nodiscard]] std::optional<BreakOutcome> breakOutcomeFromName(const QString &name);

/// One finished break, written once to the break log and never changed.
struct BreakSession {
    LocalDateTime start;
    LocalDateTime end;
    BreakOutcome outcome = BreakOutcome::completed;
    BreakType type = BreakType::scheduled;
    bool emergency = false;
    bool operator==(const BreakSession &) const = default;

    /// The stored object, keys in their fixed order, times as local ISO text.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    /// start, end, outcome and type are required; a missing or null emergency reads as false.
    static Result<BreakSession> fromJson(const nlohmann::ordered_json &json);
};

} // namespace nubo
