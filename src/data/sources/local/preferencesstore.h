#pragma once

#include "core/result.h"

#include <QString>

#include <optional>

namespace nubo {

/// A key-value store that holds every value in memory once it is open. Getters
/// answer nothing for a missing key or a value of another type. A set changes the
/// in-memory value at once and returns when the value is on disk.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;

    [[nodiscard]] virtual std::optional<bool> getBool(const QString &key) const = 0;
    [[nodiscard]] virtual std::optional<qint64> getInt(const QString &key) const = 0;
    [[nodiscard]] virtual std::optional<QString> getString(const QString &key) const = 0;

    virtual Status setBool(const QString &key, bool value) = 0;
    virtual Status setInt(const QString &key, qint64 value) = 0;
    virtual Status setString(const QString &key, const QString &value) = 0;
};

} // namespace nubo
