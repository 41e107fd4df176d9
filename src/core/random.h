// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace nubo {

/// Draws a whole number from 0 to bound − 1, uniformly. Injected wherever a
/// service draws, so tests can fix the draws.
using Random = std::function<int(int bound)>;

/// A generator of its own, seeded from the system's entropy.
[[nodiscard]] Random unseededRandom();

} // namespace nubo
