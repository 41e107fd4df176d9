// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/log.h"

namespace nubo {

Q_LOGGING_CATEGORY(lcServices, "nubo.services", QtInfoMsg)

} // namespace nubo
