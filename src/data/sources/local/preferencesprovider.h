// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/sources/local/preferencesstore.h"

#include <memory>

namespace nubo {

/// The app's one door to the preferences store, which it owns; every call passes
/// straight through.
class PreferencesProvider {
public:
    explicit PreferencesProvider(std::unique_ptr<PreferencesStore> store) : m_store(std::move(store)) {}

    [[nodiscard]] std::optional<bool> getBool(const QString &key) const { return m_store->getBool(key); }
    [[nodiscard]] std::optional<qint64> getInt(const QString &key) const { return m_store->getInt(key); }
    [[nodiscard]] std::optional<QString> getString(const QString &key) const { return m_store->getString(key); }

    Status setBool(const QString &key, bool value) { return m_store->setBool(key, value); }
    Status setInt(const QString &key, qint64 value) { return m_store->setInt(key, value); }
    Status setString(const QString &key, const QString &value) { return m_store->setString(key, value); }
    Status setValues(const std::vector<std::pair<QString, PreferencesStore::Value>> &values)
    {
        return m_store->setValues(values);
    }

private:
    std::unique_ptr<PreferencesStore> m_store;
};

} // namespace nubo
