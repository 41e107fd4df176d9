#pragma once

#include "data/sources/local/preferencesstore.h"

#include <map>
#include <memory>
#include <variant>

namespace nubo {

/// Preferences kept as one JSON object in a file, read once at open and rewritten
/// atomically (temporary file, then rename) on every set.
class JsonPreferencesStore final : public PreferencesStore {
public:
    /// $XDG_CONFIG_HOME/nubo/preferences.json (default ~/.config/nubo/).
    [[nodiscard]] static QString defaultPath();

    /// Reads the file into memory. A missing file is an empty store. A file that is
    /// not a JSON object is moved aside to "<path>.bad" and the store starts empty;
    /// a file that cannot be read at all is an error.
    static Result<std::unique_ptr<JsonPreferencesStore>> open(const QString &path);

    [[nodiscard]] std::optional<bool> getBool(const QString &key) const override;
    [[nodiscard]] std::optional<qint64> getInt(const QString &key) const override;
    [[nodiscard]] std::optional<QString> getString(const QString &key) const override;

    Status setBool(const QString &key, bool value) override;
    Status setInt(const QString &key, qint64 value) override;
    Status setString(const QString &key, const QString &value) override;

    [[nodiscard]] const QString &path() const { return m_path; }

private:
    using Value = std::variant<bool, qint64, QString>;

    explicit JsonPreferencesStore(QString path) : m_path(std::move(path)) {}
    Status set(const QString &key, Value value);
    Status write() const;

    QString m_path;
    std::map<QString, Value> m_values;
};

} // namespace nubo
