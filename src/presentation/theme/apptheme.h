// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/theme/apppalette.h"
#include "presentation/theme/textstyle.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

namespace nubo {

/// The colours shared by both themes.
namespace FixedColors {
inline const QColor accent{0xEE, 0xA8, 0x24};
inline const QColor onAccent{0x1A, 0x14, 0x10};
inline const QColor navy{0x25, 0x2B, 0x4B};
inline const QColor sand{0xCD, 0xBB, 0x9C};
inline const QColor coral{0xEC, 0x73, 0x73};
inline const QColor secondary{0x25, 0x2B, 0x4B};
inline const QColor onSecondary{0xFF, 0xF7, 0xE6};
inline const QColor error{0xDC, 0x50, 0x50};
inline const QColor onError{0xFF, 0xFF, 0xFF};
inline const QColor sliderThumb{0xD4, 0x8A, 0x12};
inline const QColor switchThumb{0xFF, 0xFF, 0xFF};
/// The break screen's media card, white in both themes.
inline const QColor mediaCard{0xFF, 0xFF, 0xFF};
/// A soft drop shadow under chips.
inline const QColor shadow{0x00, 0x00, 0x00, 0x1F};
/// Dims a window under a dialog, enough to set the dialog apart in both themes.
inline const QColor scrim{0x00, 0x00, 0x00, 0x66};
/// The window buttons' zoom dot and the glyph shown on a hovered dot.
inline const QColor windowZoom{0x7B, 0xC4, 0x7F};
inline const QColor windowGlyph{0x3A, 0x2A, 0x1A};
} // namespace FixedColors

/// Where a shared colour would vanish on the dark palette (navy on navy, a red
/// too dark for text), the dark theme uses these instead.
namespace DarkColors {
inline const QColor secondary{0x8F, 0x98, 0xD8};
inline const QColor onSecondary{0x1E, 0x20, 0x33};
inline const QColor error{0xF0, 0x8A, 0x8A};
inline const QColor onError{0x1A, 0x14, 0x10};
/// The light ring around Nubo, whose navy outline is lost on dark surfaces.
inline const QColor characterHalo{0x8F, 0x98, 0xD8};
} // namespace DarkColors

/// The role colours the controls draw with.
struct ColorScheme {
    QColor primary;
    QColor onPrimary;
    QColor secondary;
    QColor onSecondary;
    QColor error;
    QColor onError;
    QColor surface;
    QColor onSurface;
    QColor secondaryContainer;
    QColor onSecondaryContainer;
    QColor outline;

    bool operator==(const ColorScheme &) const = default;
};

/// The type scale's roles; every text draws with one of them.
enum class TextRole { caption, body, bodyBold, title, breakText, display, displayLarge, button, buttonSmall };

/// One of the two themes: brightness, colour scheme, type scale and, as its
/// extension, the palette.
class AppTheme {
public:
    enum class Brightness { light, dark };

    [[nodiscard]] static AppTheme light();
    [[nodiscard]] static AppTheme dark();
    /// A theme without a palette extension (views under it read the light palette).
    [[nodiscard]] static AppTheme withoutExtension(Brightness brightness);

    [[nodiscard]] Brightness brightness() const { return m_brightness; }
    [[nodiscard]] const std::optional<AppPalette> &extension() const { return m_extension; }
    [[nodiscard]] const ColorScheme &colorScheme() const { return m_scheme; }
    [[nodiscard]] QColor windowBackground() const { return m_scheme.surface; }
    [[nodiscard]] QColor divider() const { return m_scheme.outline; }

    /// The family every text uses.
    [[nodiscard]] static QString fontFamily() { return QStringLiteral("DMSans"); }
    /// A font of the family at `pixelSize` and `weight`.
    [[nodiscard]] static QFont font(int pixelSize, QFont::Weight weight);
    /// The font of a role of the type scale, sized from the theme's font-size tokens.
    [[nodiscard]] static QFont font(TextRole role);

    // The type scale, in the palette's text colour.
    [[nodiscard]] TextStyle caption() const { return style(TextRole::caption); }
    [[nodiscard]] TextStyle body() const { return style(TextRole::body); }
    [[nodiscard]] TextStyle bodyBold() const { return style(TextRole::bodyBold); }
    [[nodiscard]] TextStyle title() const { return style(TextRole::title); }
    [[nodiscard]] TextStyle breakText() const { return style(TextRole::breakText); }
    [[nodiscard]] TextStyle display() const { return style(TextRole::display); }
    [[nodiscard]] TextStyle displayLarge() const { return style(TextRole::displayLarge); }

private:
    static AppTheme build(Brightness brightness, const std::optional<AppPalette> &palette);
    [[nodiscard]] TextStyle style(TextRole role) const;

    Brightness m_brightness = Brightness::light;
    std::optional<AppPalette> m_extension;
    ColorScheme m_scheme;
};

} // namespace nubo
