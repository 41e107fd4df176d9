// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/welcome_back/awaytext.h"

#include <QCoreApplication>

namespace nubo {

QString awayText(Duration away)
{
    // Rounding down gives these results: 59 s becomes 0 and reads "a moment", 119 s becomes 1 and
    // reads "1 minute", and 150 s becomes 2 and reads "%n minutes" with n = 2. A negative duration
    // also falls under 1.
    const auto minutes = std::chrono::floor<std::chrono::minutes>(away).count();
    if (minutes < 1)
        return QCoreApplication::translate("WelcomeBackScreen", "a moment");
    if (minutes == 1)
        return QCoreApplication::translate("WelcomeBackScreen", "1 minute");
    // The %n form lets each translation choose its own plural.
    return QCoreApplication::translate("WelcomeBackScreen", "%n minutes", nullptr, int(minutes));
}

} // namespace nubo
