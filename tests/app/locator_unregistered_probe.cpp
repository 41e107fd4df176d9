// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Looks up a type nobody registered; the locator must abort and name the type.
// The abort is turned into exit status 42 so the test runner can see it.
#include "core/servicelocator.h"

#include <csignal>
#include <unistd.h>

namespace nubo {
struct NeverRegistered {};
} // namespace nubo

int main()
{
    std::signal(SIGABRT, [](int) { _exit(42); });
    nubo::ServiceLocator locator;
    (void)locator.get<nubo::NeverRegistered>();
    return 0;
}
