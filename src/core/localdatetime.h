// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace nubo {

using Duration = std::chrono::microseconds;

/// A local (wall-clock) date-time with microsecond resolution, no zone attached.
class LocalDateTime {
public:
    using TimePoint = std::chrono::local_time<std::chrono::microseconds>;

    constexpr LocalDateTime() = default;
    constexpr explicit LocalDateTime(TimePoint tp) : m_tp(tp) {}

    /// Builds from calendar fields; out-of-range fields are a programming error.
    static LocalDateTime fromParts(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0,
                                   int microsecond = 0);
    /// The system's current local time.
    static LocalDateTime now();
    /// The local time at a UTC instant, in the zone last read from the system.
    static LocalDateTime fromUtc(std::chrono::sys_time<std::chrono::microseconds> utc);
    /// Reads the system's time zone again (TZ, /etc/localtime). Local times are
    /// otherwise converted in the zone read when the process first needed one.
    static void reloadTimeZone();

    /// ISO 8601 extended form: milliseconds always, three more digits only when
    /// the microseconds are not zero; no zone designator.
    [[nodiscard]] QString toIsoString() const;
    /// The offset from UTC that the system's zone gives this local time (for a time
    /// that a clock change made occur twice, the C library's pick of the two).
    [[nodiscard]] std::chrono::seconds utcOffset() const;
    /// toIsoString() followed by the offset, "+01:00" or "-05:30"; reads back as
    /// the same local time in the same zone.
    [[nodiscard]] QString toIsoStringWithOffset() const;
    /// Parses ISO 8601 text. Without a zone designator the value is local time; with
    /// "Z" or an offset it is converted to the system's local time.
    static std::optional<LocalDateTime> parseIso(const QString &text);

    /// The local calendar date, year padded to at least 4 digits: 2025-03-07.
    [[nodiscard]] QString dayKey() const;

    [[nodiscard]] constexpr TimePoint timePoint() const { return m_tp; }
    [[nodiscard]] std::chrono::year_month_day date() const;
    /// Midnight at the start of this date-time's day.
    [[nodiscard]] LocalDateTime startOfDay() const;

    LocalDateTime operator+(Duration d) const { return LocalDateTime(m_tp + d); }
    LocalDateTime operator-(Duration d) const { return LocalDateTime(m_tp - d); }
    Duration operator-(const LocalDateTime &other) const { return m_tp - other.m_tp; }
    auto operator<=>(const LocalDateTime &) const = default;
    bool operator==(const LocalDateTime &) const = default;

private:
    TimePoint m_tp{};
};

} // namespace nubo
