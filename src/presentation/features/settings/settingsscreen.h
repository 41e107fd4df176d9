// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/appearance.h"
#include "presentation/common/choices.h"
#include "presentation/features/settings/settingspane.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace nubo {

struct SettingsLoaded;

/// The values only the settings window offers, in the order of their chips; the
/// focus lengths and water choices are common/choices.h's.
namespace settingschoices {
inline constexpr std::array breakMinutes{2, 3, 5, 10};
inline constexpr std::array dailyGoals{3, 4, 6, 8};
inline constexpr std::array emergencySkips{1, 2};
inline constexpr std::array idleMinutes{3, 5, 10};
inline constexpr std::array appearances{Appearance::light, Appearance::dark, Appearance::system};
/// The timer pane's chip after the minute chips.
inline constexpr int customChip = int(choices::workMinutes.size());
} // namespace settingschoices

/// Everything the settings window shows, as display-ready values: the sidebar,
/// the selected pane and every pane's texts and choices. Choices are label lists
/// with the index of the current value (-1 when the stored value is not among
/// them); the break modes come from BreakModeChoices. QML reads it as the view
/// model's `screen`.
struct SettingsScreen {
    Q_GADGET
    QML_VALUE_TYPE(settingsScreen)
    Q_PROPERTY(QStringList paneLabels MEMBER paneLabels CONSTANT)
    Q_PROPERTY(int paneIndex MEMBER paneIndex CONSTANT)
    Q_PROPERTY(QString paneTitle MEMBER paneTitle CONSTANT)
    Q_PROPERTY(QString paneSubtitle MEMBER paneSubtitle CONSTANT)
    Q_PROPERTY(QStringList workLabels MEMBER workLabels CONSTANT)
    Q_PROPERTY(int workIndex MEMBER workIndex CONSTANT)
    Q_PROPERTY(bool customOpen MEMBER customOpen CONSTANT)
    Q_PROPERTY(QString customText MEMBER customText CONSTANT)
    Q_PROPERTY(QString customError MEMBER customError CONSTANT)
    Q_PROPERTY(QStringList breakLabels MEMBER breakLabels CONSTANT)
    Q_PROPERTY(int breakIndex MEMBER breakIndex CONSTANT)
    Q_PROPERTY(bool headsUp MEMBER headsUp CONSTANT)
    Q_PROPERTY(QStringList goalLabels MEMBER goalLabels CONSTANT)
    Q_PROPERTY(int goalIndex MEMBER goalIndex CONSTANT)
    Q_PROPERTY(bool suggestionVisible MEMBER suggestionVisible CONSTANT)
    Q_PROPERTY(QString suggestionText MEMBER suggestionText CONSTANT)
    Q_PROPERTY(QString suggestionAcceptText MEMBER suggestionAcceptText CONSTANT)
    Q_PROPERTY(QString suggestionKeepText MEMBER suggestionKeepText CONSTANT)
    Q_PROPERTY(int modeIndex MEMBER modeIndex CONSTANT)
    Q_PROPERTY(bool unlockVisible MEMBER unlockVisible CONSTANT)
    Q_PROPERTY(int unlockPercent MEMBER unlockPercent CONSTANT)
    Q_PROPERTY(QString unlockText MEMBER unlockText CONSTANT)
    Q_PROPERTY(bool emergencyVisible MEMBER emergencyVisible CONSTANT)
    Q_PROPERTY(QStringList emergencyLabels MEMBER emergencyLabels CONSTANT)
    Q_PROPERTY(int emergencyIndex MEMBER emergencyIndex CONSTANT)
    Q_PROPERTY(QVariantList exercises MEMBER exercises CONSTANT)
    Q_PROPERTY(bool waterEnabled MEMBER waterEnabled CONSTANT)
    Q_PROPERTY(QStringList waterIntervalLabels MEMBER waterIntervalLabels CONSTANT)
    Q_PROPERTY(int waterIntervalIndex MEMBER waterIntervalIndex CONSTANT)
    Q_PROPERTY(QStringList waterGoalLabels MEMBER waterGoalLabels CONSTANT)
    Q_PROPERTY(int waterGoalIndex MEMBER waterGoalIndex CONSTANT)
    Q_PROPERTY(QVariantList waterPresets MEMBER waterPresets CONSTANT)
    Q_PROPERTY(bool pauseWhenAway MEMBER pauseWhenAway CONSTANT)
    Q_PROPERTY(bool holdDuringCalls MEMBER holdDuringCalls CONSTANT)
    Q_PROPERTY(bool doNotDisturb MEMBER doNotDisturb CONSTANT)
    Q_PROPERTY(QStringList idleLabels MEMBER idleLabels CONSTANT)
    Q_PROPERTY(int idleIndex MEMBER idleIndex CONSTANT)
    Q_PROPERTY(QString userName MEMBER userName CONSTANT)
    Q_PROPERTY(int maxNameLength MEMBER maxNameLength CONSTANT)
    Q_PROPERTY(bool launchAtLogin MEMBER launchAtLogin CONSTANT)
    Q_PROPERTY(QString launchSubtitle MEMBER launchSubtitle CONSTANT)
    Q_PROPERTY(bool showTimerInMenuBar MEMBER showTimerInMenuBar CONSTANT)
    Q_PROPERTY(bool sounds MEMBER sounds CONSTANT)
    Q_PROPERTY(QStringList appearanceLabels MEMBER appearanceLabels CONSTANT)
    Q_PROPERTY(int appearanceIndex MEMBER appearanceIndex CONSTANT)
    Q_PROPERTY(bool reduceMotion MEMBER reduceMotion CONSTANT)
    Q_PROPERTY(QString reduceMotionSubtitle MEMBER reduceMotionSubtitle CONSTANT)
public:
    // Sidebar.
    QStringList paneLabels;
    int paneIndex = -1;
    QString paneTitle;
    QString paneSubtitle;

