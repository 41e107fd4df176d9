#include "core/clock.h"

namespace nubo {

Clock systemClock()
{
    return [] { return LocalDateTime::now(); };
}

} // namespace nubo
