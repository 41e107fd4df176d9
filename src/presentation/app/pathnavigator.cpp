/*
 * Keeps the current path without its query. Moving to a different path emits pathChanged, then
 * calls every live listener.
 */
#include "pathnavigator.h"

namespace nubo {

void PathNavigator::go(const QString &location)
{
    const QString path = location.section(u'?', 0, 0);
    if (path == m_path)
        return;
    m_path = path;
    emit pathChanged(path);
    // Iterates a copy, so a callback may subscribe during the loop. Cancelled entries are emptied
    // and skipped.
    const auto listeners = m_listeners;
    for (const auto &l : listeners)
        if (*l)
            (*l)();
}

Subscription PathNavigator::listenLocation(std::function<void()> onChange)
{
    auto entry = std::make_shared<std::function<void()>>(std::move(onChange));
    m_listeners.push_back(entry);
    return Subscription([entry] { *entry = nullptr; });
}

} // namespace nubo
