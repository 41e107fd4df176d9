#pragma once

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

/// The member name, as the route's "pane" parameter writes it.
[[nodiscard]] QString name(SettingsPane pane);
[[nodiscard]] std::optional<SettingsPane> fromName(const QString &name);
/// The sidebar label, which is also the pane's title.
[[nodiscard]] QString label(SettingsPane pane);
[[nodiscard]] QString subtitle(SettingsPane pane);

} // namespace settingspanes

} // namespace nubo
