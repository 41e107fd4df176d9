// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/onboarding/onboardingscreen.h"

#include <QCoreApplication>

#include "presentation/common/breakmodechoices.h"
#include "presentation/common/choices.h"

#include <QVariantMap>

#include <algorithm>
#include <array>

namespace nubo {

namespace {

using choices::indexOf;

// Step 0 and the last step have their own labels; every other step reads Continue.
QString primaryTextFor(const OnboardingInput &in)
{
    if (in.step == 0)
        return QCoreApplication::translate("OnboardingScreen", "Sounds good →");
    // The last step can be opened without a name (a route's step), and a
    // greeting with a blank in it reads as broken.
    if (in.step == OnboardingController::lastStep && in.trimmedName().isEmpty())
        return QCoreApplication::translate("OnboardingScreen", "Let's go! 🎉");
    // Example: a name typed as " Nubo " is trimmed, giving "Let's go, Nubo! 🎉".
    if (in.step == OnboardingController::lastStep)
        return QCoreApplication::translate("OnboardingScreen", "Let's go, %1! 🎉").arg(in.trimmedName());
    return QCoreApplication::translate("OnboardingScreen", "Continue");
}

// Step 4 and any step outside 0 to 3 fall to default, the closing title; the name is shown trimmed
// and left out when blank.
QString titleFor(const OnboardingInput &in)
{
    switch (in.step) {
    case 0: return QCoreApplication::translate("OnboardingScreen", "Meet Nubo");
    case 1: return QCoreApplication::translate("OnboardingScreen", "What's your name?");
    case 2: return QCoreApplication::translate("OnboardingScreen", "How long do you like to focus?");
    case 3: return QCoreApplication::translate("OnboardingScreen", "Water and smart pause");
    default:
        if (in.trimmedName().isEmpty())
            return QCoreApplication::translate("OnboardingScreen", "You're all set");
        return QCoreApplication::translate("OnboardingScreen", "You're all set, %1").arg(in.trimmedName());
    }
}

// Takes only the step, since no line depends on the answers; any step past 3 gets the line about
// Settings.
QString lineFor(int step)
{
    switch (step) {
    case 0:
        return QCoreApplication::translate("OnboardingScreen",
                                           "A little companion who works beside you, not a tool that nags.");
    case 1: return QCoreApplication::translate("OnboardingScreen", "Nubo likes greeting friends by name.");
    case 2:
        return QCoreApplication::translate("OnboardingScreen",
                                           "50 minutes is a good place to start. You can change it anytime.");
    case 3:
        return QCoreApplication::translate("OnboardingScreen", "Both are optional. Change them anytime in Settings.");
    default: return QCoreApplication::translate("OnboardingScreen", "Find Settings any time in the tray icon's menu.");
    }
}

// Returns an animation name for QML; on the rhythm card the mode's pose replaces typing only once
// modePicked says a mode was picked on this showing of the card.
QString characterFor(const OnboardingInput &in, bool modePicked)
{
    switch (in.step) {
    case 0: return QStringLiteral("wave");
    case 1: return in.trimmedName().isEmpty() ? QStringLiteral("thinking") : QStringLiteral("thumbsUp");
    case 2:
        if (!modePicked)
            return QStringLiteral("typing");
        switch (in.mode) {
        case BreakMode::easy: return QStringLiteral("modeEasy");
        case BreakMode::medium: return QStringLiteral("modeMedium");
        case BreakMode::hard: return QStringLiteral("modeHard");
        }
        // Reached only for a BreakMode value outside the three cases, such as one made by a cast.
        return QStringLiteral("typing");
    case 3: return in.waterEnabled ? QStringLiteral("water") : QStringLiteral("typing");
    default: return QStringLiteral("celebrating");
    }
}

// Rebuilt for each screen, calling translate each time; each row is a map with emoji and text
// keys.
QVariantList meetRowsList()
{
    const auto row = [](const QString &emoji, const QString &text) {
        return QVariantMap{{QStringLiteral("emoji"), emoji}, {QStringLiteral("text"), text}};
    };
    return {
        row(QStringLiteral("🧘"),
            QCoreApplication::translate("OnboardingScreen", "Reminds you to stretch and take breaks.")),
        row(QStringLiteral("💧"),
            QCoreApplication::translate("OnboardingScreen", "Nudges you to drink water through the day.")),
        row(QStringLiteral("⏸\uFE0F"),
            QCoreApplication::translate("OnboardingScreen", "Pauses itself when you step away or join a call.")),
        row(QStringLiteral("🔥"), QCoreApplication::translate("OnboardingScreen", "Keeps your streaks and stats.")),
    };
}

} // namespace

OnboardingScreen OnboardingScreen::of(const OnboardingState &state, bool modePicked)
{
    const auto *input = std::get_if<OnboardingInput>(&state);
    // Finished: the screen is leaving; show the last step as it was.
    OnboardingInput last;
    last.step = OnboardingController::lastStep;
    const OnboardingInput &in = input ? *input : last;

    OnboardingScreen s;
    s.step = in.step;
    s.stepCount = OnboardingController::lastStep + 1;
    s.backVisible = in.step != 0;
    s.primaryText = primaryTextFor(in);
    // Disabled once finished, since input is then null, as well as on the name step with a blank
    // name.
    s.primaryEnabled = input && input->canContinue();
    s.title = titleFor(in);
    s.line = lineFor(in.step);
    s.character = characterFor(in, modePicked);
    // One size per step 0 to 4; the clamp keeps the index in range for any other step, for example
    // step 9 uses index 4, which is 120.
    constexpr std::array sizes{96, 112, 104, 88, 120};
    s.characterSize = sizes[std::size_t(std::clamp(in.step, 0, OnboardingController::lastStep))];

    s.meetRows = meetRowsList();
    s.name = in.name;
    s.workLabels = choices::labels(choices::workMinutes, QCoreApplication::translate("OnboardingScreen", "%1 min"));
    s.workIndex = indexOf(choices::workMinutes, in.workMinutes);
    s.modeIndex = BreakModeChoices::indexOf(in.mode);

    s.waterEnabled = in.waterEnabled;
    s.waterIntervalLabels =
        choices::labels(choices::waterIntervals, QCoreApplication::translate("OnboardingScreen", "%1 min"));
    s.waterIntervalIndex = indexOf(choices::waterIntervals, in.waterIntervalMinutes);
    s.waterGoalLabels = choices::mlLabels(choices::waterGoals);
    s.waterGoalIndex = indexOf(choices::waterGoals, in.waterGoalMl);
    s.pauseWhenAway = in.pauseWhenAway;
    s.holdDuringCalls = in.holdDuringCalls;
    s.headsUp = in.headsUp;
    s.launchAtLogin = in.launchAtLogin;
    // The failure line stays until a later launch-at-login answer is accepted.
    s.launchLine = in.launchAtLoginFailed
                       ? QCoreApplication::translate("OnboardingScreen",
                                                     "Your system did not allow this. You can try again in Settings.")
                       : QCoreApplication::translate("OnboardingScreen", "So I'm ready as soon as you start work.");
    return s;
}

} // namespace nubo
