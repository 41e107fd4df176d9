#pragma once

#include <QString>

namespace nubo {

/// Writes one plain log line ("ClassName: what happened") to the debug console
/// through Qt's message handler, so tests can capture it.
void logLine(const QString &line);

} // namespace nubo
