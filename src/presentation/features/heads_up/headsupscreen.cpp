// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/heads_up/headsupscreen.h"

#include <QCoreApplication>

#include "core/timeformat.h"
#include "presentation/common/spriteanimation.h"

namespace nubo {

// step must be a valid index into chain.steps; the view model keeps it below the chain's size.
HeadsUpScreen HeadsUpScreen::of(const TimerState &state, const WarningChain &chain, int step)
{
    HeadsUpScreen s;
    s.breakInText = breakInTextFor(state);
    // Step messages are stored untranslated, marked with QT_TRANSLATE_NOOP in the chain table, and
    // are translated here under the same "WarningChain" context they were marked with.
    s.message =
        QCoreApplication::translate("WarningChain", chain.steps[std::size_t(step)].message.toUtf8().constData());
    s.sprite = SpriteAnimations::name(chain.steps[std::size_t(step)].animation);
    s.step = step;
    s.gotItText = QCoreApplication::translate("HeadsUpScreen", "Got it");
    s.startNowText = QCoreApplication::translate("HeadsUpScreen", "Start now");
    return s;
}

QString HeadsUpScreen::breakInTextFor(const TimerState &state)
{
    // Any state other than TimerWarning gives a null pointer, so the text shows a zero duration.
    const auto *warning = std::get_if<TimerWarning>(&state);
    return QCoreApplication::translate("HeadsUpScreen", "Break in %1")
        .arg(formatShortClock(warning ? warning->remaining : Duration::zero()));
}

} // namespace nubo
