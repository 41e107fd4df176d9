// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/result.h"

namespace nubo {

class HostChannels;

/// Reads and changes whether Nubo starts at login.
class LaunchAtLoginGateway {
public:
    virtual ~LaunchAtLoginGateway() = default;
    virtual Result<bool> isEnabled() = 0;
    virtual Status setEnabled(bool on) = 0;
};

/// Asks the host over "launch_at_startup". Changes only what differs, so an
/// already-enabled entry is not rewritten.
class PlatformLaunchAtLoginGateway final : public LaunchAtLoginGateway {
public:
    explicit PlatformLaunchAtLoginGateway(HostChannels &channels) : m_channels(channels) {}
    Result<bool> isEnabled() override;
    Status setEnabled(bool on) override;

private:
    HostChannels &m_channels;
};

} // namespace nubo
