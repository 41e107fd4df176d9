#include "core/breakmode.h"

namespace nubo {

QString breakModeName(BreakMode m)
{
    switch (m) {
    case BreakMode::easy:
        return QStringLiteral("easy");
    case BreakMode::medium:
        return QStringLiteral("medium");
    case BreakMode::hard:
        return QStringLiteral("hard");
    }
    return {};
}

std::optional<BreakMode> breakModeFromName(const QString &name)
{
    for (auto m : {BreakMode::easy, BreakMode::medium, BreakMode::hard})
        if (breakModeName(m) == name)
            return m;
    return std::nullopt;
}

QString breakModeLabel(BreakMode m)
{
    switch (m) {
    case BreakMode::easy:
        return QStringLiteral("Easy");
    case BreakMode::medium:
        return QStringLiteral("Medium");
    case BreakMode::hard:
        return QStringLiteral("Hard");
    }
    return {};
}

QString breakModeDescription(BreakMode m)
{
    switch (m) {
    case BreakMode::easy:
        return QStringLiteral("Skip or snooze any break, anytime.");
    case BreakMode::medium:
        return QStringLiteral("Skip unlocks after part of the break is done.");
    case BreakMode::hard:
        return QStringLiteral("No skipping. A couple of emergency skips a day.");
    }
    return {};
}

QString breakModeChip(BreakMode m)
{
    return breakModeLabel(m) + QStringLiteral(" mode");
}

} // namespace nubo
