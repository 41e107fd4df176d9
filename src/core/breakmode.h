#pragma once

#include <QString>

#include <optional>

namespace nubo {

/// How hard a break is to escape. The order matters: easy, medium, hard.
enum class BreakMode { easy, medium, hard };

[[nodiscard]] QString breakModeName(BreakMode m);
[[nodiscard]] std::optional<BreakMode> breakModeFromName(const QString &name);
/// "Easy", "Medium", "Hard".
[[nodiscard]] QString breakModeLabel(BreakMode m);
[[nodiscard]] QString breakModeDescription(BreakMode m);
/// The timer screen's chip: "Easy mode", ...
[[nodiscard]] QString breakModeChip(BreakMode m);

} // namespace nubo
