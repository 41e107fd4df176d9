// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/features/step_away/stepawaycontroller.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace nubo {

/// The tiles, in their order on the screen.
inline constexpr std::array stepAwayTiles{StepAwayChoice::coffee, StepAwayChoice::lunch, StepAwayChoice::walk,
                                          StepAwayChoice::custom};

/// Everything the step-away screen shows: the four tiles' texts, the custom field
/// and whether "Start" may be pressed.
/// QML reads it as the view model's `screen`.
struct StepAwayScreen {
    Q_GADGET
    QML_VALUE_TYPE(stepAwayScreen)
    Q_PROPERTY(int selected MEMBER selected CONSTANT)
    Q_PROPERTY(bool customSelected MEMBER customSelected CONSTANT)
    Q_PROPERTY(QStringList mainLabels MEMBER mainLabels CONSTANT)
    Q_PROPERTY(QStringList smallLabels MEMBER smallLabels CONSTANT)
    Q_PROPERTY(QString customText MEMBER customText CONSTANT)
    Q_PROPERTY(bool startEnabled MEMBER startEnabled CONSTANT)
    Q_PROPERTY(bool customError MEMBER customError CONSTANT)
    Q_PROPERTY(QString customHint MEMBER customHint CONSTANT)
public:
    /// Index of the selected tile: coffee, lunch, walk, custom.
    int selected = 0;
    bool customSelected = false;
    /// Main and small label of each tile, in tile order.
    QStringList mainLabels;
    QStringList smallLabels;
    /// What the custom field holds when it opens: the custom minutes, or empty.
    QString customText;
    bool startEnabled = false;
    /// The typed minutes are not a length to start with (once the user has typed).
    bool customError = false;
    /// The line under the custom field: the range, or what to enter after a bad entry.
    QString customHint;

    /// `customEdited`: the user has typed in the custom field since the screen opened.
    [[nodiscard]] static StepAwayScreen of(const StepAwayState &state, bool customEdited);
    bool operator==(const StepAwayScreen &) const = default;
};

} // namespace nubo
