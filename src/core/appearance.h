#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace nubo {

namespace appearances {
Q_NAMESPACE

/// Light, dark, or follow the desktop. Stored by member name; the settings, the
/// root view and the theme all speak this one enum.
enum class Appearance { light, dark, system };
Q_ENUM_NS(Appearance)

} // namespace appearances

using appearances::Appearance;

[[nodiscard]] QString appearanceName(Appearance a);
[[nodiscard]] std::optional<Appearance> appearanceFromName(const QString &name);

} // namespace nubo
