#include "data/sources/local/jsonpreferencesstore.h"

#include "core/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <nlohmann/json.hpp>

namespace nubo {

using nlohmann::json;

QString JsonPreferencesStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/nubo/preferences.json");
}

Result<std::unique_ptr<JsonPreferencesStore>> JsonPreferencesStore::open(const QString &path)
{
    std::unique_ptr<JsonPreferencesStore> store(new JsonPreferencesStore(path));
    QFile file(path);
    if (!file.exists())
        return store;
    if (!file.open(QIODevice::ReadOnly))
        return Error{QStringLiteral("cannot read %1: %2").arg(path, file.errorString())};
    const QByteArray bytes = file.readAll();
    file.close();

    const json doc = json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (!doc.is_object()) {
        // Keep the damaged file for the user instead of overwriting it on the next save.
        const QString bad = path + QStringLiteral(".bad");
        QFile::remove(bad);
        if (!QFile::rename(path, bad))
            return Error{QStringLiteral("cannot move damaged %1 aside to %2").arg(path, bad)};
        logLine(QStringLiteral("JsonPreferencesStore: %1 is not valid JSON; kept it as %2 and started with defaults")
                    .arg(path, bad));
        return store;
    }

    for (const auto &[key, value] : doc.items()) {
        const QString k = QString::fromStdString(key);
        if (value.is_boolean())
            store->m_values.emplace(k, value.get<bool>());
        else if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<quint64>() > quint64(INT64_MAX)))
            store->m_values.emplace(k, value.get<qint64>());
        else if (value.is_string())
            store->m_values.emplace(k, QString::fromStdString(value.get<std::string>()));
        // Other JSON types are not preferences; they read as absent.
    }
    return store;
}

std::optional<bool> JsonPreferencesStore::getBool(const QString &key) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end() || !std::holds_alternative<bool>(it->second))
        return std::nullopt;
    return std::get<bool>(it->second);
}

std::optional<qint64> JsonPreferencesStore::getInt(const QString &key) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end() || !std::holds_alternative<qint64>(it->second))
        return std::nullopt;
    return std::get<qint64>(it->second);
}

std::optional<QString> JsonPreferencesStore::getString(const QString &key) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end() || !std::holds_alternative<QString>(it->second))
        return std::nullopt;
    return std::get<QString>(it->second);
}

Status JsonPreferencesStore::setBool(const QString &key, bool value)
{
    return set(key, value);
}

Status JsonPreferencesStore::setInt(const QString &key, qint64 value)
{
    return set(key, value);
}

Status JsonPreferencesStore::setString(const QString &key, const QString &value)
{
    return set(key, value);
}

Status JsonPreferencesStore::set(const QString &key, Value value)
{
    m_values.insert_or_assign(key, std::move(value));
    return write();
}

Status JsonPreferencesStore::write() const
{
    json doc = json::object();
    for (const auto &entry : m_values) {
        // Named, not a structured binding: clang 14 cannot capture those in lambdas.
        const std::string key = entry.first.toStdString();
        std::visit(
            [&](const auto &v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, QString>)
                    doc[key] = v.toStdString();
                else
                    doc[key] = v;
            },
            entry.second);
    }
    const std::string text = doc.dump(2) + "\n";

    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath()))
        return Error{QStringLiteral("cannot create folder %1").arg(info.absolutePath())};
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return Error{QStringLiteral("cannot write %1: %2").arg(m_path, file.errorString())};
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit())
        return Error{QStringLiteral("cannot write %1: %2").arg(m_path, file.errorString())};
    return ok();
}

} // namespace nubo
