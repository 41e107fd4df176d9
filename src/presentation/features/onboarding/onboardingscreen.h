// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/features/onboarding/onboardingcontroller.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace nubo {

/// Everything the first-run walk-through shows, as display-ready values: the
/// card of the current step with its character and texts, the answers, the dots
/// and the buttons. QML reads it as the view model's `screen`.
struct OnboardingScreen {
    Q_GADGET
    QML_VALUE_TYPE(onboardingScreen)
    Q_PROPERTY(int step MEMBER step CONSTANT)
    Q_PROPERTY(int stepCount MEMBER stepCount CONSTANT)
    Q_PROPERTY(bool backVisible MEMBER backVisible CONSTANT)
    Q_PROPERTY(QString primaryText MEMBER primaryText CONSTANT)
    Q_PROPERTY(bool primaryEnabled MEMBER primaryEnabled CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString line MEMBER line CONSTANT)
    Q_PROPERTY(QString character MEMBER character CONSTANT)
    Q_PROPERTY(int characterSize MEMBER characterSize CONSTANT)
    Q_PROPERTY(QVariantList meetRows MEMBER meetRows CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QStringList workLabels MEMBER workLabels CONSTANT)
    Q_PROPERTY(int workIndex MEMBER workIndex CONSTANT)
    Q_PROPERTY(int modeIndex MEMBER modeIndex CONSTANT)
    Q_PROPERTY(bool waterEnabled MEMBER waterEnabled CONSTANT)
    Q_PROPERTY(QStringList waterIntervalLabels MEMBER waterIntervalLabels CONSTANT)
    Q_PROPERTY(int waterIntervalIndex MEMBER waterIntervalIndex CONSTANT)
    Q_PROPERTY(QStringList waterGoalLabels MEMBER waterGoalLabels CONSTANT)
    Q_PROPERTY(int waterGoalIndex MEMBER waterGoalIndex CONSTANT)
    Q_PROPERTY(bool pauseWhenAway MEMBER pauseWhenAway CONSTANT)
    Q_PROPERTY(bool holdDuringCalls MEMBER holdDuringCalls CONSTANT)
    Q_PROPERTY(bool headsUp MEMBER headsUp CONSTANT)
    Q_PROPERTY(bool launchAtLogin MEMBER launchAtLogin CONSTANT)
    Q_PROPERTY(QString launchLine MEMBER launchLine CONSTANT)
public:
    int step = 0;
    int stepCount = 0;
    bool backVisible = false;
    QString primaryText;
    bool primaryEnabled = false;
    QString title;
    QString line;
    /// The character's animation by name, and its size.
    QString character;
    int characterSize = 0;
    /// Meet: one map per row (emoji, text).
    QVariantList meetRows;
    /// Name.
    QString name;
    /// Rhythm.
    QStringList workLabels;
    int workIndex = -1;
    int modeIndex = -1;
    /// Extras.
    bool waterEnabled = false;
    QStringList waterIntervalLabels;
    int waterIntervalIndex = -1;
    QStringList waterGoalLabels;
    int waterGoalIndex = -1;
    bool pauseWhenAway = false;
    bool holdDuringCalls = false;
    bool headsUp = false;
    bool launchAtLogin = false;
    QString launchLine;

    /// `modePicked`: a mode was picked on the rhythm card since it was shown.
    [[nodiscard]] static OnboardingScreen of(const OnboardingState &state, bool modePicked);
    bool operator==(const OnboardingScreen &) const = default;
};

} // namespace nubo
