// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/break/breaksessioncontroller.h"

#include "data/repositories/exerciserepository.h"
#include "data/repositories/settingsrepository.h"
#include "data/repositories/statsrepository.h"
#include "presentation/log.h"
#include "services/timerengine.h"

#include <QTimer>

namespace nubo {

using namespace std::chrono;

namespace {
// A cut that would leave less than this at the end of the break is not made; the last segment
// absorbs that time instead.
constexpr Duration shortRemainder = seconds(10);
// Breaks strictly longer than this get three exercises and the rest get two: exactly 180 s still
// picks 2.
constexpr Duration threeMinutes = seconds(180);
} // namespace

// The engine's current state is handled before subscribing, so a controller built in the middle of
// a break shows that break at once instead of waiting for the next published state.
BreakSessionController::BreakSessionController(TimerEngine &engine, ExerciseRepository &exercises,
                                               SettingsRepository &settings, StatsRepository &stats,
                                               Duration emergencyPauseLength, QObject *parent)
    : StateHolder<BreakSessionState>(BreakSessionInitial{}, parent), m_engine(engine), m_exerciseRepository(exercises),
      m_settings(settings), m_stats(stats), m_emergencyPauseLength(emergencyPauseLength)
{
    handleEngineState(m_engine.state());
    m_subscription = m_engine.states().listen([this](const TimerState &s) { handleEngineState(s); });
}

BreakSessionController::~BreakSessionController() = default;

// Cancelling here stops the engine from calling handleEngineState on a controller that is closing.
void BreakSessionController::aboutToClose()
{
    m_subscription.cancel();
}

void BreakSessionController::handleEngineState(const TimerState &state)
{
    if (isClosed())
        return;
    if (const auto *complete = std::get_if<TimerBreakComplete>(&state)) {
        this->complete(*complete);
        return;
    }
    if (const auto *onBreak = std::get_if<TimerOnBreak>(&state)) {
        this->onBreak(*onBreak);
        return;
    }
    // Any state other than break or completion ends the break, so the picked exercises and the
    // emergency guard are dropped and the next break picks afresh.
    m_exercises.clear();
    m_picked = false;
    m_emergencyUsed = false;
    emitState(BreakSessionInitial{});
}

void BreakSessionController::onBreak(const TimerOnBreak &state)
{
    // Settings and exercises are read once per break, on its first second, so edits made during a
    // break apply from the next one.
    if (!m_picked) {
        const Settings settings = m_settings.load();
        m_breakMode = settings.breakMode;
        m_emergencySkipsPerDay = settings.emergencySkipsPerDay;
        m_skipUnlockPercent = settings.skipUnlockPercent;
        m_exercises =
            m_exerciseRepository.pickForBreak(state.total > threeMinutes ? 3 : 2, settings.disabledExerciseIds);
        m_picked = true;
    }
    // Once an emergency skip is spent, the disappointed state stays until the engine ends the
    // break; ticks in the pause must not bring the active view back.
    if (std::holds_alternative<BreakSessionEmergencySkipped>(this->state()))
        return;
    const BreakPermissions permissions =
        BreakRules::permissionsFor(state.elapsed, emergencySkipsLeft(), m_breakMode, state.total, m_skipUnlockPercent);
    // Nothing is emitted when there is no segment, which happens when no exercises were picked or
    // the total is zero or less.
    if (auto progress = progressFor(m_exercises, state.elapsed, permissions, state.total))
        emitState(std::move(*progress));
}

void BreakSessionController::complete(const TimerBreakComplete &state)
{
    // From elapsed zero the segment's count is the break's whole number of segments, which is
    // taken as the exercises done; 0 when none were picked.
    const auto segments = segmentAt(m_exercises, Duration::zero(), state.breakLength);
    const int exercisesDone = segments ? int(segments->count) : 0;
    // Writes are synchronous: by the time this state arrives the record is written
    // (or has failed and left nothing), so the streak below is what is on disk.
    if (isClosed() || !holds<TimerBreakComplete>(m_engine.state()))
        return;
    const bool saved = m_engine.pendingWrite().ok();
    const auto streak = m_stats.currentStreak();
    if (!streak)
        qCWarning(lcPresentation).noquote()
            << QStringLiteral("BreakSessionController: cannot read the streak: ") + streak.error().message;
    emitState(BreakSessionCompleted{exercisesDone, state.breakLength, streak ? streak.value() : 0, saved});
}

// Today's allowance minus today's recorded uses.
int BreakSessionController::emergencySkipsLeft() const
{
    const auto today = m_stats.getToday();
    if (!today) {
        // A damaged day record must not trap the user in a break: keep the full
        // allowance, and say so once, not every second.
        if (!m_todayUnreadableLogged)
            qCWarning(lcPresentation).noquote()
                << QStringLiteral("BreakSessionController: cannot read today's statistics: ") + today.error().message;
        // The flag is mutable so this const method, called every second, logs the failure only
        // once.
        m_todayUnreadableLogged = true;
        return m_emergencySkipsPerDay;
    }
    return m_emergencySkipsPerDay - today->emergencySkipsUsed;
}

void BreakSessionController::skip()
{
    // Taps count only while the active view offers the action, so taps on the completion or
    // disappointed views are ignored.
    const auto *active = std::get_if<BreakSessionActive>(&state());
    if (active && active->permissions.canSkip)
        m_engine.skipBreak();
}

void BreakSessionController::snooze()
{
    const auto *active = std::get_if<BreakSessionActive>(&state());
    if (active && active->permissions.canSnooze)
        m_engine.snooze();
}

void BreakSessionController::emergencySkip()
{
    const auto *active = std::get_if<BreakSessionActive>(&state());
    // m_emergencyUsed blocks a second tap during the pause, when state() is no longer Active
    // anyway but a queued call could still arrive.
    if (!active || !active->permissions.canEmergencySkip || m_emergencyUsed)
        return;
    m_emergencyUsed = true;
    // The shown count already takes off the skip being spent: with 2 left the screen says 1.
    emitState(BreakSessionEmergencySkipped{active->permissions.emergencySkipsLeft - 1});
    // The context object drops the timer if the controller is deleted; the isClosed check covers
    // one that is closed but still alive.
    QTimer::singleShot(duration_cast<milliseconds>(m_emergencyPauseLength), this, [this] {
        if (!isClosed())
            m_engine.skipBreak(true);
    });
}

// Passed straight on; the view model calls it when its completion countdown runs out.
void BreakSessionController::continueWork()
{
    m_engine.continueWork();
}

std::vector<BreakSlot> BreakSessionController::slotsFor(const std::vector<Exercise> &exercises, Duration total)
{
    std::vector<BreakSlot> segments;
    if (exercises.empty())
        return segments;
    Duration start{};
    // The loop ends because each step advances by at least 1 s. With exercises of 30 s and 40 s
    // and a 100 s break the slots are 0–30, 30–70 and 70–100; at 105 s the last one grows to 105
    // because 5 s is under the remainder. A total of zero or less gives no slots.
    for (size_t i = 0; start < total; ++i) {
        const Exercise &exercise = exercises[i % exercises.size()];
        Duration end = start + seconds(std::max(exercise.seconds, 1));
        if (end > total || total - end < shortRemainder)
            end = total;
        segments.push_back({start, end, exercise});
        start = end;
    }
    return segments;
}

std::optional<BreakSessionController::Segment> BreakSessionController::segmentAt(const std::vector<Exercise> &exercises,
                                                                                 Duration elapsed, Duration total)
{
    const size_t n = exercises.size();
    if (n == 0 || total <= Duration::zero())
        return std::nullopt;
    // Where each exercise's segment ends within one round, and the round's length.
    std::vector<Duration> roundEnds(n);
    Duration round{};
    for (size_t i = 0; i < n; ++i) {
        round += seconds(std::max(exercises[i].seconds, 1));
        roundEnds[i] = round;
    }
    // With exercises of 30 s and 40 s, roundEnds is {30, 70} and round is 70, so segment 2 ends
    // naturally at 70 + 30 = 100.
    auto naturalEnd = [&](size_t i) { return Duration(round * qint64(i / n)) + roundEnds[i % n]; };
    auto naturalStart = [&](size_t i) { return i == 0 ? Duration::zero() : naturalEnd(i - 1); };
    // The first segment whose end, uncut, lies past t.
    auto firstEndingAfter = [&](Duration t) -> size_t {
        if (t < Duration::zero())
            return 0;
        const auto rounds = size_t(t / round);
        const Duration within = t - round * qint64(rounds);
        size_t j = 0;
        // This stops inside one round: within is below round, and roundEnds ends at round.
        while (roundEnds[j] <= within)
            ++j;
        return rounds * n + j;
    };
    // The last segment is the first that would end within 10 s of the end, or past it.
    const size_t last = firstEndingAfter(total - shortRemainder);
    // An elapsed time past the end is clamped to the last segment.
    const size_t k = std::min(firstEndingAfter(elapsed), last);
    return Segment{k, naturalStart(k), k == last ? total : naturalEnd(k), last + 1};
}

std::optional<BreakSessionActive> BreakSessionController::progressFor(const std::vector<Exercise> &exercises,
                                                                      Duration elapsed,
                                                                      const BreakPermissions &permissions,
                                                                      Duration total)
{
    const auto segment = segmentAt(exercises, elapsed, total);
    if (!segment)
        return std::nullopt;
    const size_t k = segment->index;
    BreakSessionActive active;
    // Segments cycle through the exercises, so the exercise and its dot are the index modulo their
    // number.
    active.exercise = exercises[k % exercises.size()];
    active.exerciseIndex = int(k % exercises.size());
    active.exerciseCount = int(exercises.size());
    // The last segment has no next title, which leaves the screen's "Next up" line empty.
    if (k + 1 < segment->count)
        active.nextTitle = exercises[(k + 1) % exercises.size()].title;
    active.segmentRemaining = segment->end - elapsed;
    active.elapsed = elapsed;
    active.total = total;
    active.permissions = permissions;
    return active;
}

} // namespace nubo
