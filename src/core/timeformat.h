// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/localdatetime.h"

#include <QString>

namespace nubo {

/// "50:00", "01:05", "240:00": minutes (never wrapped into hours) and seconds, both
/// at least two digits. Negative counts as zero; cut to whole seconds.
[[nodiscard]] QString formatClock(Duration d);
/// "1:05", "10:00": minutes without a leading zero.
[[nodiscard]] QString formatShortClock(Duration d);
/// "45m", "2h", "2h 05m". Negative counts as zero.
[[nodiscard]] QString formatFocusMinutes(int minutes);
/// "09:00" when `at` is on the same day as `now`, else with the locale's short
/// day name before it: "Mon 09:00".
[[nodiscard]] QString formatWhen(const LocalDateTime &at, const LocalDateTime &now);

} // namespace nubo
