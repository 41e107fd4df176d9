// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/theme/contrast.h"

#include <algorithm>
#include <cmath>

namespace nubo::Contrast {

namespace {
// Converts an 8-bit sRGB channel to linear light with the 0.03928 threshold of WCAG 2. For
// example, 0 gives 0 and 255 gives 1.
double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
} // namespace

double relativeLuminance(const QColor &color)
{
    // Colours in other specs are converted to RGB first; alpha plays no part in the result.
    const QColor c = color.toRgb();
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

QColor over(const QColor &foreground, const QColor &background)
{
    const QColor f = foreground.toRgb();
    const QColor b = background.toRgb();
    const double a = f.alphaF();
    // Each channel is mixed by the foreground's alpha and the result is opaque. For example, white
    // at alpha 0.5 over black gives 127.5, rounded to 128.
    const auto mix = [a](int x, int y) { return std::clamp(int(std::lround(x * a + y * (1 - a))), 0, 255); };
    return QColor(mix(f.red(), b.red()), mix(f.green(), b.green()), mix(f.blue(), b.blue()));
}

double ratio(const QColor &foreground, const QColor &background)
{
    // The translucent foreground is measured as it appears over the background. Taking the larger
    // value over the smaller makes the argument order irrelevant: black on white gives 1.05 / 0.05
    // = 21.
    const double a = relativeLuminance(over(foreground, background));
    const double b = relativeLuminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace nubo::Contrast
