// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nubo {

/// Holding breaks for the application in front: while one is full screen (the
/// switch), and per application, by window class, always or never.
struct FullScreenHold {
    bool enabled = true;
    /// Hold breaks while these are in front, full screen or not.
    QStringList alwaysHold;
    /// Never hold breaks for these, not even full screen.
    QStringList neverHold;

    bool operator==(const FullScreenHold &) const = default;

    /// Raised whenever the stored form changes; a newer form reads as unreadable.
    static constexpr int version = 1;
    static constexpr int maxApps = 32;
    static constexpr int maxNameLength = 100;

    /// Every stored value is off: nothing holds.
    [[nodiscard]] static FullScreenHold off() { return {false, {}, {}}; }

    /// Names trimmed, without control characters, cut to maxNameLength, empty ones
    /// and repeats (in any case) dropped, at most maxApps per list; a name on both
    /// lists stays on the "always" list only.
    [[nodiscard]] FullScreenHold normalised() const;

    /// The stored text: {"version":1,"enabled":…,"always":[…],"never":[…]}.
    [[nodiscard]] QString toText() const;
    /// Reads a stored text; nothing when it is not one (another version, another
    /// shape, a value of another type). Values in range are normalised.
    [[nodiscard]] static std::optional<FullScreenHold> fromText(const QString &text);

    /// Whether an application with these window class names is on a list.
    [[nodiscard]] static bool listed(const QStringList &list, const QStringList &names);
};

} // namespace nubo
