#include "data/log.h"

namespace nubo {

Q_LOGGING_CATEGORY(lcData, "nubo.data", QtInfoMsg)

} // namespace nubo
