#include "presentation/common/spritelayout.h"

namespace nubo {

SpriteLayout SpriteLayout::compute(QSize frameSize, int frameCount, int frame, double size)
{
    SpriteLayout l;
    if (frameSize.isEmpty() || frameCount < 1)
        return l;
    const double ratio = double(frameSize.width()) / double(frameSize.height());
    const double shownW = ratio >= 1 ? size : size * ratio;
    const double shownH = ratio >= 1 ? size / ratio : size;
    l.box = QRectF((size - shownW) / 2, (size - shownH) / 2, shownW, shownH);
    l.sheet = QRectF(l.box.x() - frame * shownW, l.box.y(), shownW * frameCount, shownH);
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
