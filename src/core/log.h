// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

namespace nubo {

/// Log lines of the core (the router). Failures are warnings, everything
/// else info, so both show by default; lines read "ClassName: what happened".
Q_DECLARE_LOGGING_CATEGORY(lcCore)

} // namespace nubo
