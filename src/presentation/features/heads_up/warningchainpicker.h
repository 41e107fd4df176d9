// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/clock.h"
#include "core/random.h"
#include "presentation/features/heads_up/warningchain.h"

#include <optional>

namespace nubo {

/// Chooses the heads-up card's chain: one that suits the time of day, never the
/// same twice in a row, or the calm one for a weary user.
class WarningChainPicker {
public:
    explicit WarningChainPicker(Random random = unseededRandom(), Clock now = systemClock());

    /// The calm chain when weary (the last playful pick is still remembered),
    /// else a random suitable chain other than the last one.
    [[nodiscard]] WarningChain pick(bool weary);

    [[nodiscard]] const std::optional<QString> &lastPicked() const { return m_lastPicked; }

private:
    Random m_random;
    Clock m_now;
    std::optional<QString> m_lastPicked;
};

} // namespace nubo
