// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/idletimesource.h"

#include "core/hostchannels.h"

#include <cmath>

namespace nubo {

Result<Duration> PlatformIdleTimeSource::idleTime()
{
    const auto reply = m_channels.call(channel::idle, channelmethod::getIdleSeconds);
    if (!reply.isSuccess())
        return Error{reply.describe()};
    // A null value counts as no idle time, so the user is treated as present.
    if (reply.value.isNull())
        return Duration::zero();
    bool ok = false;
    const double seconds = reply.value.toDouble(&ok);
    // A non-numeric, NaN or infinite value is an error that quotes the reply.
    if (!ok || !std::isfinite(seconds))
        return Error{QStringLiteral("unexpected reply ") + reply.value.toString()};
    // Seconds are rounded to whole milliseconds, e.g. 2.3456 s becomes 2346 ms, before conversion
    // to Duration.
    return std::chrono::duration_cast<Duration>(std::chrono::milliseconds(std::llround(seconds * 1000.0)));
}

} // namespace nubo
