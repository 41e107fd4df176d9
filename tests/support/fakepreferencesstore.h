#pragma once

#include "data/sources/local/preferencesstore.h"

#include <QStringList>

#include <map>
#include <variant>

namespace nubo::test {

/// In-memory preferences that record the order of writes and can fail on a key.
class FakePreferencesStore final : public PreferencesStore {
public:
    using Value = std::variant<bool, qint64, QString>;

    std::map<QString, Value> values;
    QStringList writes;
    QString failOnKey;

    std::optional<bool> getBool(const QString &key) const override { return get<bool>(key); }
    std::optional<qint64> getInt(const QString &key) const override { return get<qint64>(key); }
    std::optional<QString> getString(const QString &key) const override { return get<QString>(key); }

    Status setBool(const QString &key, bool value) override { return set(key, value); }
    Status setInt(const QString &key, qint64 value) override { return set(key, value); }
    Status setString(const QString &key, const QString &value) override { return set(key, value); }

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
        values.insert_or_assign(key, std::move(v));
        if (key == failOnKey)
            return Error{QStringLiteral("disk full")};
        return ok();
    }
};

} // namespace nubo::test
