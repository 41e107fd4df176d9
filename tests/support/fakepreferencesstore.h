// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/sources/local/preferencesstore.h"

#include <QStringList>

#include <map>
#include <variant>

namespace nubo::test {

/// In-memory preferences that record the order of writes and can fail on a key.
/// Like the real store, a failed write changes nothing.
class FakePreferencesStore final : public PreferencesStore {
public:
    std::map<QString, Value> values;
    /// Every key set, in order.
    QStringList writes;
    /// How many times the whole store was written (one per set, one per setValues).
    int fileWrites = 0;
    QString failOnKey;

    std::optional<bool> getBool(const QString &key) const override { return get<bool>(key); }
    std::optional<qint64> getInt(const QString &key) const override { return get<qint64>(key); }
    std::optional<QString> getString(const QString &key) const override { return get<QString>(key); }

    Status setBool(const QString &key, bool value) override { return set(key, value); }
    Status setInt(const QString &key, qint64 value) override { return set(key, value); }
    Status setString(const QString &key, const QString &value) override { return set(key, value); }
    Status setValues(const std::vector<std::pair<QString, Value>> &batch) override
    {
        ++fileWrites;
        bool fails = false;
        for (const auto &[key, value] : batch) {
            writes.append(key);
            fails = fails || key == failOnKey;
        }
        if (fails)
            return Error{QStringLiteral("disk full")};
        for (const auto &[key, value] : batch)
            values.insert_or_assign(key, value);
        return ok();
    }

private:
    template <typename T>
    std::optional<T> get(const QString &key) const
    {
        const auto it = values.find(key);
        if (it == values.end() || !std::holds_alternative<T>(it->second))
            return std::nullopt;
        return std::get<T>(it->second);
    }
    Status set(const QString &key, Value v)
    {
        writes.append(key);
        ++fileWrites;
        if (key == failOnKey)
            return Error{QStringLiteral("disk full")};
        values.insert_or_assign(key, std::move(v));
        return ok();
    }
};

} // namespace nubo::test
