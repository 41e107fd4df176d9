// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QTimer;

namespace nubo {

/// Milliseconds from `nowMs` on the monotonic clock to its next whole multiple
/// of `intervalMs` (0 when it is on one).
[[nodiscard]] int msUntilBeat(qint64 nowMs, int intervalMs);

/// Starts `timer` (with its interval set) on the beat of that interval: its
/// timeouts then fall on whole multiples of the interval of the monotonic clock,
/// where Qt's coarse timers of the same or a longer interval that it divides
/// settle (the tray's frames, the engine's tick), so their wake-ups coincide.
/// The timer runs at once; the first timeout may come up to one interval later.
void startOnBeat(QTimer &timer);

} // namespace nubo
