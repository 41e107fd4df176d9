// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/hostchannels.h"
#include "host/channels/autostartentry.h"

namespace nubo::host {

/// "launch_at_startup": reads and changes launch at login.
class LaunchChannel {
public:
    explicit LaunchChannel(AutostartEntry entry = AutostartEntry()) : m_entry(std::move(entry)) {}
    ChannelReply handle(const QString &method, const QVariantMap &arguments);

private:
    AutostartEntry m_entry;
};

} // namespace nubo::host
