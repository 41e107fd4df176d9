// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/frontwindowsource.h"

#include "core/hostchannels.h"

namespace nubo {

// Registers a listener on the windows channel; only the frontWindowChanged event raises changed,
// and the event's payload is ignored, so callers must call read() for the new state.
PlatformFrontWindowSource::PlatformFrontWindowSource(HostChannels &channels, QObject *parent)
    : FrontWindowSource(parent), m_channels(channels)
{
    m_channels.setListener(channel::windows, [this](const QString &event, const QVariantMap &) {
        if (event == channelevent::frontWindowChanged)
            emit changed();
    });
}

PlatformFrontWindowSource::~PlatformFrontWindowSource()
{
    // Drops the listener so the lambda capturing this is not called once the object is gone.
    m_channels.removeListener(channel::windows);
}

Result<FrontWindow> PlatformFrontWindowSource::read()
{
    const auto reply = m_channels.call(channel::windows, channelmethod::getFrontWindow);
    // Without a host there is no window to hold for; a host that cannot tell says so.
    if (reply.kind == ChannelReply::Kind::Missing)
        return FrontWindow{};
    // A reply with no host was handled above; any other failed reply becomes an Error carrying the
    // reply's description.
    if (!reply.isSuccess())
        return Error{reply.describe()};
    const QVariantMap map = reply.value.toMap();
    // Only a value that really is a bool and true counts; an absent key, a null or a string such
    // as "true" reads as false.
    const auto flag = [&](const char *key) {
        const QVariant v = map.value(QString::fromLatin1(key));
        return v.typeId() == QMetaType::Bool && v.toBool();
    };
    // A missing or non-list appNames entry gives an empty list, which matches no listed
    // application.
    return FrontWindow{flag("fullScreen"), flag("own"), map.value(QStringLiteral("appNames")).toStringList()};
}

Result<QStringList> PlatformFrontWindowSource::runningApps()
{
    const auto reply = m_channels.call(channel::windows, channelmethod::listWindows);
    // Unlike read(), there is no case for a missing host here: every reply that is not a success
    // becomes an Error.
    if (!reply.isSuccess())
        return Error{reply.describe()};
    return reply.value.toStringList();
}

} // namespace nubo
