#include "boxstore/log.h"

namespace nubo {

Q_LOGGING_CATEGORY(lcBoxStore, "nubo.boxstore", QtInfoMsg)

} // namespace nubo