    // Timer.
    QStringList workLabels;
    /// 0..3 a minute chip, 4 "Custom".
    int workIndex = -1;
    bool customOpen = false;
    /// What the custom field holds when it opens.
    QString customText;
    QString customError;
    QStringList breakLabels;
    int breakIndex = -1;
    bool headsUp = false;
    QStringList goalLabels;
    int goalIndex = -1;

    // Break mode.
    bool suggestionVisible = false;
    QString suggestionText;
    QString suggestionAcceptText;
    QString suggestionKeepText;
    int modeIndex = -1;
    bool unlockVisible = false;
    int unlockPercent = 0;
    QString unlockText;
    bool emergencyVisible = false;
    QStringList emergencyLabels;
    int emergencyIndex = -1;

    // Exercises.
    /// One map per exercise (id, title, instruction, lengthText, enabled, locked).
    QVariantList exercises;

    // Water.
    bool waterEnabled = false;
    QStringList waterIntervalLabels;
    int waterIntervalIndex = -1;
    QStringList waterGoalLabels;
    int waterGoalIndex = -1;
    QVariantList waterPresets;

    // Smart pausing.
    bool pauseWhenAway = false;
    bool holdDuringCalls = false;
    bool doNotDisturb = false;
    QStringList idleLabels;
    int idleIndex = -1;

    // General.
    QString userName;
    int maxNameLength = 0;
    bool launchAtLogin = false;
    QString launchSubtitle;
    bool showTimerInMenuBar = false;
    bool sounds = false;
    QStringList appearanceLabels;
    int appearanceIndex = -1;
    bool reduceMotion = false;
    QString reduceMotionSubtitle;

    /// `customClicked`: "Custom" was clicked on the timer pane since it was shown.
    [[nodiscard]] static SettingsScreen of(const SettingsLoaded &state, SettingsPane pane, bool customClicked);
    bool operator==(const SettingsScreen &) const = default;
};

} // namespace nubo
