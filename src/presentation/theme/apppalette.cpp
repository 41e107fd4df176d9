// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/theme/apppalette.h"

#include "presentation/theme/apptheme.h"

#include <algorithm>
#include <cmath>

namespace nubo {

namespace {
// Rounds to the nearest integer and clamps to 0–255, so t outside 0..1 cannot leave the byte
// range. For example, a = 0, b = 255 and t = 0.5 gives 127.5, which lround makes 128.
int lerpChannel(int a, int b, double t)
{
    return std::clamp(int(std::lround(a + (b - a) * t)), 0, 255);
}
} // namespace

// Alpha is interpolated like the colour channels, so blending toward a translucent colour also
// blends its transparency.
QColor lerpColor(const QColor &a, const QColor &b, double t)
{
    return QColor(lerpChannel(a.red(), b.red(), t), lerpChannel(a.green(), b.green(), t),
                  lerpChannel(a.blue(), b.blue(), t), lerpChannel(a.alpha(), b.alpha(), t));
}

AppPalette AppPalette::light()
{
    return {QColor(0xFF, 0xF7, 0xE6), QColor(0xFF, 0xFF, 0xFF), QColor(0xF5, 0xEB, 0xDA),
            QColor(0x93, 0x84, 0x66), QColor(0x1A, 0x14, 0x10), QColor(0x5C, 0x54, 0x46)};
}

AppPalette AppPalette::dark()
{
    return {QColor(0x1E, 0x20, 0x33), QColor(0x2A, 0x2D, 0x45), QColor(0x34, 0x38, 0x5A),
            QColor(0x80, 0x88, 0xB0), QColor(0xFF, 0xF7, 0xE6), QColor(0xB8, 0xB3, 0xA4)};
}

AppPalette AppPalette::of(const AppTheme &theme)
{
    // A theme built without an extension gives the light palette, even when its brightness is
    // dark.
    return theme.extension().value_or(light());
}

AppPalette AppPalette::lerp(const AppPalette &other, double t) const
{
    // The braced values follow the member order background, surface, surfaceMuted, outline, text,
    // textMuted; reordering the fields would swap colours.
    return {lerpColor(background, other.background, t),
            lerpColor(surface, other.surface, t),
            lerpColor(surfaceMuted, other.surfaceMuted, t),
            lerpColor(outline, other.outline, t),
            lerpColor(text, other.text, t),
            lerpColor(textMuted, other.textMuted, t)};
}

AppPalette AppPalette::lerp(const QVariant &other, double t) const
{
    // A value from QML that holds no AppPalette is not converted; this palette comes back
    // unchanged.
    if (other.metaType() != QMetaType::fromType<AppPalette>())
        return *this;
    return lerp(other.value<AppPalette>(), t);
}

} // namespace nubo
