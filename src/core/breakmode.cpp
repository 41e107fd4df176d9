#include "core/breakmode.h"

namespace nubo {

QString breakModeName(BreakMode m)
{
    return nameOf(breakModeNames, m);
}

std::optional<BreakMode> breakModeFromName(const QString &name)
{
    return fromName(breakModeNames, name);
}

QString breakModeLabel(BreakMode m)
{
    switch (m) {
    case BreakMode::easy: return QStringLiteral("Easy");
    case BreakMode::medium: return QStringLiteral("Medium");
    case BreakMode::hard: return QStringLiteral("Hard");
    }
    return {};
}

QString breakModeDescription(BreakMode m)
{
    switch (m) {
    case BreakMode::easy: return QStringLiteral("Skip or snooze any break, anytime.");
    case BreakMode::medium: return QStringLiteral("Skip unlocks after part of the break is done.");
    case BreakMode::hard: return QStringLiteral("No skipping. A couple of emergency skips a day.");
    }
    return {};
}

QString breakModeChip(BreakMode m)
{
    return breakModeLabel(m) + QStringLiteral(" mode");
}

} // namespace nubo
