// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/mediaactivitysource.h"

#include "core/hostchannels.h"

namespace nubo {

Result<MediaActivity> PlatformMediaActivitySource::read()
{
    const auto reply = m_channels.call(channel::meeting, channelmethod::getMediaActivity);
    if (!reply.isSuccess())
        return Error{reply.describe()};
    // A value that is not a map gives an empty map, so both camera and microphone read as false.
    const QVariantMap map = reply.value.toMap();
    // Only a real bool true counts; absent, null or other types mean not in use.
    const auto flag = [&](const char *key) {
        const QVariant v = map.value(QString::fromLatin1(key));
        return v.typeId() == QMetaType::Bool && v.toBool();
    };
    return MediaActivity{flag("camera"), flag("microphone")};
}

} // namespace nubo
