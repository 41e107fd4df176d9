// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/log.h"

namespace nubo {

Q_LOGGING_CATEGORY(lcApp, "nubo.app", QtInfoMsg)

} // namespace nubo
