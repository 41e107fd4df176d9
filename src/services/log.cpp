#include "services/log.h"

namespace nubo {

Q_LOGGING_CATEGORY(lcServices, "nubo.services", QtInfoMsg)

} // namespace nubo
