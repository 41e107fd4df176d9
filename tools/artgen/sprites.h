#pragma once

#include "canvas.h"

#include <QString>

namespace nubo::art {

/// One frame of the named animation on a `width` × `height` art grid.
[[nodiscard]] Canvas spriteFrame(const QString &animation, int frame, int width, int height);

/// Nubo's head and shoulders on a 16 × 16 grid (portraits and the app icon).
[[nodiscard]] Canvas portrait(int expression);

} // namespace nubo::art
