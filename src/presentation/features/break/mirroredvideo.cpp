#include "presentation/features/break/mirroredvideo.h"

namespace nubo {

bool MirroredVideo::initialised() const
{
    if (!controller)
        return false;
    switch (controller->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::EndOfMedia:
        return true;
    default:
        return false;
    }
}

double MirroredVideo::position() const
{
    return controller ? double(controller->position()) / 1000.0 : 0.0;
}

quint64 MirroredVideoSlot::newKey()
{
    static quint64 next = 0;
    return ++next;
}

} // namespace nubo
