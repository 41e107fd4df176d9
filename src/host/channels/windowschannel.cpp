// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/channels/windowschannel.h"

#include "host/log.h"

namespace nubo::host {

WindowsChannel::WindowsChannel(HostChannels &channels, bool follow, QByteArray display)
    : m_channels(channels), m_watch(std::move(display))
{
    // The watch is the connection's context and a member of this channel, so the lambda never runs
    // after the channel is gone. The event carries no data; listeners ask getFrontWindow for
    // details.
    QObject::connect(&m_watch, &FrontWindowWatch::changed, &m_watch,
                     [this] { m_channels.notify(channel::windows, channelevent::frontWindowChanged); });
    // With follow false the watch never starts, and handle then answers every method as not
    // implemented; a failed start only warns.
    if (follow && !m_watch.start())
        qCWarning(lcHost).noquote() << QStringLiteral("nubo: cannot follow the front window: no X server answers");
}

ChannelReply WindowsChannel::handle(const QString &method, const QVariantMap &)
{
    if (!m_watch.running())
        return ChannelReply::notImplemented();
    if (method == channelmethod::getFrontWindow) {
        // Held by reference; its three fields are put into the reply map, which is what the caller
        // receives.
        const auto &front = m_watch.front();
        return ChannelReply::success(QVariantMap{{QStringLiteral("fullScreen"), front.fullScreen},
                                                 {QStringLiteral("own"), front.own},
                                                 {QStringLiteral("appNames"), front.appNames}});
    }
    if (method == channelmethod::listWindows)
        return ChannelReply::success(m_watch.runningApps());
    return ChannelReply::notImplemented();
}

} // namespace nubo::host
