// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxstore/log.h"

namespace nubo {

Q_LOGGING_CATEGORY(lcBoxStore, "nubo.boxstore", QtInfoMsg)

} // namespace nubo
