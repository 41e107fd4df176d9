#pragma once

#include "core/localdatetime.h"

#include <functional>

namespace nubo {

/// Returns the current local date-time. Every service takes one so tests can
/// drive time.
using Clock = std::function<LocalDateTime()>;

[[nodiscard]] Clock systemClock();

} // namespace nubo
