// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace nubo {

/// Hands memory the process has freed back to the system. Freed heap pages
/// otherwise stay with the process; after a break they add up to megabytes.
void returnFreedMemory();

} // namespace nubo
