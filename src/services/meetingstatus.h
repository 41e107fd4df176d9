#pragma once

#include <optional>

namespace nubo {

/// Whether breaks are being held: by a call, or by the user's do-not-disturb.
struct MeetingStatus {
    bool inCall = false;
    bool doNotDisturb = false;

    [[nodiscard]] MeetingStatus copyWith(std::optional<bool> inCall_, std::optional<bool> doNotDisturb_ = {}) const
    {
        return {inCall_.value_or(inCall), doNotDisturb_.value_or(doNotDisturb)};
    }
    bool operator==(const MeetingStatus &) const = default;
};

/// Whether a camera or a microphone is in use right now.
struct MediaActivity {
    bool camera = false;
    bool microphone = false;
    bool operator==(const MediaActivity &) const = default;
};

} // namespace nubo
