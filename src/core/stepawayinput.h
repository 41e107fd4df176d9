// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace nubo {

/// A whole number of minutes from 1 to 480, white space around it allowed.
[[nodiscard]] std::optional<int> parseStepAwayMinutes(const QString &text);

} // namespace nubo
