#include "presentation/features/break/mirroredvideo.h"

namespace nubo {

bool MirroredVideo::initialised() const
{
    return controller && controller->loaded();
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
