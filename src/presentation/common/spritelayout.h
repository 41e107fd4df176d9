// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <optional>

namespace nubo {

/// Where one frame of a sheet goes in a size × size square. Pixel art is only
/// ever enlarged by a whole number: the frame is drawn at the largest whole
/// scale (device pixels per sheet pixel) that fits, at least 1, on whole device
/// pixels. With an anchor (Nubo's body centre in the frame) the anchor lands on
/// the square's centre and props reaching out to one side may cross the
/// square's edge; without one the frame is centred. Every animation shares one
/// frame and anchor, so Nubo keeps his size and place from one to the next.
struct SpriteLayout {
    /// Device pixels per sheet pixel.
    int scale = 1;
    /// The shown frame in logical pixels; drawing is clipped to it.
    QRectF box;
    /// Where the whole sheet is drawn: frameCount shown frames wide, moved left by
    /// frame × the shown frame width.
    QRectF sheet;
    /// The sheet's horizontal alignment inside the box: -1 first frame, +1 last, 0 single.
    double alignmentX = 0;

    /// `fitArt` > 0: only that many art pixels across must fit the square (his body
    /// on a small tile); the rest of the frame (props) may reach past it.
    [[nodiscard]] static SpriteLayout compute(QSize frameSize, int frameCount, int frame, double size,
                                              double devicePixelRatio = 1.0,
                                              std::optional<QPointF> anchor = std::nullopt, int fitArt = 0);
    /// 1000 / fps rounded down; none when the sheet does not animate (one frame or fps <= 0).
    [[nodiscard]] static std::optional<int> frameIntervalMs(int frameCount, int framesPerSecond);
};

} // namespace nubo
