// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/frontwindowsource.h"

namespace nubo::test {

/// The front window as the test sets it; show() changes it and reports the
/// change as the host would. Counts the reads.
class FakeFrontWindowSource final : public FrontWindowSource {
public:
    Result<FrontWindow> next = FrontWindow{};
    Result<QStringList> apps = QStringList{};
    int reads = 0;
    Result<FrontWindow> read() override
    {
        ++reads;
        return next;
    }
    Result<QStringList> runningApps() override { return apps; }
    void show(FrontWindow window)
    {
        next = std::move(window);
        emit changed();
    }
};

} // namespace nubo::test
