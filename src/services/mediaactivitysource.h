// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/result.h"
#include "services/meetingstatus.h"

namespace nubo {

class HostChannels;

/// Camera and microphone activity.
class MediaActivitySource {
public:
    virtual ~MediaActivitySource() = default;
    virtual Result<MediaActivity> read() = 0;
};

/// Asks the host ("nubo/meeting" "getMediaActivity"); missing or null values
/// count as not in use.
class PlatformMediaActivitySource final : public MediaActivitySource {
public:
    explicit PlatformMediaActivitySource(HostChannels &channels) : m_channels(channels) {}
    Result<MediaActivity> read() override;

private:
    HostChannels &m_channels;
};

} // namespace nubo
