// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/appearance.h"

namespace nubo {

QString appearanceName(Appearance a)
{
    return nameOf(appearanceNames, a);
}

std::optional<Appearance> appearanceFromName(const QString &name)
{
    return fromName(appearanceNames, name);
}

} // namespace nubo
