// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/features/water/watercardcontroller.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace nubo {

/// Everything the water card shows: the greeting, today's total against the goal,
/// one button per preset and the typed amount behind "Other".
/// QML reads it as the view model's `screen`.
struct WaterCardScreen {
    Q_GADGET
    QML_VALUE_TYPE(waterCardScreen)
    Q_PROPERTY(QString greeting MEMBER greeting CONSTANT)
    Q_PROPERTY(QString todayText MEMBER todayText CONSTANT)
    Q_PROPERTY(QStringList presetLabels MEMBER presetLabels CONSTANT)
    Q_PROPERTY(bool otherOpen MEMBER otherOpen CONSTANT)
    Q_PROPERTY(QString typedText MEMBER typedText CONSTANT)
    Q_PROPERTY(bool addEnabled MEMBER addEnabled CONSTANT)
public:
    /// Chosen once when the card opens, so it does not flicker between forms.
    QString greeting;
    /// "1,250 of 2,000 ml today".
    QString todayText;
    /// "250 ml" for each preset, in the stored order.
    QStringList presetLabels;
    /// The typed-amount row is open.
    bool otherOpen = false;
    /// The typed text, kept while the row is closed.
    QString typedText;
    /// The typed text is an amount from 50 to 2000.
    bool addEnabled = false;

    [[nodiscard]] static WaterCardScreen of(const WaterCardState &state, const QString &greeting, bool otherOpen,
                                            const QString &typedText);
    bool operator==(const WaterCardScreen &) const = default;
};

} // namespace nubo
