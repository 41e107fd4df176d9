// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/subscription.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <functional>
#include <memory>
#include <vector>

namespace nubo {

/// Delivers every published value to each current listener later on the event
/// loop (queued), in publishing order. A listener added after a publish does not
/// get that value; a cancelled listener gets nothing more, even if already queued.
template <typename T>
class Broadcast {
public:
    using Listener = std::function<void(const T &)>;

    Broadcast() = default;
    Broadcast(const Broadcast &) = delete;
    Broadcast &operator=(const Broadcast &) = delete;
    ~Broadcast()
    {
        *m_alive = false;
        for (auto &l : m_listeners)
            l->alive = false;
    }

    Subscription listen(Listener fn)
    {
        auto entry = std::make_shared<Entry>(Entry{std::move(fn), true});
        m_listeners.push_back(entry);
        std::weak_ptr<Entry> weak = entry;
        return Subscription([this, weak, alive = m_alive] {
            if (auto e = weak.lock())
                e->alive = false;
            if (*alive)
                prune();
        });
    }

    void publish(const T &value)
    {
        for (const auto &entry : m_listeners) {
            if (!entry->alive)
                continue;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [entry, value] {
                    if (entry->alive)
                        entry->fn(value);
                },
                Qt::QueuedConnection);
        }
    }

    [[nodiscard]] std::size_t listenerCount() const { return m_listeners.size(); }

private:
    struct Entry {
        Listener fn;
        bool alive;
    };

    void prune()
    {
        std::erase_if(m_listeners, [](const auto &e) { return !e->alive; });
    }

    std::vector<std::shared_ptr<Entry>> m_listeners;
    // Lets a subscription outliving its broadcast cancel safely.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace nubo
