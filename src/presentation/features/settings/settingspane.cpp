// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/settings/settingspane.h"

#include <QCoreApplication>

namespace nubo::settingspanes {

QString name(SettingsPane pane)
{
    // The spelling comes from `names`, the same text the route's "pane" parameter carries.
    return nameOf(names, pane);
}

std::optional<SettingsPane> fromName(const QString &text)
{
    // Text that matches no entry gives an empty optional. The view model then falls back to the
    // timer pane when it opens, and keeps its selection when it follows a route.
    return nubo::fromName(names, text);
}

QString label(SettingsPane pane)
{
    // Every enumerator returns here. The final empty string is reached only by a value cast from
    // outside the enum. The translation context is "SettingsPane".
    switch (pane) {
    case SettingsPane::timer: return QCoreApplication::translate("SettingsPane", "Timer");
    case SettingsPane::breakMode: return QCoreApplication::translate("SettingsPane", "Break mode");
    case SettingsPane::exercises: return QCoreApplication::translate("SettingsPane", "Exercises");
    case SettingsPane::water: return QCoreApplication::translate("SettingsPane", "Water");
    case SettingsPane::smartPausing: return QCoreApplication::translate("SettingsPane", "Smart pausing");
    case SettingsPane::general: return QCoreApplication::translate("SettingsPane", "General");
    }
    return {};
}

QString subtitle(SettingsPane pane)
{
    // This uses the same switch and fallback as label; each case returns one translated sentence.
    switch (pane) {
    case SettingsPane::timer:
        return QCoreApplication::translate("SettingsPane", "How long you focus before each stretch break.");
    case SettingsPane::breakMode:
        return QCoreApplication::translate("SettingsPane", "How strict should your buddy be about breaks?");
    case SettingsPane::exercises:
        return QCoreApplication::translate("SettingsPane", "We rotate these so breaks never feel repetitive.");
    case SettingsPane::water:
        return QCoreApplication::translate("SettingsPane", "A small card now and then asks how much you drank.");
    case SettingsPane::smartPausing:
        return QCoreApplication::translate("SettingsPane",
                                           "Your buddy won't nag you when you're already away or busy.");
    case SettingsPane::general: return QCoreApplication::translate("SettingsPane", "App behaviour and appearance.");
    }
    return {};
}

} // namespace nubo::settingspanes
