#pragma once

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

} // namespace nubo::choices
