// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"

namespace nubo::art::fx {

/// A "Z", `size` 3 or 4 cells.
void zee(Canvas &c, int x, int y, int size, const QColor &color);
/// A four-pointed sparkle (plus sign), `big` adds the diagonal tips.
void sparkle(Canvas &c, int x, int y, const QColor &color, bool big = false);
/// A falling drop of sweat or water.
void drop(Canvas &c, int x, int y, const QColor &color);
/// A small wisp of steam, wiggling with `phase`.
void steam(Canvas &c, int x, int y, int phase, const QColor &color);

} // namespace nubo::art::fx
