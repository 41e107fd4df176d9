#pragma once

#include <QString>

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

} // namespace nubo
