// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/theme/apptheme.h"

#include "presentation/theme/themetokens.h"

namespace nubo {

AppTheme AppTheme::light()
{
    return build(Brightness::light, AppPalette::light());
}

AppTheme AppTheme::dark()
{
    return build(Brightness::dark, AppPalette::dark());
}

AppTheme AppTheme::withoutExtension(Brightness brightness)
{
    return build(brightness, std::nullopt);
}

// The extension is stored exactly as given, possibly empty, while the colour scheme always draws
// on a full palette.
AppTheme AppTheme::build(Brightness brightness, const std::optional<AppPalette> &palette)
{
    AppTheme t;
    t.m_brightness = brightness;
    t.m_extension = palette;
    // Without a palette, the scheme uses the one matching the brightness. AppPalette::of on this
    // theme still returns the light palette, so a dark theme without an extension has dark scheme
    // surfaces but light-palette text in its text styles.
    const AppPalette p = palette.value_or(brightness == Brightness::dark ? AppPalette::dark() : AppPalette::light());
    const bool dark = brightness == Brightness::dark;
    // The values fill ColorScheme in field order. The accent serves both as primary and as
    // secondaryContainer, and only secondary, error and their "on" colours depend on brightness.
    t.m_scheme = ColorScheme{
        FixedColors::accent,
        FixedColors::onAccent,
        dark ? DarkColors::secondary : FixedColors::secondary,
        dark ? DarkColors::onSecondary : FixedColors::onSecondary,
        dark ? DarkColors::error : FixedColors::error,
        dark ? DarkColors::onError : FixedColors::onError,
        p.surface,
        p.text,
        FixedColors::accent,
        FixedColors::onAccent,
        p.outline,
    };
    return t;
}

QFont AppTheme::font(int pixelSize, QFont::Weight weight)
{
    // The family is the name AppFonts substitutes with the bundled font, so text falls back to
    // another font if that substitution was never installed.
    QFont f(fontFamily());
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    return f;
}

QFont AppTheme::font(TextRole role)
{
    // Default-constructed tokens, so every role uses the token defaults.
    const FontSizeTokens size;
    switch (role) {
    case TextRole::caption: return font(size.caption, QFont::Normal);
    case TextRole::body: return font(size.body, QFont::Normal);
    case TextRole::bodyBold: return font(size.body, QFont::Bold);
    case TextRole::title: return font(size.title, QFont::DemiBold);
    case TextRole::breakText: return font(size.breakText, QFont::Normal);
    case TextRole::display: return font(size.display, QFont::Bold);
    case TextRole::displayLarge: return font(size.displayLarge, QFont::Bold);
    // A button uses the body size in bold, while a small button uses the separate button size.
    case TextRole::button: return font(size.body, QFont::Bold);
    case TextRole::buttonSmall: return font(size.button, QFont::Bold);
    }
    // Reached only for a value outside the enum, such as one made by a cast; it falls back to
    // body.
    return font(size.body, QFont::Normal);
}

TextStyle AppTheme::style(TextRole role) const
{
    // The colour comes from AppPalette::of, so a theme without an extension draws its text in the
    // light palette's colour.
    return {font(role), AppPalette::of(*this).text};
}

} // namespace nubo
