// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/broadcast.h"

namespace nubo {

/// The water reminders as the window service sees them: whether a prompt is up,
/// and every opening (true) and closing (false) of one.
class WaterPrompts {
public:
    virtual ~WaterPrompts() = default;
    [[nodiscard]] virtual bool isPromptShowing() const = 0;
    [[nodiscard]] virtual Broadcast<bool> &promptChanges() = 0;
};

} // namespace nubo
