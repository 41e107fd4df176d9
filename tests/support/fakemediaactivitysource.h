// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/mediaactivitysource.h"

namespace nubo::test {

/// Camera and microphone as the test sets them (both off by default); counts the reads.
class FakeMediaActivitySource final : public MediaActivitySource {
public:
    Result<MediaActivity> next = MediaActivity{};
    int calls = 0;
    Result<MediaActivity> read() override
    {
        ++calls;
        return next;
    }
};

} // namespace nubo::test
