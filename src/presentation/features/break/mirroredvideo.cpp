// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/break/mirroredvideo.h"

namespace nubo {

bool MirroredVideo::initialised() const
{
    // A clip counts as initialised only when there is a controller and it reports its media as
    // loaded.
    return controller && controller->loaded();
}

double MirroredVideo::position() const
{
    return controller ? double(controller->position()) / 1000.0 : 0.0;
}

quint64 MirroredVideoSlot::newKey()
{
    // The counter starts at 0 and is incremented before use, so the first key is 1 and 0, the
    // struct's default, is never handed out.
    static quint64 next = 0;
    return ++next;
}

} // namespace nubo
