// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/log.h"

namespace nubo {

Q_LOGGING_CATEGORY(lcData, "nubo.data", QtInfoMsg)

} // namespace nubo
