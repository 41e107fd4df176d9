// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace nubo {

/// Whether breaks are being held: by a call, by the user's do-not-disturb, or by
/// the application in front (full screen, or one the user always holds for).
struct MeetingStatus {
    bool inCall = false;
    bool doNotDisturb = false;
    bool appInFront = false;

    [[nodiscard]] MeetingStatus copyWith(std::optional<bool> inCall_, std::optional<bool> doNotDisturb_ = {},
                                         std::optional<bool> appInFront_ = {}) const
    {
        return {inCall_.value_or(inCall), doNotDisturb_.value_or(doNotDisturb), appInFront_.value_or(appInFront)};
    }
    [[nodiscard]] bool holdsBreaks() const { return inCall || doNotDisturb || appInFront; }
    bool operator==(const MeetingStatus &) const = default;
};

/// Whether a camera or a microphone is in use right now.
struct MediaActivity {
    bool camera = false;
    bool microphone = false;
    bool operator==(const MediaActivity &) const = default;
};

} // namespace nubo
