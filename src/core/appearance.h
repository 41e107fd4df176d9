// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/enumnames.h"

#include <QObject>
#include <QString>

#include <array>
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

/// The stored names; users' preference files hold them, so they never change.
inline constexpr std::array<EnumName<Appearance>, 3> appearanceNames = {{
    {Appearance::light, u"light"},
    {Appearance::dark, u"dark"},
    {Appearance::system, u"system"},
}};

[[nodiscard]] QString appearanceName(Appearance a);
[[nodiscard]] std::optional<Appearance> appearanceFromName(const QString &name);

} // namespace nubo
