#include "presentation/theme/apptheme.h"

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

AppTheme AppTheme::build(Brightness brightness, const std::optional<AppPalette> &palette)
{
    AppTheme t;
    t.m_brightness = brightness;
    t.m_extension = palette;
    const AppPalette p = palette.value_or(brightness == Brightness::dark ? AppPalette::dark() : AppPalette::light());
    const bool dark = brightness == Brightness::dark;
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
    QFont f(fontFamily());
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    return f;
}

TextStyle AppTheme::style(int pixelSize, QFont::Weight weight) const
{
    return {font(pixelSize, weight), AppPalette::of(*this).text};
}

} // namespace nubo
