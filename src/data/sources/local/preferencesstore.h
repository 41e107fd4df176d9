// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/result.h"

#include <QString>

#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace nubo {

/// A key-value store that holds every value in memory once it is open. Getters
/// answer nothing for a missing key or a value of another type. A set changes the
/// in-memory value and returns when the value is on disk; a set that cannot be
/// written changes nothing, in memory or on disk, and returns the error.
class PreferencesStore {
public:
    using Value = std::variant<bool, qint64, QString>;

    virtual ~PreferencesStore() = default;

    [[nodiscard]] virtual std::optional<bool> getBool(const QString &key) const = 0;
    [[nodiscard]] virtual std::optional<qint64> getInt(const QString &key) const = 0;
    [[nodiscard]] virtual std::optional<QString> getString(const QString &key) const = 0;

    virtual Status setBool(const QString &key, bool value) = 0;
    virtual Status setInt(const QString &key, qint64 value) = 0;
    virtual Status setString(const QString &key, const QString &value) = 0;
    /// Sets every value in memory, in the given order, then writes them all at once:
    /// either all of them are stored or none.
    virtual Status setValues(const std::vector<std::pair<QString, Value>> &values) = 0;
};

} // namespace nubo
