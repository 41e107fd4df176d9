// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/enumnames.h"

#include <QString>

#include <array>
#include <optional>

namespace nubo {

/// The settings screen's panes, in sidebar order.
enum class SettingsPane { timer, breakMode, exercises, water, smartPausing, general };

namespace settingspanes {

inline constexpr std::array<SettingsPane, 6> all = {SettingsPane::timer,        SettingsPane::breakMode,
                                                    SettingsPane::exercises,    SettingsPane::water,
                                                    SettingsPane::smartPausing, SettingsPane::general};

/// The member names, as the route's "pane" parameter writes them.
inline constexpr std::array<EnumName<SettingsPane>, 6> names = {{
    {SettingsPane::timer, u"timer"},
    {SettingsPane::breakMode, u"breakMode"},
    {SettingsPane::exercises, u"exercises"},
    {SettingsPane::water, u"water"},
    {SettingsPane::smartPausing, u"smartPausing"},
    {SettingsPane::general, u"general"},
}};

[[nodiscard]] QString name(SettingsPane pane);
[[nodiscard]] std::optional<SettingsPane> fromName(const QString &name);
/// The sidebar label, which is also the pane's title.
[[nodiscard]] QString label(SettingsPane pane);
[[nodiscard]] QString subtitle(SettingsPane pane);

} // namespace settingspanes

} // namespace nubo
