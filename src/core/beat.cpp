// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/beat.h"

#include <QTimer>

#include <chrono>

namespace nubo {

int msUntilBeat(qint64 nowMs, int intervalMs)
{
    if (intervalMs <= 0 || nowMs < 0)
        return 0;
    return int((intervalMs - nowMs % intervalMs) % intervalMs);
}

void startOnBeat(QTimer &timer)
{
    const int interval = timer.interval();
    timer.start();
    // Qt's timers count on the monotonic clock, as the steady clock does here.
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    const int wait = msUntilBeat(now.count(), interval);
    if (interval < 20 || wait == 0)
        return;
    // Started again on the beat; a coarse timer keeps that phase from then on.
    // Nothing happens if the owner stopped it or changed its interval meanwhile.
    QTimer::singleShot(wait, Qt::PreciseTimer, &timer, [&timer, interval] {
        if (timer.isActive() && timer.interval() == interval)
            timer.start();
    });
}

} // namespace nubo
