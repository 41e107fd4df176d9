// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/localdatetime.h"

#include <QString>

namespace nubo {

/// An absence in words: "a moment" under a minute, "1 minute", "{m} minutes",
/// whole minutes rounded down.
[[nodiscard]] QString awayText(Duration away);

} // namespace nubo
