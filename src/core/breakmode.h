// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/enumnames.h"

#include <QString>

#include <array>
#include <optional>

namespace nubo {

/// How hard a break is to escape. The order matters: easy, medium, hard.
enum class BreakMode { easy, medium, hard };

/// The stored names (preferences and break records).
inline constexpr std::array<EnumName<BreakMode>, 3> breakModeNames = {{
    {BreakMode::easy, u"easy"},
    {BreakMode::medium, u"medium"},
    {BreakMode::hard, u"hard"},
}};

[[nodiscard]] QString breakModeName(BreakMode m);
[[nodiscard]] std::optional<BreakMode> breakModeFromName(const QString &name);
/// "Easy", "Medium", "Hard".
[[nodiscard]] QString breakModeLabel(BreakMode m);
[[nodiscard]] QString breakModeDescription(BreakMode m);
/// The timer screen's chip: "Easy mode", ...
[[nodiscard]] QString breakModeChip(BreakMode m);

} // namespace nubo
