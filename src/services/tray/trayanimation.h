// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/timerstate.h"

#include <QString>

#include <chrono>
#include <optional>

namespace nubo {

/// The tray icon's animations, each a few frames under "assets/tray/".
enum class TrayAnimation { base, typing, stretch, sleeping, resting };

namespace trayanimation {

[[nodiscard]] QString stem(TrayAnimation a);
[[nodiscard]] int frameCount(TrayAnimation a);
/// Frames a second; 0 for the still icon.
[[nodiscard]] int frameRate(TrayAnimation a);
/// 1000 / frame rate milliseconds (integer division); none when still.
[[nodiscard]] std::optional<std::chrono::milliseconds> framePeriod(TrayAnimation a);
/// "assets/tray/{stem}_{i + 1}.png".
[[nodiscard]] QString frame(TrayAnimation a, int i);
/// The animation shown while the timer is in `state`.
[[nodiscard]] TrayAnimation forState(const TimerState &state);

} // namespace trayanimation

} // namespace nubo
