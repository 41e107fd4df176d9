// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxstore/boxindex.h"

namespace nubo {

namespace {

// Keeps the latest entry per key in two ordered maps, one for integer keys and one for text keys,
// and makes every change reversible. apply() sends the change to applyTo(), which returns what the
// key held before; apply() packs that with the old counter and deleted count into an Undo, and
// undo() puts all three back through restoreIn().
template <typename Map, typename K>
std::optional<BoxEntry> applyTo(Map &map, const K &key, std::optional<BoxEntry> entry)
{
    std::optional<BoxEntry> previous;
    // Appends mostly come in key order: a key past the last one is new.
    if (entry && (map.empty() || map.key_comp()(std::prev(map.end())->first, key))) {
        map.emplace_hint(map.end(), key, std::move(*entry));
        return previous;
    }
    auto it = map.find(key);
    if (it != map.end()) {
        previous = std::move(it->second);
        if (entry)
            it->second = std::move(*entry);
        else
            map.erase(it);
    } else if (entry) {
        map.emplace(key, std::move(*entry));
    }
    return previous;
}

template <typename Map, typename K>
void restoreIn(Map &map, const K &key, std::optional<BoxEntry> previous)
{
    if (previous)
        map.insert_or_assign(key, std::move(*previous));
    else
        map.erase(key);
}

} // namespace

const BoxEntry *BoxIndex::find(const BoxKey &key) const
{
    if (key.isText()) {
        const auto it = m_texts.find(key.textKey());
        return it == m_texts.end() ? nullptr : &it->second;
    }
    const auto it = m_ints.find(key.intKey());
    return it == m_ints.end() ? nullptr : &it->second;
}

BoxIndex::Undo BoxIndex::apply(const BoxKey &key, std::optional<BoxEntry> entry)
{
    Undo undo{key, std::nullopt, m_counter, m_deleted};
    const bool adds = entry.has_value();
    undo.previous = key.isText() ? applyTo(m_texts, key.textKey(), std::move(entry))
                                 : applyTo(m_ints, key.intKey(), std::move(entry));
    // The counter only rises, and only when an integer key is added; deletes never lower it.
    // Starting at -1, a first add of key 0 makes it 0; with counter 5, key 3 leaves it at 5 and
    // key 9 makes it 9.
    if (adds && !key.isText() && qint64(key.intKey()) > m_counter)
        m_counter = key.intKey();
    // A replace or a delete of an existing key supersedes one frame; deleting a missing key counts
    // nothing.
    if (undo.previous)
        ++m_deleted;
    return undo;
}

void BoxIndex::undo(Undo change)
{
    if (change.key.isText())
        restoreIn(m_texts, change.key.textKey(), std::move(change.previous));
    else
        restoreIn(m_ints, change.key.intKey(), std::move(change.previous));
    // The saved counts overwrite the current ones, so any apply() made after this change is lost
    // from them.
    m_counter = change.counter;
    m_deleted = change.deleted;
}

} // namespace nubo
