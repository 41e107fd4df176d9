#include "presentation/log.h"

namespace nubo {

Q_LOGGING_CATEGORY(lcPresentation, "nubo.presentation", QtInfoMsg)

} // namespace nubo
