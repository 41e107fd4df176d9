// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/common/spritelayout.h"

#include <algorithm>
#include <cmath>

namespace nubo {

SpriteLayout SpriteLayout::compute(QSize frameSize, int frameCount, int frame, double size, double devicePixelRatio,
                                   std::optional<QPointF> anchor, int fitArt)
{
    SpriteLayout l;
    if (frameSize.isEmpty() || frameCount < 1 || devicePixelRatio <= 0)
        return l;
    const double dpr = devicePixelRatio;
    // A hair of tolerance so 96 × 1.25 = 120 device pixels is not read as 119.999.
    const double device = std::floor(size * dpr + 1e-6);
    const int fit =
        fitArt > 0 ? int(device / fitArt) : int(std::min(device / frameSize.width(), device / frameSize.height()));
    l.scale = std::max(1, fit);
    const int w = frameSize.width() * l.scale;
    const int h = frameSize.height() * l.scale;
    // Rounded to the nearest device pixel, so the anchor is off the centre by half a device pixel at most.
    const QPointF at = anchor.value_or(QPointF(frameSize.width() / 2.0, frameSize.height() / 2.0));
    const double x = std::floor(device / 2 - at.x() * l.scale + 0.5);
    const double y = std::floor(device / 2 - at.y() * l.scale + 0.5);
    l.box = QRectF(x / dpr, y / dpr, w / dpr, h / dpr);
    l.sheet = QRectF(l.box.x() - frame * l.box.width(), l.box.y(), l.box.width() * frameCount, l.box.height());
    l.alignmentX = frameCount > 1 ? (2.0 * frame) / (frameCount - 1) - 1 : 0;
    return l;
}

std::optional<int> SpriteLayout::frameIntervalMs(int frameCount, int framesPerSecond)
{
    if (frameCount <= 1 || framesPerSecond <= 0)
        return std::nullopt;
    return 1000 / framesPerSecond;
}

} // namespace nubo
