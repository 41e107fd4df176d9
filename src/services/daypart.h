// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/localdatetime.h"

namespace nubo {

/// The part of the day a warning chain suits.
enum class DayPart { morning, afternoon, evening };

/// By the local hour: 5 to 11 morning, 12 to 16 afternoon, 17 to 4 evening.
[[nodiscard]] DayPart dayPartOf(const LocalDateTime &time);

} // namespace nubo
