// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/random.h"

#include <QString>

#include <functional>
#include <optional>

namespace nubo {

class SettingsRepository;

/// Knows the user's name and picks, for a greeting, the plain form or the form
/// with the name in it (about one time in three when a name is set).
class Greeter {
public:
    explicit Greeter(SettingsRepository &settings, Random random = unseededRandom());

    /// The user's name, or nothing when none is set. Read afresh at each call.
    [[nodiscard]] std::optional<QString> name() const;
    /// plain, or named with every "{name}" replaced by the user's name.
    [[nodiscard]] QString line(const QString &plain, const QString &named) const;

private:
    SettingsRepository &m_settings;
    Random m_random;
};

} // namespace nubo
