// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/localdatetime.h"
#include "presentation/features/stats/statsloaded.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nubo {

/// "1 day", otherwise "0 days", "2 days".
[[nodiscard]] QString streakLabel(int days);
/// One label per date: "Today" for the last, otherwise the weekday's short name in `locale`
/// ("Mon" to "Sun" in English).
[[nodiscard]] QStringList weekLabels(const std::vector<LocalDateTime> &dates, const QLocale &locale = QLocale());
/// The character's line for the day's breaks and streak; `name` is the user's
/// name, or nothing when none is set.
[[nodiscard]] QString mascotMessage(const StatsLoaded &state, const std::optional<QString> &name);

} // namespace nubo
