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

/// Water reminders that never prompt.
class NoWaterPrompts final : public WaterPrompts {
public:
    [[nodiscard]] bool isPromptShowing() const override { return false; }
    [[nodiscard]] Broadcast<bool> &promptChanges() override { return m_changes; }

private:
    Broadcast<bool> m_changes;
};

} // namespace nubo
