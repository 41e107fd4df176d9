// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/hostchannels.h"

namespace nubo {

QString ChannelReply::describe() const
{
    switch (kind) {
    case Kind::Success: return QStringLiteral("success");
    // A code "denied" and message "no access" give "denied: no access".
    case Kind::Error: return code + QStringLiteral(": ") + message;
    case Kind::NotImplemented: return QStringLiteral("not implemented");
    case Kind::Missing: return QStringLiteral("no handler");
    }
    // Only a kind outside the enum's four members ends up here.
    return {};
}

void HostChannels::setHandler(const QString &channel, Handler handler)
{
    // insert replaces any handler already set for the channel, so each channel holds one.
    m_handlers.insert(channel, std::move(handler));
}

void HostChannels::removeHandler(const QString &channel)
{
    m_handlers.remove(channel);
}

ChannelReply HostChannels::call(const QString &channel, const QString &method, QVariantMap arguments) const
{
    const auto it = m_handlers.constFind(channel);
    // A registered but empty std::function is treated as no handler and is never invoked.
    if (it == m_handlers.cend() || !*it)
        return ChannelReply::missing();
    // Detach so the handler never shares storage with the caller's map.
    arguments.detach();
    // The handler's reply goes back unchanged and synchronously, before call returns.
    return (*it)(method, arguments);
}

void HostChannels::setListener(const QString &channel, Listener listener)
{
    // Replaces the earlier listener for the channel, if there was one.
    m_listeners.insert(channel, std::move(listener));
}

void HostChannels::removeListener(const QString &channel)
{
    m_listeners.remove(channel);
}

void HostChannels::notify(const QString &channel, const QString &event, QVariantMap arguments) const
{
    const auto it = m_listeners.constFind(channel);
    // A missing or empty listener drops the event silently; the host learns nothing.
    if (it == m_listeners.cend() || !*it)
        return;
    arguments.detach();
    (*it)(event, arguments);
}

} // namespace nubo
