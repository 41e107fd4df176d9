// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/appearance.h"
#include "presentation/theme/apppalette.h"
#include "presentation/theme/apptheme.h"
#include "presentation/theme/themetokens.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace nubo {

class SystemColorScheme;

/// The current theme for QML: picks light or dark from the appearance (and, for
/// "system", the desktop's preference) and moves the palette between them over
/// 200 ms through AppPalette::lerp, or at once when motion is reduced.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(nubo::appearances::Appearance appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(nubo::AppPalette palette READ palette NOTIFY paletteChanged)
    Q_PROPERTY(QColor background READ background NOTIFY paletteChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY paletteChanged)
    Q_PROPERTY(QColor surfaceMuted READ surfaceMuted NOTIFY paletteChanged)
    Q_PROPERTY(QColor outline READ outline NOTIFY paletteChanged)
    Q_PROPERTY(QColor text READ text NOTIFY paletteChanged)
    Q_PROPERTY(QColor textMuted READ textMuted NOTIFY paletteChanged)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor accentText READ accentText NOTIFY darkChanged)
    Q_PROPERTY(QColor onAccent READ onAccent CONSTANT)
    Q_PROPERTY(QColor navy READ navy CONSTANT)
    Q_PROPERTY(QColor sand READ sand CONSTANT)
    Q_PROPERTY(QColor coral READ coral CONSTANT)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY darkChanged)
    Q_PROPERTY(QColor onSecondary READ onSecondary NOTIFY darkChanged)
    Q_PROPERTY(QColor error READ error NOTIFY darkChanged)
    Q_PROPERTY(QColor onError READ onError NOTIFY darkChanged)
    Q_PROPERTY(QColor sliderThumb READ sliderThumb CONSTANT)
    Q_PROPERTY(QColor characterHalo READ characterHalo NOTIFY darkChanged)
    Q_PROPERTY(QColor ringTrack READ ringTrack NOTIFY paletteChanged)
    Q_PROPERTY(qreal disabledOpacity READ disabledOpacity NOTIFY darkChanged)
    Q_PROPERTY(QColor switchThumb READ switchThumb CONSTANT)
    Q_PROPERTY(QColor mediaCard READ mediaCard CONSTANT)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    Q_PROPERTY(QColor scrim READ scrim CONSTANT)
    Q_PROPERTY(QColor windowZoom READ windowZoom CONSTANT)
    Q_PROPERTY(QColor windowGlyph READ windowGlyph CONSTANT)
    Q_PROPERTY(QFont captionFont READ captionFont CONSTANT)
    Q_PROPERTY(QFont bodyFont READ bodyFont CONSTANT)
    Q_PROPERTY(QFont bodyBoldFont READ bodyBoldFont CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont breakFont READ breakFont CONSTANT)
    Q_PROPERTY(QFont displayFont READ displayFont CONSTANT)
    Q_PROPERTY(QFont displayLargeFont READ displayLargeFont CONSTANT)
    Q_PROPERTY(QFont buttonFont READ buttonFont CONSTANT)
    Q_PROPERTY(QFont buttonSmallFont READ buttonSmallFont CONSTANT)
    Q_PROPERTY(nubo::SpaceTokens space READ space CONSTANT)
    Q_PROPERTY(nubo::RadiusTokens radius READ radius CONSTANT)
    Q_PROPERTY(nubo::FontSizeTokens fontSize READ fontSize CONSTANT)
    /// Zero for every motion while reduceMotion holds; the tool tip's delays stay.
    Q_PROPERTY(nubo::DurationTokens duration READ duration NOTIFY reduceMotionChanged)
    /// Hold the characters still and make transitions instant (the app binds it
    /// to the "Reduce motion" setting).
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(nubo::ControlTokens control READ control CONSTANT)
    Q_PROPERTY(nubo::CharacterTokens character READ character CONSTANT)
    Q_PROPERTY(nubo::LayoutTokens layout READ layout CONSTANT)
