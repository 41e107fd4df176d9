// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/timer/timerstateview.h"

#include "core/timeformat.h"

#include <QCoreApplication>

#include <algorithm>

namespace nubo::TimerStateView {

using namespace std::chrono;

namespace {

// Lets std::visit take one lambda per state alternative. The deduction guide builds the type from
// the lambdas given.
template <typename... Fs>
struct Overload : Fs... {
    using Fs::operator()...;
};
template <typename... Fs>
Overload(Fs...) -> Overload<Fs...>;

// The part's share of the whole in whole milliseconds, clamped to 0–1. A non-positive whole gives
// 0 instead of dividing by it.
double ratio(Duration part, Duration whole)
{
    const auto w = duration_cast<milliseconds>(whole).count();
    if (w <= 0)
        return 0.0;
    return std::clamp(double(duration_cast<milliseconds>(part).count()) / double(w), 0.0, 1.0);
}

// The share already used up. For example, 15 min remaining of 25 gives 1 − 0.6 = 0.4. A
// non-positive whole gives 0, and so does a remainder at or above the whole.
double filled(Duration remaining, Duration whole)
{
    return whole <= Duration::zero() ? 0.0 : std::clamp(1.0 - ratio(remaining, whole), 0.0, 1.0);
}

// The whole for the snoozed ring, fixed at 300 s here rather than read from the state.
constexpr Duration snoozeLength = seconds(300);
// How long the stepped-away sprite waves before it switches.
constexpr Duration waveFor = seconds(3);

} // namespace

// Only countdown states give text. Idle, catch-up, break complete, welcome back and resting fall
// to the catch-all and give none. TimerScreen supplies idle's clock itself.
std::optional<QString> clockText(const TimerState &state)
{
    return std::visit(
        Overload{
            [](const TimerWorking &s) -> std::optional<QString> { return formatClock(s.remaining); },
            [](const TimerWarning &s) -> std::optional<QString> {
                // A held break shows no countdown; TimerScreen shows a "Break due" note in its
                // place.
                if (s.isBreakHeld())
                    return std::nullopt;
                return formatClock(s.remaining);
            },
            [](const TimerPaused &s) -> std::optional<QString> { return formatClock(s.remaining); },
            [](const TimerIdlePaused &s) -> std::optional<QString> { return formatClock(s.remaining); },
            [](const TimerSnoozed &s) -> std::optional<QString> { return formatClock(s.remaining); },
            [](const TimerOnBreak &s) -> std::optional<QString> { return formatClock(s.total - s.elapsed); },
            [](const TimerSteppedAway &s) -> std::optional<QString> { return formatClock(s.remaining); },
            [](const auto &) -> std::optional<QString> { return std::nullopt; },
        },
        state);
}

// Has one lambda per state and no catch-all, so every alternative needs a caption here for the
// visit to compile.
QString clockCaption(const TimerState &state)
{
    return std::visit(
        Overload{
            [](const TimerIdle &) { return QCoreApplication::translate("TimerStateView", "not started"); },
            [](const TimerWorking &) { return QCoreApplication::translate("TimerStateView", "until your next break"); },
            [](const TimerWarning &s) {
                return s.isBreakHeld() ? QCoreApplication::translate("TimerStateView", "break on hold")
                                       : QCoreApplication::translate("TimerStateView", "until your next break");
            },
            [](const TimerPaused &) { return QCoreApplication::translate("TimerStateView", "paused"); },
            [](const TimerIdlePaused &) {
                return QCoreApplication::translate("TimerStateView", "paused, no activity");
            },
            [](const TimerSnoozed &) {
                return QCoreApplication::translate("TimerStateView", "until your snoozed break");
            },
            [](const TimerCatchUp &) { return QCoreApplication::translate("TimerStateView", "break waiting"); },
            [](const TimerOnBreak &) { return QCoreApplication::translate("TimerStateView", "stretch break"); },
            [](const TimerBreakComplete &) { return QCoreApplication::translate("TimerStateView", "nice stretch!"); },
            [](const TimerSteppedAway &) { return QCoreApplication::translate("TimerStateView", "away"); },
            [](const TimerWelcomeBack &) { return QCoreApplication::translate("TimerStateView", "welcome back"); },
            [](const TimerResting &) { return QCoreApplication::translate("TimerStateView", "outside working hours"); },
        },
        state);
}

// Work-phase states fill against the work length, and the other countdowns against their own
// totals. Idle, welcome back and resting show empty; a completed break shows full.
double ringProgress(const TimerState &state, Duration workLength)
{
    return std::visit(Overload{
                          [](const TimerIdle &) { return 0.0; },
                          [&](const TimerWorking &s) { return filled(s.remaining, workLength); },
                          [&](const TimerWarning &s) { return filled(s.remaining, workLength); },
                          [&](const TimerPaused &s) { return filled(s.remaining, workLength); },
                          [&](const TimerIdlePaused &s) { return filled(s.remaining, workLength); },
                          [](const TimerSnoozed &s) { return filled(s.remaining, snoozeLength); },
                          [](const TimerCatchUp &s) { return filled(s.remaining, s.total); },
                          [](const TimerOnBreak &s) { return filled(s.total - s.elapsed, s.total); },
                          [](const TimerBreakComplete &) { return 1.0; },
                          [](const TimerSteppedAway &s) { return filled(s.remaining, s.total); },
                          [](const TimerWelcomeBack &) { return 0.0; },
                          [](const TimerResting &) { return 0.0; },
                      },
                      state);
}

// Allowed while working, while paused, and during a warning whose break is not held. Every other
// state returns false.
bool canPause(const TimerState &state)
{
    if (holds<TimerWorking>(state) || holds<TimerPaused>(state))
        return true;
    const auto *w = std::get_if<TimerWarning>(&state);
    return w && !w->isBreakHeld();
}

SpriteAnimation sprite(const TimerState &state)
{
    return std::visit(Overload{
                          [](const TimerIdle &) { return SpriteAnimation::idle; },
                          [](const TimerWorking &) { return SpriteAnimation::typing; },
                          [](const TimerWarning &) { return SpriteAnimation::yawn; },
                          [](const TimerPaused &) { return SpriteAnimation::paused; },
                          [](const TimerIdlePaused &) { return SpriteAnimation::sleeping; },
                          [](const TimerSnoozed &) { return SpriteAnimation::yawn; },
                          [](const TimerCatchUp &) { return SpriteAnimation::beckon; },
                          [](const TimerOnBreak &) { return SpriteAnimation::cheering; },
                          [](const TimerBreakComplete &) { return SpriteAnimation::celebrating; },
                          [](const TimerSteppedAway &s) {
                              // Waves for the first 3 s of stepping away, counted as total minus
                              // remaining, then shows the lunchbox. For example, 2 s in waves, and
                              // at 3 s it switches.
                              return s.total - s.remaining < waveFor ? SpriteAnimation::wave
                                                                     : SpriteAnimation::lunchbox;
                          },
                          [](const TimerWelcomeBack &) { return SpriteAnimation::wave; },
                          [](const TimerResting &) { return SpriteAnimation::sleeping; },
                      },
                      state);
}

} // namespace nubo::TimerStateView
