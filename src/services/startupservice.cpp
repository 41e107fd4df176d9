// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/startupservice.h"

#include "services/log.h"

namespace nubo {

std::optional<bool> StartupService::isEnabled()
{
    const auto result = m_gateway->isEnabled();
    // A failed read is logged and answered as nullopt, which callers can tell apart from a
    // successful false.
    if (!result) {
        qCWarning(lcServices).noquote() << QStringLiteral("StartupService: cannot read launch at login: ")
                                               + result.error().message;
        return std::nullopt;
    }
    return result.value();
}

bool StartupService::setEnabled(bool on)
{
    // The gateway's error message stays in the log; the caller only learns that the change failed.
    if (const Status st = m_gateway->setEnabled(on); !st) {
        qCWarning(lcServices).noquote() << QStringLiteral("StartupService: cannot change launch at login: ")
                                               + st.error().message;
        return false;
    }
    return true;
}

} // namespace nubo
