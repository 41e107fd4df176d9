// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/channels/systemchannel.h"

#include <canberra.h>

namespace nubo::host {

// The context is destroyed only if one exists, since it stays null until the first chime and again
// after any failure.
SystemChannel::~SystemChannel()
{
    if (m_context)
        ca_context_destroy(m_context);
}

bool SystemChannel::playChime()
{
    // The context is made lazily on the first chime, or again after a failure reset it to null; a
    // failed create leaves it null, so the next call tries afresh.
    if (!m_context) {
        if (ca_context_create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            return false;
        }
        ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, "Nubo", CA_PROP_APPLICATION_ID, "app.nubo.Nubo",
                                CA_PROP_APPLICATION_ICON_NAME, "app.nubo.Nubo", nullptr);
    }
    const int result =
        ca_context_play(m_context, 1, CA_PROP_EVENT_ID, "complete", CA_PROP_EVENT_DESCRIPTION, "Break time", nullptr);
    // A failed play drops the whole context rather than reusing one that may stay broken; the next
    // call then starts from creation again.
    if (result != CA_SUCCESS) {
        ca_context_destroy(m_context);
        m_context = nullptr;
        return false;
    }
    return true;
}

ChannelReply SystemChannel::handle(const QString &method, const QVariantMap &)
{
    if (method != channelmethod::playChime)
        return ChannelReply::notImplemented();
    // Any other method is not implemented; the reply carries whether playback started, so a
    // missing sound server shows as false, not as an error.
    return ChannelReply::success(playChime());
}

} // namespace nubo::host
