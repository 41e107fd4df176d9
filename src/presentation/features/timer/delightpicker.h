// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/clock.h"
#include "presentation/common/spriteanimation.h"

#include <functional>
#include <optional>
#include <vector>

namespace nubo {

/// A short unscripted moment of the character while the user works.
struct DelightMoment {
    SpriteAnimation animation;
    int loops = 1;
    double weight = 1.0;

    /// Frames × 1000 × loops ÷ frames per second, to the nearest millisecond.
    [[nodiscard]] std::chrono::milliseconds duration() const;
    bool operator==(const DelightMoment &) const = default;
};

/// Decides now and then that the character has a moment, never two within two
/// minutes, and makes the same one twice in a row less likely.
class DelightPicker {
public:
    /// Uniform in [0, 1).
    using UnitRandom = std::function<double()>;

    explicit DelightPicker(UnitRandom random = unseededUnitRandom(), Clock now = systemClock());

    std::optional<DelightMoment> roll();

    [[nodiscard]] static const std::vector<DelightMoment> &moments();
    [[nodiscard]] static UnitRandom unseededUnitRandom();

    static constexpr std::chrono::seconds quietPeriod{120};
    static constexpr double rollChance = 0.25;

private:
    UnitRandom m_random;
    Clock m_now;
    LocalDateTime m_lastAt;
    std::optional<DelightMoment> m_last;
};

} // namespace nubo
