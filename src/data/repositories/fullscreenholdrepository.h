// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/broadcast.h"
#include "core/result.h"
#include "data/models/fullscreenhold.h"
#include "data/sources/local/preferencesprovider.h"

namespace nubo {

/// The full-screen hold under its own preferences key, read from memory on every
/// load and announced on every save. A stored value that cannot be read turns
/// the hold off, and keepUnreadable() keeps its text under the key plus ".bad".
class FullScreenHoldRepository {
public:
    static inline const QString key = QStringLiteral("full_screen_hold");
    static inline const QString badKey = QStringLiteral("full_screen_hold.bad");

    explicit FullScreenHoldRepository(PreferencesProvider &prefs) : m_prefs(prefs) {}

    /// The defaults (on, no exceptions) when nothing is stored.
    [[nodiscard]] FullScreenHold load() const;
    /// Normalises, writes and publishes; a failing write changes nothing.
    Result<FullScreenHold> save(const FullScreenHold &hold);
    /// When the stored value cannot be read, copies its text to the ".bad" key
    /// (once per value) and logs one line.
    Status keepUnreadable();
    [[nodiscard]] Broadcast<FullScreenHold> &changes() { return m_changes; }

private:
    /// The stored value as text when there is one that does not read; else nothing.
    [[nodiscard]] std::optional<QString> unreadableText() const;

    PreferencesProvider &m_prefs;
    Broadcast<FullScreenHold> m_changes;
};

} // namespace nubo
