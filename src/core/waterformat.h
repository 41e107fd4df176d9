// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace nubo {

/// Water amounts in whole millilitres; negative amounts count as 0.
/// "1,250": the digits with "," between groups of three.
[[nodiscard]] QString groupMl(int ml);
/// "1,250 ml".
[[nodiscard]] QString formatMl(int ml);
/// Whole litres and, when not zero, the tenths digit, cut rather than rounded:
/// 2000 -> "2", 1250 -> "1.2", 999 -> "0.9".
[[nodiscard]] QString litresNumber(int ml);
/// "1.2 L".
[[nodiscard]] QString formatLitres(int ml);

/// The range of amounts a user may type for a drink or a quick amount.
inline constexpr int minTypedMl = 50;
inline constexpr int maxTypedMl = 2000;
/// Typed text as a whole number of millilitres from 50 to 2000, or nothing.
[[nodiscard]] std::optional<int> parseTypedMl(const QString &text);

} // namespace nubo
