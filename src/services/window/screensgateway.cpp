// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/window/screensgateway.h"

#include "core/hostchannels.h"

namespace nubo {

ScreensReply PlatformScreensGateway::call(const QString &method)
{
    const ChannelReply reply = m_channels.call(channel::screens, method);
    // An error counts as failed even when it also has no value; only a reply that is not an error
    // can be unavailable.
    if (reply.kind == ChannelReply::Kind::Error)
        return {ScreensReply::Kind::failed, reply.describe()};
    if (reply.isAbsent())
        return {ScreensReply::Kind::unavailable, reply.describe()};
    return {ScreensReply::Kind::done, {}, reply.value.isNull() ? 0.0 : reply.value.toDouble()};
}

ScreensReply PlatformScreensGateway::coverOtherScreens()
{
    // Each public call passes only its channel method name to call, so all four map replies the
    // same way.
    return call(channelmethod::coverOtherScreens);
}

ScreensReply PlatformScreensGateway::uncoverScreens()
{
    return call(channelmethod::uncoverScreens);
}

ScreensReply PlatformScreensGateway::clampToScreen()
{
    return call(channelmethod::clampToScreen);
}

ScreensReply PlatformScreensGateway::trayYCorrection()
{
    return call(channelmethod::trayYCorrection);
}

} // namespace nubo
