// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/sources/local/preferencesstore.h"

#include "boxstore/fileops.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>

namespace nubo {

/// Preferences kept as one JSON object in a file, read once at open and rewritten
/// whole on every set: a temporary file beside it is written, synced and renamed
/// over it, every step checked, so a failed write leaves the old file as it was.
/// Keys this program does not know, and values of other types, stay in the file.
class JsonPreferencesStore final : public PreferencesStore {
public:
    /// $XDG_CONFIG_HOME/nubo/preferences.json (default ~/.config/nubo/).
    [[nodiscard]] static QString defaultPath();

    /// Reads the file into memory. A missing file is an empty store. A file that is
    /// not a JSON object, is larger than maxFileSize or nests values deeper than
    /// boundedjson::maxDepth is moved aside to "<path>.bad-<date-time>" (never over
    /// an earlier one) and the store starts empty; a file that cannot be read at
    /// all is an error. Reading takes time linear in the file's size;
    /// keepGoing, asked now and then, can stop it (an error). ops defaults to the
    /// real file system.
    static Result<std::unique_ptr<JsonPreferencesStore>> open(const QString &path, std::shared_ptr<FileOps> ops = {},
                                                              const std::function<bool()> &keepGoing = {});

    /// The largest preferences file read; a larger one is set aside like a damaged one.
    static constexpr qsizetype maxFileSize = 32 * 1024 * 1024;

    [[nodiscard]] std::optional<bool> getBool(const QString &key) const override;
    [[nodiscard]] std::optional<qint64> getInt(const QString &key) const override;
    [[nodiscard]] std::optional<QString> getString(const QString &key) const override;

    Status setBool(const QString &key, bool value) override;
    Status setInt(const QString &key, qint64 value) override;
    Status setString(const QString &key, const QString &value) override;
    Status setValues(const std::vector<std::pair<QString, Value>> &values) override;

    [[nodiscard]] const QString &path() const { return m_path; }

private:
    using Json = nlohmann::ordered_json;

    JsonPreferencesStore(QString path, std::shared_ptr<FileOps> ops) : m_path(std::move(path)), m_ops(std::move(ops)) {}
    Status write(const Json &doc) const;

    QString m_path;
    std::shared_ptr<FileOps> m_ops;
    // The file's object as read and since written, in its own key order.
    Json m_doc = Json::object();
    // The values of the types a getter answers, for reads without parsing.
    std::map<QString, Value> m_values;
};

} // namespace nubo
