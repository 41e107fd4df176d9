#include "presentation/features/settings/settingspane.h"

namespace nubo::settingspanes {

QString name(SettingsPane pane)
{
    return nameOf(names, pane);
}

std::optional<SettingsPane> fromName(const QString &text)
{
    return nubo::fromName(names, text);
}

QString label(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::timer: return QStringLiteral("Timer");
    case SettingsPane::breakMode: return QStringLiteral("Break mode");
    case SettingsPane::exercises: return QStringLiteral("Exercises");
    case SettingsPane::water: return QStringLiteral("Water");
    case SettingsPane::smartPausing: return QStringLiteral("Smart pausing");
    case SettingsPane::general: return QStringLiteral("General");
    }
    return {};
}

QString subtitle(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::timer: return QStringLiteral("How long you focus before each stretch break.");
    case SettingsPane::breakMode: return QStringLiteral("How strict should your buddy be about breaks?");
    case SettingsPane::exercises: return QStringLiteral("We rotate these so breaks never feel repetitive.");
    case SettingsPane::water: return QStringLiteral("A small card now and then asks how much you drank.");
    case SettingsPane::smartPausing:
        return QStringLiteral("Your buddy won't nag you when you're already away or busy.");
    case SettingsPane::general: return QStringLiteral("App behaviour and appearance.");
    }
    return {};
}

} // namespace nubo::settingspanes
