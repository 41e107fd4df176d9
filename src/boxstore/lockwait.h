// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <functional>

namespace nubo {

/// What Box::open does while another process holds a box's lock.
struct LockWait {
    /// Told once, as the wait begins. Without it the box logs a line of its own.
    std::function<void()> waiting;
    /// Waits up to the given time before the lock is tried again; false ends the
    /// wait and the open fails. Without it the open blocks until the lock is free.
    std::function<bool(std::chrono::milliseconds)> pause;
};

} // namespace nubo
