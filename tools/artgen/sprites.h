// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"

#include <QString>

namespace nubo::art {

/// One frame of the named animation on a `width` × `height` art grid.
[[nodiscard]] Canvas spriteFrame(const QString &animation, int frame, int width, int height);

/// The art grid an animation was laid out on: this many columns, 32 rows.
[[nodiscard]] int spriteCanvasWidth(const QString &animation);
inline constexpr int spriteCanvasHeight = 32;

/// Nubo's head and shoulders on a 16 × 16 grid (portraits and the app icon).
[[nodiscard]] Canvas portrait(int expression);

} // namespace nubo::art
