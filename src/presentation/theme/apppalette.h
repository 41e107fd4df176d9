// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QMetaType>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace nubo {

class AppTheme;

/// The six theme colours that differ between light and dark.
class AppPalette {
    Q_GADGET
    QML_VALUE_TYPE(appPalette)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor surfaceMuted MEMBER surfaceMuted)
    Q_PROPERTY(QColor outline MEMBER outline)
    Q_PROPERTY(QColor text MEMBER text)
    Q_PROPERTY(QColor textMuted MEMBER textMuted)
public:
    QColor background;
    QColor surface;
    QColor surfaceMuted;
    QColor outline;
    QColor text;
    QColor textMuted;

    [[nodiscard]] static AppPalette light();
    [[nodiscard]] static AppPalette dark();

    /// The palette `theme` carries; the light palette when it carries none.
    [[nodiscard]] static AppPalette of(const AppTheme &theme);

    /// Each colour linearly between this palette (t = 0) and `other` (t = 1).
    [[nodiscard]] AppPalette lerp(const AppPalette &other, double t) const;
    /// As above; an `other` that holds no AppPalette gives this palette unchanged.
    Q_INVOKABLE [[nodiscard]] nubo::AppPalette lerp(const QVariant &other, double t) const;

    bool operator==(const AppPalette &) const = default;
};

/// Linear interpolation of each channel, alpha included, rounded to 8 bits.
[[nodiscard]] QColor lerpColor(const QColor &a, const QColor &b, double t);

} // namespace nubo

Q_DECLARE_METATYPE(nubo::AppPalette)
