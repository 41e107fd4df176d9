// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/channels/launchchannel.h"

namespace nubo::host {

ChannelReply LaunchChannel::handle(const QString &method, const QVariantMap &arguments)
{
    if (method == channelmethod::launchAtStartupIsEnabled)
        return ChannelReply::success(m_entry.isEnabled());
    if (method == channelmethod::launchAtStartupSetEnabled) {
        // Only a real boolean true enables; anything else disables.
        const QVariant value = arguments.value(QStringLiteral("setEnabledValue"));
        const bool enable = value.typeId() == QMetaType::Bool && value.toBool();
        if (const Status st = m_entry.setEnabled(enable); !st)
            return ChannelReply::error(QStringLiteral("failed"), st.error().message);
        return ChannelReply::success();
    }
    return ChannelReply::notImplemented();
}

} // namespace nubo::host
