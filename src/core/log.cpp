// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log.h"

namespace nubo {

Q_LOGGING_CATEGORY(lcCore, "nubo.core", QtInfoMsg)

} // namespace nubo
