#pragma once

#include <QRectF>
#include <QSize>

#include <optional>

namespace nubo {

/// Where one frame of a sheet goes in a size × size square: the frame is fitted
/// without distortion and centred, and the whole sheet is drawn shifted so that
/// only the current frame shows through the box.
struct SpriteLayout {
    /// The shown frame, centred in the square; drawing is clipped to it.
    QRectF box;
    /// Where the whole sheet is drawn: frameCount shown frames wide, moved left by
    /// frame × the shown frame width.
    QRectF sheet;
    /// The sheet's horizontal alignment inside the box: -1 first frame, +1 last, 0 single.
    double alignmentX = 0;

    [[nodiscard]] static SpriteLayout compute(QSize frameSize, int frameCount, int frame, double size);
    /// 1000 / fps rounded down; none when the sheet does not animate (one frame or fps <= 0).
    [[nodiscard]] static std::optional<int> frameIntervalMs(int frameCount, int framesPerSecond);
};

} // namespace nubo
