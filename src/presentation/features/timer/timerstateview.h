// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/timerstate.h"
#include "presentation/common/spriteanimation.h"

#include <optional>

namespace nubo {

/// What the screens show for a timer state: clock, caption, ring, pause, sprite.
namespace TimerStateView {

/// The countdown text, or nothing where the state shows no clock.
[[nodiscard]] std::optional<QString> clockText(const TimerState &state);
[[nodiscard]] QString clockCaption(const TimerState &state);
/// 0.0 to 1.0, from whole milliseconds; 0.0 when the divisor is not positive.
[[nodiscard]] double ringProgress(const TimerState &state, Duration workLength);
[[nodiscard]] bool canPause(const TimerState &state);
[[nodiscard]] SpriteAnimation sprite(const TimerState &state);

} // namespace TimerStateView

} // namespace nubo
