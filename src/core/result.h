// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace nubo {

/// An error carried as a value: where it happened is in the message.
struct Error {
    QString message;
    bool operator==(const Error &) const = default;
};

/// A value or an error. Errors in storage and channels travel as values.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_v(std::move(value)) {}
    Result(Error error) : m_v(std::move(error)) {}

    [[nodiscard]] bool ok() const { return m_v.index() == 0; }
    explicit operator bool() const { return ok(); }
    [[nodiscard]] const T &value() const & { return std::get<0>(m_v); }
    [[nodiscard]] T &value() & { return std::get<0>(m_v); }
    [[nodiscard]] T &&value() && { return std::get<0>(std::move(m_v)); }
    [[nodiscard]] const Error &error() const { return std::get<1>(m_v); }
    const T &operator*() const & { return value(); }
    const T *operator->() const { return &value(); }

private:
    std::variant<T, Error> m_v;
};

/// Completion without a value.
struct Done {
    bool operator==(const Done &) const = default;
};
using Status = Result<Done>;
inline Status ok()
{
    return Done{};
}

} // namespace nubo

/// Returns the error of expr, a Status or a Result, from the enclosing function,
/// which returns a Status or a Result of any type; goes on when expr succeeded.
#define NUBO_TRY(expr)                                                                                                 \
    do {                                                                                                               \
        if (auto nubo_try_ = (expr); !nubo_try_)                                                                       \
            return nubo_try_.error();                                                                                  \
    } while (false)
