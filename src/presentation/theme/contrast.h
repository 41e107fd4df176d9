// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

namespace nubo::Contrast {

/// Contrast floors: body text, and large text or a mark (dot, outline, ring, icon).
inline constexpr double textMinimum = 4.5;
inline constexpr double markMinimum = 3.0;

/// WCAG 2 relative luminance of an opaque colour, 0 (black) to 1 (white).
[[nodiscard]] double relativeLuminance(const QColor &color);
/// (lighter + 0.05) / (darker + 0.05), from 1 to 21; `foreground` is first laid
/// over `background` when it is translucent.
[[nodiscard]] double ratio(const QColor &foreground, const QColor &background);
/// `foreground` laid over an opaque `background` by its alpha.
[[nodiscard]] QColor over(const QColor &foreground, const QColor &background);

} // namespace nubo::Contrast
