// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/theme/theme.h"

#include "presentation/theme/systemcolorscheme.h"

#include <QQmlEngine>

namespace nubo {

// The first palette is set directly with no animation. m_from and m_to equal it, so interpolating
// before any change yields the same palette.
Theme::Theme(SystemColorScheme *system, QObject *parent) : QObject(parent), m_system(system)
{
    m_dark = m_system && m_system->prefersDark();
    m_palette = m_dark ? AppPalette::dark() : AppPalette::light();
    m_from = m_to = m_palette;

    // The animation runs t from 0 to 1 over the normal duration, and each step sets the palette
    // between m_from and m_to.
    m_transition.setDuration(DurationTokens{}.normal);
    m_transition.setStartValue(0.0);
    m_transition.setEndValue(1.0);
    connect(&m_transition, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &t) { setPalette(m_from.lerp(m_to, t.toDouble())); });
    if (m_system)
        connect(m_system, &SystemColorScheme::prefersDarkChanged, this, [this] { update(Transition::animate); });
}

// The desktop preference object is created without a parent, then given the theme as parent. The
// theme belongs to the engine, so all three are destroyed together.
Theme *Theme::create(QQmlEngine *engine, QJSEngine *)
{
    auto *system = new SystemColorScheme(QDBusConnection::sessionBus());
    auto *theme = new Theme(system, engine);
    system->setParent(theme);
    return theme;
}

void Theme::setAppearance(Appearance appearance)
{
    // The first call is flagged even when its value equals the current one, so only the very first
    // real change jumps and every later one animates.
    const bool first = !m_appearanceSet;
    m_appearanceSet = true;
    if (appearance == m_appearance)
        return;
    m_appearance = appearance;
    emit appearanceChanged();
    update(first ? Transition::jump : Transition::animate);
}

void Theme::update(Transition transition)
{
    // Dark only when forced dark, or when following the system and the desktop prefers dark.
    // Following the system with no SystemColorScheme counts as light.
    const bool dark =
        m_appearance == Appearance::dark || (m_appearance == Appearance::system && m_system && m_system->prefersDark());
    // A change that keeps the same darkness does nothing, for example switching from light to
    // system on a light desktop.
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();

    // Stopping first keeps a running animation from writing toward the old target after m_to
    // changes.
    m_transition.stop();
    m_to = dark ? AppPalette::dark() : AppPalette::light();
    if (transition == Transition::jump || m_reduceMotion) {
        m_from = m_to;
        setPalette(m_to);
        return;
    }
    // Start from wherever the palette is now, so a change mid-way does not jump.
    m_from = m_palette;
    // The animation goes from the current, possibly half-blended palette to the new target.
    m_transition.start();
}

DurationTokens Theme::durationFor(bool reduceMotion)
{
    DurationTokens d;
    // Only the three animation durations drop to zero; any other token keeps its value.
    if (reduceMotion)
        d.quick = d.normal = d.slow = 0;
    return d;
}

void Theme::setReduceMotion(bool reduce)
{
    if (reduce == m_reduceMotion)
        return;
    m_reduceMotion = reduce;
    // A change of the palette under way ends where it was going.
    if (reduce && m_transition.state() == QAbstractAnimation::Running) {
        m_transition.stop();
        setPalette(m_to);
    }
    emit reduceMotionChanged();
}

void Theme::setPalette(const AppPalette &palette)
{
    // Animation steps that round to the same colours emit nothing.
    if (palette == m_palette)
        return;
    m_palette = palette;
    emit paletteChanged();
}

QColor Theme::ringTrack() const
{
    // The ring track follows the current palette's outline, so it blends along with a theme
    // change.
    return m_palette.outline;
}

} // namespace nubo
