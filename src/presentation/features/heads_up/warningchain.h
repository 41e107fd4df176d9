// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/common/spriteanimation.h"
#include "services/daypart.h"

#include <QString>

#include <chrono>
#include <optional>
#include <vector>

namespace nubo {

/// One beat of a heads-up: what the character does and says, and for how long.
struct WarningStep {
    SpriteAnimation animation = SpriteAnimation::idle;
    QString message;
    /// None for the last step, which stays until the card closes.
    std::optional<std::chrono::milliseconds> duration;

    bool operator==(const WarningStep &) const = default;
};

/// A short scene the character plays on the heads-up card, ending with an
/// invitation to finish the current thought.
struct WarningChain {
    QString name;
    std::vector<DayPart> dayParts;
    std::vector<WarningStep> steps;

    [[nodiscard]] bool suits(DayPart part) const;
    bool operator==(const WarningChain &) const = default;

    /// The playful chains, in their fixed order.
    [[nodiscard]] static const std::vector<WarningChain> &all();
    /// One quiet line, for a user who has let several heads-ups pass.
    [[nodiscard]] static const WarningChain &calm();
};

} // namespace nubo
