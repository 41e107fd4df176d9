// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fx.h"

namespace nubo::art::fx {

void zee(Canvas &c, int x, int y, int size, const QColor &color)
{
    // The top and bottom bars are joined by a diagonal from upper right to lower left across the
    // inner rows; size 4 adds cells (x+2, y+1) and (x+1, y+2).
    c.rect(x, y, size, 1, color);
    c.rect(x, y + size - 1, size, 1, color);
    for (int i = 1; i < size - 1; ++i)
        c.px(x + size - 1 - i, y + i, color);
}

void sparkle(Canvas &c, int x, int y, const QColor &color, bool big)
{
    // A five-cell plus; `big` extends each arm to two cells, nine cells in all.
    c.px(x, y, color);
    c.px(x - 1, y, color);
    c.px(x + 1, y, color);
    c.px(x, y - 1, color);
    c.px(x, y + 1, color);
    if (big) {
        c.px(x - 2, y, color);
        c.px(x + 2, y, color);
        c.px(x, y - 2, color);
        c.px(x, y + 2, color);
    }
}

void drop(Canvas &c, int x, int y, const QColor &color)
{
    c.px(x, y, color);
    // One tip cell sits above a 3 × 2 body, whose upper-left cell is lightened as a highlight.
    c.rect(x - 1, y + 1, 3, 2, color);
    c.px(x - 1, y + 1, color.lighter(130));
}

void steam(Canvas &c, int x, int y, int phase, const QColor &color)
{
    for (int i = 0; i < 4; ++i) {
        // The wisp climbs four rows from y, two rows at x and two at x+1. Each step of phase
        // shifts that pattern by one row.
        const int dx = ((i + phase) % 4 < 2) ? 0 : 1;
        c.px(x + dx, y - i, color);
    }
}

} // namespace nubo::art::fx
