// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>

namespace nubo {

class AppPalette;

/// A font and the colour its text is drawn in.
struct TextStyle {
    QFont font;
    QColor color;

    bool operator==(const TextStyle &) const = default;
};

namespace MutedTextStyle {
/// `style` with its colour replaced by the palette's textMuted.
[[nodiscard]] TextStyle muted(const TextStyle &style, const AppPalette &palette);
} // namespace MutedTextStyle

} // namespace nubo
