// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/broadcast.h"
#include "core/result.h"
#include "data/models/settings.h"
#include "data/sources/local/preferencesprovider.h"

namespace nubo {

/// Loads the settings record from the preferences (an in-memory read) and saves
/// it whole, normalised, announcing every saved record on changes().
class SettingsRepository {
public:
    explicit SettingsRepository(PreferencesProvider &prefs) : m_prefs(prefs) {}

    /// Never fails; missing or unknown values take their defaults, and every value
    /// goes through normalise(), as a save would write it.
    [[nodiscard]] Settings load() const;
    /// Sets all 23 keys in their fixed order (and "reduce_motion" once the user
    /// chose) and writes the preferences once, then
    /// publishes the normalised record. A failing write changes nothing and
    /// publishes nothing.
    Result<Settings> save(const Settings &settings);
    [[nodiscard]] Broadcast<Settings> &changes() { return m_changes; }
    /// Whether the last save reached the file (true before any save).
    [[nodiscard]] bool isSaving() const { return m_saving; }
    /// Announces every change of isSaving().
    [[nodiscard]] Broadcast<bool> &savingChanges() { return m_savingChanges; }

    /// The record as save() would write it.
    [[nodiscard]] static Settings normalise(Settings s);
    /// Three comma-separated integers, unclamped; anything else gives nothing.
    [[nodiscard]] static std::optional<std::vector<int>> parsePresets(const std::optional<QString> &text);
    /// Control characters, line breaks and bidirectional controls removed, trimmed,
    /// then cut to the first 30 user-perceived characters.
    [[nodiscard]] static QString normaliseUserName(const QString &name);
    /// Whether a character never stays in a user name.
    [[nodiscard]] static bool isStrippedFromName(char32_t c);
    /// The first `count` user-perceived characters (an emoji of several code points is one).
    [[nodiscard]] static QString firstCharacters(const QString &text, int count);

    /// The longest user name, in user-perceived characters.
    static constexpr int maxUserNameLength = 30;

private:
    PreferencesProvider &m_prefs;
    Broadcast<Settings> m_changes;
    bool m_saving = true;
    Broadcast<bool> m_savingChanges;
};

} // namespace nubo
