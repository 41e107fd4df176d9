// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/localdatetime.h"

namespace nubo {

/// One logged drink. Stored as {"time": ISO text, "ml": integer} in the day's list.
/// Compared by nothing: two equal drinks are still two drinks.
struct WaterEntry {
    LocalDateTime time;
    int ml = 0;
};

} // namespace nubo
