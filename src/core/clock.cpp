// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/clock.h"

namespace nubo {

Clock systemClock()
{
    return [] { return LocalDateTime::now(); };
}

} // namespace nubo
