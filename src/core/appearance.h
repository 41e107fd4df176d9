#pragma once

#include <QString>

#include <optional>

namespace nubo {

/// Light, dark, or follow the desktop. Stored by member name.
enum class Appearance { light, dark, system };

[[nodiscard]] QString appearanceName(Appearance a);
[[nodiscard]] std::optional<Appearance> appearanceFromName(const QString &name);

} // namespace nubo
