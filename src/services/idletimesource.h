// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/localdatetime.h"
#include "core/result.h"

namespace nubo {

class HostChannels;

/// How long the user has been without input.
class IdleTimeSource {
public:
    virtual ~IdleTimeSource() = default;
    virtual Result<Duration> idleTime() = 0;
};

/// Asks the host ("nubo/idle" "getIdleSeconds"); seconds rounded to whole
/// milliseconds, a null reply counting as zero.
class PlatformIdleTimeSource final : public IdleTimeSource {
public:
    explicit PlatformIdleTimeSource(HostChannels &channels) : m_channels(channels) {}
    Result<Duration> idleTime() override;

private:
    HostChannels &m_channels;
};

} // namespace nubo
