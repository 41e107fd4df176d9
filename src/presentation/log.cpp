// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/log.h"

namespace nubo {

Q_LOGGING_CATEGORY(lcPresentation, "nubo.presentation", QtInfoMsg)

} // namespace nubo
