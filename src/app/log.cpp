#include "app/log.h"

namespace nubo {

Q_LOGGING_CATEGORY(lcApp, "nubo.app", QtInfoMsg)

} // namespace nubo
