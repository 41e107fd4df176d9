// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/broadcast.h"
#include "core/result.h"
#include "data/models/workinghours.h"
#include "data/sources/local/preferencesprovider.h"

namespace nubo {

/// Working hours under their own preferences key, read from memory on every load
/// and announced on every save. A stored value that cannot be read means off
/// (every hour counts), and keepUnreadable() keeps its text under the key plus ".bad".
class WorkingHoursRepository {
public:
    static inline const QString key = QStringLiteral("working_hours");
    static inline const QString badKey = QStringLiteral("working_hours.bad");

    explicit WorkingHoursRepository(PreferencesProvider &prefs) : m_prefs(prefs) {}

    /// The defaults (off, weekday hours ready) when nothing is stored or it cannot be read.
    [[nodiscard]] WorkingHours load() const;
    /// Normalises, writes and publishes; a failing write changes nothing.
    Result<WorkingHours> save(const WorkingHours &hours);
    /// When the stored value cannot be read, copies its text to the ".bad" key
    /// (once per value) and logs one line.
    Status keepUnreadable();
    [[nodiscard]] Broadcast<WorkingHours> &changes() { return m_changes; }

private:
    /// The stored value as text when there is one that does not read; else nothing.
    [[nodiscard]] std::optional<QString> unreadableText() const;

    PreferencesProvider &m_prefs;
    Broadcast<WorkingHours> m_changes;
};

} // namespace nubo
