// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/launchatlogingateway.h"

#include <memory>
#include <optional>

namespace nubo {

/// Launch at login for the settings screen and onboarding; failures are logged
/// and answered as nothing or false.
class StartupService {
public:
    explicit StartupService(std::unique_ptr<LaunchAtLoginGateway> gateway) : m_gateway(std::move(gateway)) {}

    /// The system's state, or nothing when it cannot be read.
    [[nodiscard]] std::optional<bool> isEnabled();
    /// True when the change went through.
    bool setEnabled(bool on);

private:
    std::unique_ptr<LaunchAtLoginGateway> m_gateway;
};

} // namespace nubo
