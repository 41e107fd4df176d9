// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/hostchannels.h"

namespace nubo::test {

/// The host's "launch_at_startup" channel: a stored switch that can refuse
/// changes or fail to be read.
struct FakeLaunchAtLogin {
    bool enabled = false;
    bool refuse = false;
    bool unreadable = false;
    int changes = 0;

    void install(HostChannels &channels)
    {
        channels.setHandler(channel::launchAtStartup, [this](const QString &method, const QVariantMap &args) {
            if (method == QLatin1String("launchAtStartupIsEnabled"))
                return unreadable ? ChannelReply::error(QStringLiteral("io"), QStringLiteral("unreadable"))
                                  : ChannelReply::success(enabled);
            if (method == QLatin1String("launchAtStartupSetEnabled")) {
                if (refuse)
                    return ChannelReply::error(QStringLiteral("denied"), QStringLiteral("not allowed"));
                enabled = args.value(QStringLiteral("setEnabledValue")).toBool();
                ++changes;
                return ChannelReply::success();
            }
            return ChannelReply::notImplemented();
        });
    }
};

} // namespace nubo::test
