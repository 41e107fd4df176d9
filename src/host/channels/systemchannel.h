// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/hostchannels.h"

struct ca_context;

namespace nubo::host {

/// "nubo/system": plays the sound theme's "complete" event. The context is kept
/// so a playing chime is not cut off; it is made anew after a failure so the
/// chime comes back when a sound server appears.
class SystemChannel {
public:
    SystemChannel() = default;
    ~SystemChannel();
    SystemChannel(const SystemChannel &) = delete;
    SystemChannel &operator=(const SystemChannel &) = delete;

    ChannelReply handle(const QString &method, const QVariantMap &arguments);
    /// True when playback started.
    bool playChime();

private:
    ca_context *m_context = nullptr;
};

} // namespace nubo::host
