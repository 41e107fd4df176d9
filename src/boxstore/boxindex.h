// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boxstore/boxkey.h"

#include <QByteArray>

#include <map>
#include <optional>

namespace nubo {

/// The latest frame of one key: its UTF-8 text and where the frame lies in the file.
/// Values read at open refer into the box's copy of the file (no copy per value);
/// hand out deep copies only.
struct BoxEntry {
    QByteArray value;
    quint64 offset = 0;
    quint32 length = 0;
};

/// The in-memory index of an open box: the latest frame per key, the
/// auto-increment counter and the count of superseded frames.
class BoxIndex {
public:
    /// What apply() changed, enough to put it back.
    struct Undo {
        BoxKey key;
        std::optional<BoxEntry> previous;
        qint64 counter;
        quint64 deleted;
    };

    [[nodiscard]] const BoxEntry *find(const BoxKey &key) const;
    /// Replaces or adds the key's frame, or removes the key when entry is empty.
    Undo apply(const BoxKey &key, std::optional<BoxEntry> entry);
    void undo(Undo change);

    [[nodiscard]] size_t size() const { return m_ints.size() + m_texts.size(); }
    [[nodiscard]] qint64 counter() const { return m_counter; }
    [[nodiscard]] quint64 deleted() const { return m_deleted; }
    void resetDeleted() { m_deleted = 0; }

    /// Visits every live key in key order.
    template <typename F>
    void forEach(F &&f) const
    {
        for (const auto &[k, e] : m_ints)
            f(BoxKey(k), e);
        for (const auto &[k, e] : m_texts)
            f(BoxKey(k), e);
    }
    /// Visits every live entry in key order, allowing changes to it (not to its key).
    template <typename F>
    void forEachEntry(F &&f)
    {
        for (auto &[k, e] : m_ints)
            f(e);
        for (auto &[k, e] : m_texts)
            f(e);
    }

private:
    std::map<quint32, BoxEntry> m_ints;
    std::map<QString, BoxEntry, CodeUnitLess> m_texts;
    qint64 m_counter = -1;
    quint64 m_deleted = 0;
};

} // namespace nubo
