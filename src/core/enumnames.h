// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

namespace nubo {

/// One member of an enum and the name it is written as (in stored files,
/// route parameters and logs).
template <typename E>
struct EnumName {
    E value;
    QStringView name;
};

/// The name `table` gives `value`; empty when the table lacks it.
template <typename E, std::size_t N>
[[nodiscard]] QString nameOf(const std::array<EnumName<E>, N> &table, E value)
{
    for (const EnumName<E> &entry : table) {
        if (entry.value == value)
            return entry.name.toString();
    }
    return {};
}

/// The member named exactly `name` (case matters), if any.
template <typename E, std::size_t N>
[[nodiscard]] std::optional<E> fromName(const std::array<EnumName<E>, N> &table, QStringView name)
{
    for (const EnumName<E> &entry : table) {
        if (entry.name == name)
            return entry.value;
    }
    return std::nullopt;
}

} // namespace nubo
