// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/tray/trayanimation.h"

namespace nubo::trayanimation {

QString stem(TrayAnimation a)
{
    switch (a) {
    case TrayAnimation::base: return QStringLiteral("base");
    case TrayAnimation::typing: return QStringLiteral("typing");
    case TrayAnimation::stretch: return QStringLiteral("stretch");
    case TrayAnimation::sleeping: return QStringLiteral("sleeping");
    case TrayAnimation::resting: return QStringLiteral("resting");
    }
    // Reached only for a value outside the enum, and gives an empty stem.
    return {};
}

int frameCount(TrayAnimation a)
{
    // base and resting are single-frame stills; the other animations alternate two frames.
    return a == TrayAnimation::base || a == TrayAnimation::resting ? 1 : 2;
}

int frameRate(TrayAnimation a)
{
    switch (a) {
    case TrayAnimation::base: return 0;
    case TrayAnimation::typing: return 4;
    case TrayAnimation::stretch: return 3;
    case TrayAnimation::sleeping: return 1;
    case TrayAnimation::resting: return 0;
    }
    return 0;
}

std::optional<std::chrono::milliseconds> framePeriod(TrayAnimation a)
{
    const int rate = frameRate(a);
    if (rate <= 0)
        return std::nullopt;
    // Integer division: typing at 4 frames a second gives 250 ms, stretch at 3 gives 333 ms, and
    // sleeping at 1 gives 1000 ms.
    return std::chrono::milliseconds(1000 / rate);
}

QString frame(TrayAnimation a, int i)
{
    // Frame indices start at 0 but the file names start at 1, so frame(typing, 0) is
    // "assets/tray/typing_1.png".
    return QStringLiteral("assets/tray/%1_%2.png").arg(stem(a)).arg(i + 1);
}

TrayAnimation forState(const TimerState &state)
{
    if (holds<TimerWorking>(state))
        return TrayAnimation::typing;
    if (holds<TimerWarning>(state))
        return TrayAnimation::stretch;
    if (holds<TimerIdlePaused>(state) || holds<TimerSteppedAway>(state))
        return TrayAnimation::sleeping;
    if (holds<TimerResting>(state))
        return TrayAnimation::resting;
    // Every other state, such as idle, on break, paused or snoozed, shows the still base icon.
    return TrayAnimation::base;
}

} // namespace nubo::trayanimation
