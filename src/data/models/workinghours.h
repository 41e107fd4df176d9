// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/localdatetime.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace nubo {

/// One stretch of work on a day, in minutes after midnight. An end at or before
/// the start runs past midnight into the next day (22:00–02:00); an end of 0 is
/// midnight.
struct WorkRange {
    int start = 0;
    int end = 0;
    bool operator==(const WorkRange &) const = default;
};

/// The hours the timer counts in. Off, every hour counts; on, the timer rests
/// outside them. Decided on the local wall clock, so clock changes, zone changes
/// and sleep need no bookkeeping of their own.
struct WorkingHours {
    bool enabled = false;
    /// Monday first; at most maxRangesPerDay each, sorted, not overlapping.
    std::array<QList<WorkRange>, 7> days{};

    bool operator==(const WorkingHours &) const = default;

    /// Raised whenever the stored form changes; a newer form reads as unreadable.
    static constexpr int version = 1;
    static constexpr int maxRangesPerDay = 2;
    static constexpr int minutesPerDay = 24 * 60;

    /// Off, with Monday to Friday 09:00–12:30 and 13:30–18:00 ready for when it is turned on.
    [[nodiscard]] static WorkingHours defaults();

    /// Minutes clamped to the day, empty ranges dropped, a day's ranges sorted and
    /// overlapping ones joined, at most maxRangesPerDay kept.
    [[nodiscard]] WorkingHours normalised() const;

    /// Whether the timer counts at this local time (always when off).
    [[nodiscard]] bool contains(const LocalDateTime &t) const;
    /// The next local time after t at which a range starts; nothing when off or
    /// when no day has a range.
    [[nodiscard]] std::optional<LocalDateTime> nextStart(const LocalDateTime &t) const;
    /// When the range t is in ends; nothing when t is in none.
    [[nodiscard]] std::optional<LocalDateTime> currentEnd(const LocalDateTime &t) const;
    /// Whether the timer counts at some moment of the local day that `day` falls on:
    /// always when off; on, when a range of that day, or one of the day before that
    /// runs past midnight, covers a time the clock shows that day (a range inside
    /// the hour a clock change skips covers none).
    [[nodiscard]] bool countsOn(const LocalDateTime &day) const;

    /// The stored text: {"version":1,"enabled":…,"days":[[["09:00","12:30"],…],…]}.
    [[nodiscard]] QString toText() const;
    /// Reads a stored text; nothing when it is not one (another version, another
    /// shape, a time that is not "HH:MM"). Values out of range are clamped.
    [[nodiscard]] static std::optional<WorkingHours> fromText(const QString &text);

    /// "09:00" for 540.
    [[nodiscard]] static QString minuteText(int minute);
    /// 540 for "09:00" or "9:00"; hours and minutes clamped; nothing when not a time.
    [[nodiscard]] static std::optional<int> parseMinute(const QString &text);
};

} // namespace nubo
