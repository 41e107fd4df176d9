// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/greeter.h"

#include "data/repositories/settingsrepository.h"

#include <memory>

namespace nubo {

Greeter::Greeter(SettingsRepository &settings, Random random) : m_settings(settings), m_random(std::move(random)) {}

std::optional<QString> Greeter::name() const
{
    // Settings are loaded again at every call, so a rename shows up without a restart; an empty
    // name counts as none.
    QString userName = m_settings.load().userName;
    if (userName.isEmpty())
        return std::nullopt;
    return userName;
}

QString Greeter::line(const QString &plain, const QString &named) const
{
    const auto userName = name();
    if (!userName)
        return plain;
    // Only a draw of 0 from m_random(3) gives the named form; every other draw keeps plain.
    if (m_random(3) != 0)
        return plain;
    // named is copied before replace(), which changes the string in place; every "{name}" is
    // replaced, and a named text without one comes back unchanged.
    return QString(named).replace(QStringLiteral("{name}"), *userName);
}

} // namespace nubo
