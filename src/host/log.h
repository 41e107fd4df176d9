// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

namespace nubo::host {

/// Log lines of the host: channels and platform monitors. Failures are warnings, everything
/// else info, so both show by default; lines read "ClassName: what happened".
Q_DECLARE_LOGGING_CATEGORY(lcHost)

/// Nubo's own lines reach the console as their plain text, without the
/// category Qt puts before them; Qt's lines keep theirs. A QT_MESSAGE_PATTERN
/// set by the user wins.
void keepLogLinesPlain();

} // namespace nubo::host
