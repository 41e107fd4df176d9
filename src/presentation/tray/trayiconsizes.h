// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace nubo::TrayIconSizes {

/// The sizes tray hosts ask for. Each tray frame is drawn at every one of them
/// (`{stem}_{n}.png` at 24, `{stem}_{n}-{size}.png` for the rest), so no host's
/// slot resamples it.
inline constexpr std::array<int, 7> all = {16, 22, 24, 32, 44, 48, 64};
inline constexpr int base = 24;

} // namespace nubo::TrayIconSizes
