#include "core/log.h"

namespace nubo {

Q_LOGGING_CATEGORY(lcCore, "nubo.core", QtInfoMsg)

} // namespace nubo
