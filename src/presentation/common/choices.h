// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/waterformat.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace nubo::choices {

// A row of choices offered as labels: the index of the current value (-1 when
// the stored value is not among them) and the value behind a chosen index.

template <typename T, std::size_t N>
[[nodiscard]] int indexOf(const std::array<T, N> &choices, T value)
{
    const auto it = std::find(choices.begin(), choices.end(), value);
    return it == choices.end() ? -1 : int(it - choices.begin());
}

template <typename T, std::size_t N>
[[nodiscard]] std::optional<T> at(const std::array<T, N> &choices, int index)
{
    if (index < 0 || index >= int(N))
        return std::nullopt;
    return choices[std::size_t(index)];
}

/// The focus lengths, reminder intervals and water goals that settings and
/// onboarding both offer.
inline constexpr std::array workMinutes{25, 45, 50, 60};
inline constexpr std::array waterIntervals{20, 30, 45, 60};
inline constexpr std::array waterGoals{1500, 2000, 2500, 3000};

/// One label per value: `pattern` with the value for its %1 ("%1 min").
template <std::size_t N>
[[nodiscard]] QStringList labels(const std::array<int, N> &values, const QString &pattern)
{
    QStringList out;
    for (const int n : values)
        out << pattern.arg(n);
    return out;
}

/// "1,500 ml" for each amount.
template <std::size_t N>
[[nodiscard]] QStringList mlLabels(const std::array<int, N> &values)
{
    QStringList out;
    for (const int ml : values)
        out << formatMl(ml);
    return out;
}

} // namespace nubo::choices