public:
    static constexpr int transitionDurationMs = DurationTokens{}.normal;

    /// `system` may be null: "system" then means light.
    explicit Theme(SystemColorScheme *system, QObject *parent = nullptr);
    /// The per-engine instance; follows the session bus's desktop portal.
    static Theme *create(QQmlEngine *engine, QJSEngine *);

    [[nodiscard]] Appearance appearance() const { return m_appearance; }
    /// The first appearance set applies at once (the window opens in it); later
    /// changes animate.
    void setAppearance(Appearance appearance);
    [[nodiscard]] bool dark() const { return m_dark; }

    [[nodiscard]] AppPalette palette() const { return m_palette; }
    [[nodiscard]] QColor background() const { return m_palette.background; }
    [[nodiscard]] QColor surface() const { return m_palette.surface; }
    [[nodiscard]] QColor surfaceMuted() const { return m_palette.surfaceMuted; }
    [[nodiscard]] QColor outline() const { return m_palette.outline; }
    [[nodiscard]] QColor text() const { return m_palette.text; }
    [[nodiscard]] QColor textMuted() const { return m_palette.textMuted; }

    [[nodiscard]] static QColor accent() { return FixedColors::accent; }
    [[nodiscard]] static QColor onAccent() { return FixedColors::onAccent; }
    [[nodiscard]] static QColor navy() { return FixedColors::navy; }
    [[nodiscard]] static QColor sand() { return FixedColors::sand; }
    [[nodiscard]] static QColor coral() { return FixedColors::coral; }
    /// The colours that differ between light and dark beyond the palette.
    [[nodiscard]] AppTheme currentTheme() const { return m_dark ? AppTheme::dark() : AppTheme::light(); }
    [[nodiscard]] QColor secondary() const { return currentTheme().colorScheme().secondary; }
    [[nodiscard]] QColor onSecondary() const { return currentTheme().colorScheme().onSecondary; }
    [[nodiscard]] QColor error() const { return currentTheme().colorScheme().error; }
    [[nodiscard]] QColor onError() const { return currentTheme().colorScheme().onError; }
    /// A light ring Nubo wears where his dark outline would vanish; transparent in light.
    /// The progress ring's track: the outline colour, which holds 3 : 1 on both
    /// themes (a faint accent vanishes on white and turns muddy brown on dark).
    [[nodiscard]] QColor ringTrack() const;
    /// How far a disabled control fades: any fainter and its label sinks below 3 : 1.
    [[nodiscard]] qreal disabledOpacity() const { return disabledOpacityFor(m_dark); }
    [[nodiscard]] static qreal disabledOpacityFor(bool dark) { return dark ? 0.7 : 0.55; }
    /// The accent as text (a focused field's label): the light theme's amber is
    /// too pale to read on white, so a deeper one there.
    [[nodiscard]] QColor accentText() const { return accentTextFor(m_dark); }
    [[nodiscard]] static QColor accentTextFor(bool dark)
    {
        return dark ? FixedColors::accent : QColor(0x8A, 0x5A, 0x00);
    }
    [[nodiscard]] QColor characterHalo() const { return m_dark ? DarkColors::characterHalo : QColor(Qt::transparent); }
    [[nodiscard]] static QColor sliderThumb() { return FixedColors::sliderThumb; }
    [[nodiscard]] static QColor switchThumb() { return FixedColors::switchThumb; }
    [[nodiscard]] static QColor mediaCard() { return FixedColors::mediaCard; }
    [[nodiscard]] static QColor shadow() { return FixedColors::shadow; }
    [[nodiscard]] static QColor scrim() { return FixedColors::scrim; }
    [[nodiscard]] static QColor windowZoom() { return FixedColors::windowZoom; }
    [[nodiscard]] static QColor windowGlyph() { return FixedColors::windowGlyph; }

    [[nodiscard]] static QFont captionFont() { return AppTheme::font(TextRole::caption); }
    [[nodiscard]] static QFont bodyFont() { return AppTheme::font(TextRole::body); }
    [[nodiscard]] static QFont bodyBoldFont() { return AppTheme::font(TextRole::bodyBold); }
    [[nodiscard]] static QFont titleFont() { return AppTheme::font(TextRole::title); }
    [[nodiscard]] static QFont breakFont() { return AppTheme::font(TextRole::breakText); }
    [[nodiscard]] static QFont displayFont() { return AppTheme::font(TextRole::display); }
    [[nodiscard]] static QFont displayLargeFont() { return AppTheme::font(TextRole::displayLarge); }
    [[nodiscard]] static QFont buttonFont() { return AppTheme::font(TextRole::button); }
    [[nodiscard]] static QFont buttonSmallFont() { return AppTheme::font(TextRole::buttonSmall); }

    [[nodiscard]] static SpaceTokens space() { return {}; }
    [[nodiscard]] static RadiusTokens radius() { return {}; }
    [[nodiscard]] static FontSizeTokens fontSize() { return {}; }
    [[nodiscard]] DurationTokens duration() const { return durationFor(m_reduceMotion); }
    [[nodiscard]] static DurationTokens durationFor(bool reduceMotion);
    [[nodiscard]] bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduce);
    [[nodiscard]] static ControlTokens control() { return {}; }
    [[nodiscard]] static CharacterTokens character() { return {}; }
    [[nodiscard]] static LayoutTokens layout() { return {}; }

    /// The animation that moves the palette; tests step it by hand.
    [[nodiscard]] QVariantAnimation &transition() { return m_transition; }

signals:
    void appearanceChanged();
    void darkChanged();
    void paletteChanged();
    void reduceMotionChanged();

private:
    enum class Transition { jump, animate };
    void update(Transition transition);
    void setPalette(const AppPalette &palette);

    SystemColorScheme *m_system;
    Appearance m_appearance = Appearance::system;
    bool m_appearanceSet = false;
    bool m_dark = false;
    bool m_reduceMotion = false;
    AppPalette m_palette;
    AppPalette m_from;
    AppPalette m_to;
    QVariantAnimation m_transition;
};

} // namespace nubo
