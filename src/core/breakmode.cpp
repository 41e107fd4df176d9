// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/breakmode.h"

#include <QCoreApplication>

namespace nubo {

// Looks the member up in breakModeNames; a value the table lacks gives an empty string rather than
// a failure.
QString breakModeName(BreakMode m)
{
    return nameOf(breakModeNames, m);
}

// Only an exact, case-sensitive stored name matches, so a translated label or "Easy" gives
// nullopt.
std::optional<BreakMode> breakModeFromName(const QString &name)
{
    return fromName(breakModeNames, name);
}

// Translated under the "BreakMode" context for display; breakModeName, not this, gives the form
// that is stored.
QString breakModeLabel(BreakMode m)
{
    switch (m) {
    case BreakMode::easy: return QCoreApplication::translate("BreakMode", "Easy");
    case BreakMode::medium: return QCoreApplication::translate("BreakMode", "Medium");
    case BreakMode::hard: return QCoreApplication::translate("BreakMode", "Hard");
    }
    // Reached only for a value outside the three members; the caller gets an empty string.
    return {};
}

QString breakModeDescription(BreakMode m)
{
    switch (m) {
    case BreakMode::easy: return QCoreApplication::translate("BreakMode", "Skip or snooze any break, anytime.");
    case BreakMode::medium:
        return QCoreApplication::translate("BreakMode", "Skip unlocks after part of the break is done.");
    case BreakMode::hard:
        return QCoreApplication::translate("BreakMode", "No skipping. A couple of emergency skips a day.");
    }
    return {};
}

QString breakModeChip(BreakMode m)
{
    // Wraps the translated label, so medium reads "Medium mode" before translation.
    return QCoreApplication::translate("BreakMode", "%1 mode").arg(breakModeLabel(m));
}

} // namespace nubo
