// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/timer/timerscreen.h"

#include <QCoreApplication>

#include "core/breakmode.h"
#include "core/timeformat.h"
#include "core/waterformat.h"
#include "presentation/features/timer/timerstateview.h"
#include "services/tray/trayservice.h"

namespace nubo {

namespace {

// Take-break is offered only while working, warning, paused or snoozed.
bool mayTakeBreak(const TimerState &state)
{
    return std::holds_alternative<TimerWorking>(state) || std::holds_alternative<TimerWarning>(state)
           || std::holds_alternative<TimerPaused>(state) || std::holds_alternative<TimerSnoozed>(state);
}

} // namespace

TimerScreen TimerScreen::of(const TimerState &state, const TimerSummary &summary,
                            const std::optional<QString> &userName, const LocalDateTime &now)
{
    // The summary's minutes are both the full clock shown when idle and the whole the work ring
    // fills against.
    const Duration workLength = std::chrono::minutes(summary.workMinutes);
    const bool idle = std::holds_alternative<TimerIdle>(state);

    TimerScreen s;
    s.away = std::holds_alternative<TimerSteppedAway>(state);
    s.working = std::holds_alternative<TimerWorking>(state);
    // First match wins. Idle shows the full work length. Otherwise any state with a countdown
    // shows it. A held break or resting gets a note in the clock's place instead. Every other
    // state leaves both the clock and the note empty.
    if (idle) {
        s.hasClock = true;
        s.clock = formatClock(workLength);
    } else if (const auto text = TimerStateView::clockText(state)) {
        s.hasClock = true;
        s.clock = *text;
    } else if (isBreakHeld(state)) {
        s.clockNote = QCoreApplication::translate("TimerScreen", "Break due");
    } else if (const auto *r = std::get_if<TimerResting>(&state)) {
        s.clockNote = TrayService::restingText(*r, now);
    }
    // The name greeting replaces the caption only when idle and a name is known.
    s.caption = idle && userName ? QCoreApplication::translate("TimerScreen", "Ready when you are, %1").arg(*userName)
                                 : TimerStateView::clockCaption(state);
    s.ring = TimerStateView::ringProgress(state, workLength);
    s.sprite = SpriteAnimations::name(TimerStateView::sprite(state));

    // Primary button: Start when idle, Start-anyway when resting, Resume when paused. Every other
    // state gets Pause, enabled only where canPause allows, so a held warning shows a disabled
    // Pause.
    if (idle) {
        s.primary = Primary::start;
        s.primaryText = QCoreApplication::translate("TimerScreen", "Start");
        s.primaryEnabled = true;
    } else if (std::holds_alternative<TimerResting>(state)) {
        s.primary = Primary::startAnyway;
        s.primaryText = QCoreApplication::translate("TimerScreen", "Start");
        s.primaryEnabled = true;
    } else if (std::holds_alternative<TimerPaused>(state)) {
        s.primary = Primary::resume;
        s.primaryText = QCoreApplication::translate("TimerScreen", "Resume");
        s.primaryEnabled = true;
    } else {
        s.primary = Primary::pause;
        s.primaryText = QCoreApplication::translate("TimerScreen", "Pause");
        s.primaryEnabled = TimerStateView::canPause(state);
    }
    s.takeBreakEnabled = mayTakeBreak(state);
    // Step-away is offered in every state but idle and resting.
    s.stepAwayEnabled = !idle && !std::holds_alternative<TimerResting>(state);

    s.modeText = breakModeChip(summary.breakMode);
    s.breaksText = QString::number(summary.breaksTaken);
    s.focusText = formatFocusMinutes(summary.focusMinutes);
    s.streakText = QString::number(summary.streak);
    s.waterVisible = summary.waterEnabled;
    // The water text stays empty while tracking is off, so waterMl then has no effect on the
    // screen.
    s.waterText = summary.waterEnabled ? formatLitres(summary.waterMl) : QString();
    // awayClock is set only while stepped away; every other state leaves it empty.
    if (const auto *away = std::get_if<TimerSteppedAway>(&state))
        s.awayClock = formatShortClock(away->remaining);
    return s;
}

} // namespace nubo
