// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/launchatlogingateway.h"

#include "core/hostchannels.h"

namespace nubo {

Result<bool> PlatformLaunchAtLoginGateway::isEnabled()
{
    const auto reply = m_channels.call(channel::launchAtStartup, channelmethod::launchAtStartupIsEnabled);
    if (!reply.isSuccess())
        return Error{reply.describe()};
    // A successful reply that is not a bool is an error rather than false.
    if (reply.value.typeId() != QMetaType::Bool)
        return Error{QStringLiteral("no answer")};
    return reply.value.toBool();
}

Status PlatformLaunchAtLoginGateway::setEnabled(bool on)
{
    // The current state is read first; if that fails, the failure is returned and nothing is
    // written.
    const auto current = isEnabled();
    if (!current)
        return current.error();
    // Asking for the state already in place returns ok without calling the host.
    if (current.value() == on)
        return ok();
    // The new state goes under the "setEnabledValue" argument; on success it is not read back to
    // confirm.
    const auto reply = m_channels.call(channel::launchAtStartup, channelmethod::launchAtStartupSetEnabled,
                                       {{QStringLiteral("setEnabledValue"), on}});
    if (!reply.isSuccess())
        return Error{reply.describe()};
    return ok();
}

} // namespace nubo
