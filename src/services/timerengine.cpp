// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/timerengine.h"

#include "data/repositories/settingsrepository.h"
#include "data/repositories/statsrecorder.h"
#include "data/repositories/workinghoursrepository.h"
#include "services/log.h"

namespace nubo {

using std::chrono::minutes;
using std::chrono::seconds;

TimerEngine::TimerEngine(SettingsRepository &settings, StatsRecorder &stats, Clock clock, UptimeClock uptime,
                         QObject *parent)
    : QObject(parent), m_settings(settings), m_stats(stats), m_clock(std::move(clock)), m_uptime(std::move(uptime))
{
    // Each timeout advances the countdowns by exactly one tickPeriod, however late it fires; only
    // a suspend, found by checkForSleep, accounts for longer gaps.
    m_ticker.setInterval(std::chrono::duration_cast<std::chrono::milliseconds>(tickPeriod));
    connect(&m_ticker, &QTimer::timeout, this, &TimerEngine::tick);
}

namespace {

// True where a work countdown runs: working, or a warning that is not a held break. A held break
// also uses TimerWarning, with zero remaining (see holdBreak).
bool countsDown(const TimerState &s)
{
    return holds<TimerWorking>(s) || (holds<TimerWarning>(s) && !isBreakHeld(s));
}

} // namespace

void TimerEngine::emitState(const TimerState &state)
{
    // m_workedFor restarts only on the step from a state that does not count down into one that
    // does. Working to Warning keeps adding to it, while Paused, OnBreak or SteppedAway to Working
    // starts it from zero.
    if (!countsDown(m_state) && countsDown(state))
        m_workedFor = Duration::zero();
    m_state = state;
    // m_state is set before publishing, so a listener that calls state() sees the new value.
    m_states.publish(m_state);
}

TimerState TimerEngine::workingState(Duration remaining)
{
    // With warningLead at 60 s, 61 s left is TimerWorking and 60 s left is TimerWarning.
    if (remaining > warningLead)
        return TimerWorking{remaining};
    return TimerWarning{remaining};
}

void TimerEngine::beginWork()
{
    // The work length is read from settings at every start, so a changed setting applies from the
    // next interval.
    emitState(workingState(minutes(m_settings.load().workMinutes)));
}

bool TimerEngine::counts(const LocalDateTime &now)
{
    // The "start anyway" override lapses as soon as the wall clock is on a different day from the
    // one it was set for.
    if (m_anywayDay && *m_anywayDay != now.startOfDay())
        m_anywayDay.reset();
    return m_anywayDay || m_hours.contains(now);
}

std::optional<LocalDateTime> TimerEngine::countedEnd(const LocalDateTime &now) const
{
    // With the hours off there is no stretch end, so nothing forces a fresh start.
    if (!m_hours.enabled)
        return std::nullopt;
    // Under "start anyway" the stretch ends at the next midnight: the start of today plus 24
    // hours.
    if (m_anywayDay)
        return now.startOfDay() + std::chrono::hours(24);
    return m_hours.currentEnd(now);
}

void TimerEngine::beginWorkOrRest()
{
    const LocalDateTime now = m_clock();
    // Outside the hours the timer rests until the next start. m_restingDay notes the day this was
    // told, so applyWorkingHours can tell it again on a new day.
    if (!counts(now)) {
        m_countedUntil.reset();
        m_restingDay = now.startOfDay();
        emitState(TimerResting{m_hours.nextStart(now)});
        return;
    }
    // The end is noted before the interval begins, so the next ticks can see when the stretch has
    // been passed.
    m_countedUntil = countedEnd(now);
    beginWork();
}

bool TimerEngine::applyWorkingHours(bool ticked)
{
    // An idle timer is never touched; the hours only act on a started timer.
    if (holds<TimerIdle>(m_state))
        return false;
    const bool resting = holds<TimerResting>(m_state);
    // A running countdown with the hours off just goes on. A resting timer is still looked at
    // below, even with the hours off.
    if (!m_hours.enabled && !resting) {
        m_countedUntil.reset();
        return false;
    }
    const LocalDateTime now = m_clock();
    const bool counting = counts(now);
    if (resting) {
        if (counting) {
            // Back inside the hours, beginWorkOrRest starts a fresh interval and notes the new
            // stretch end.
            beginWorkOrRest();
        } else if (const TimerResting next{m_hours.nextStart(now)};
                   next != std::get<TimerResting>(m_state) || now.startOfDay() != m_restingDay) {
            // Told again on a new day too: "Mon 09:00" becomes today's "09:00".
            m_restingDay = now.startOfDay();
            // The state is re-emitted only when the next start changed or the day rolled over, so
            // a resting timer does not publish on every tick. Returning true keeps tick from doing
            // anything else with TimerResting.
            emitState(next);
        }
        return true;
    }
    // A running break runs to its end, whatever the hour.
    if (holds<TimerOnBreak>(m_state))
        return false;
    // Leaving the hours, or passing the end of the stretch being counted (for example midnight
    // under "start anyway"), restarts through beginWorkOrRest. That rests the timer or begins a
    // fresh interval.
    if (!counting || (m_countedUntil && now >= *m_countedUntil)) {
        // The second that just ended was still inside the hours.
        const bool working = holds<TimerWorking>(m_state) || (holds<TimerWarning>(m_state) && !isBreakHeld(m_state));
        // The tick that crosses the end still credits its second. With the end at 17:00:00 and now
        // 17:00:00, now minus 1 s is 16:59:59, which is before the end, so it counts. At 17:00:01,
        // now minus 1 s is 17:00:00, which is not before the end, so it does not.
        if (ticked && working && m_countedUntil && now - tickPeriod < *m_countedUntil)
            countFocusSecond();
        // Clearing the break start means no break record can be written from before this restart.
        m_breakStart.reset();
        beginWorkOrRest();
        return true;
    }
    // Still inside the hours: the end is worked out again on every look, and returning false lets
    // tick take its normal step.
    m_countedUntil = countedEnd(now);
    return false;
}

void TimerEngine::beginBreak(BreakType type)
{
    // The break length is read once, at the start. It is kept for TimerBreakComplete and is also
    // the total carried by TimerOnBreak.
    m_breakLength = minutes(m_settings.load().breakMinutes);
    m_breakType = type;
    m_breakStart = m_clock();
    // The time since boot at the start lets finishBreak measure the break however the wall clock
    // moves.
    m_breakStartUptime = m_uptime().sinceBoot;
    emitState(TimerOnBreak{Duration::zero(), m_breakLength, type});
}

void TimerEngine::finishBreak(BreakOutcome outcome, Duration elapsed, bool emergency, bool endByCount)
{
    // When stop, snooze, step away or the hours cleared the start, no session is written, but the
    // state still moves on below.
    if (m_breakStart) {
        // The wall clock may have stepped either way since the start; the time since
        // boot does not, and it runs on through a suspend as the break does.
        const Duration lasted =
            endByCount ? elapsed : std::max(Duration::zero(), m_uptime().sinceBoot - m_breakStartUptime);
        const LocalDateTime end = *m_breakStart + lasted;
        const BreakSession session{*m_breakStart, end, outcome, m_breakType, emergency};
        // The write's outcome is kept for pendingWrite().
        m_pendingWrite = recordBreak(session);
    }
    m_breakStart.reset();
    // A completed break shows TimerBreakComplete, which lingers for breakCompleteLingerTicks ticks
    // before work resumes. A skipped break goes straight back to work.
    if (outcome == BreakOutcome::completed) {
        m_completeTicks = 0;
        emitState(TimerBreakComplete{m_breakLength});
    } else {
        beginWork();
    }
}

void TimerEngine::holdBreak()
{
    // TimerWarning with zero remaining is the held-break state. m_heldSeconds restarts here and
    // counts toward maxHold in tick.
    m_heldSeconds = 0;
    emitState(TimerWarning{Duration::zero()});
}

void TimerEngine::startScheduledBreakOrHold()
{
    if (m_breakHold)
        holdBreak();
    else
        beginBreak(BreakType::scheduled);
}

// m_focusSeconds only grows over the engine's life, so every 60th counted second adds one focus
// minute. For example, the 120th second adds the second minute.
void TimerEngine::countFocusSecond()
{
    ++m_focusSeconds;
    m_workedFor += tickPeriod;
    if (m_focusSeconds % focusMinuteSeconds == 0) {
        // A failed write is only logged; the second has already been counted, so the next minute
        // still comes 60 seconds later.
        if (const Status st = m_stats.addFocusMinutes(m_clock()); !st)
            qCWarning(lcServices).noquote()
                << QStringLiteral("TimerEngine: addFocusMinutes failed: %1").arg(st.error().message);
    }
}

void TimerEngine::tickWork(Duration remaining)
{
    countFocusSecond();
    // With 1 s left, next is zero, so the break starts (or is held) instead of showing 0:00 of
    // work.
    const Duration next = remaining - tickPeriod;
    if (next > Duration::zero())
        emitState(workingState(next));
    else
        startScheduledBreakOrHold();
}

Status TimerEngine::recordBreak(const BreakSession &session)
{
    Status st = m_stats.recordBreak(session);
    if (!st)
        qCWarning(lcServices).noquote()
            << QStringLiteral("TimerEngine: recordBreak failed: %1").arg(st.error().message);
    return st;
}

void TimerEngine::startTicker()
{
    // start and startAnyway both end here; the guard keeps a running ticker from being restarted
    // and losing its phase.
    if (!m_ticker.isActive())
        m_ticker.start();
}

void TimerEngine::stopTicker()
{
    m_ticker.stop();
}

void TimerEngine::start()
{
    // Only from idle or welcome back; a call while the timer runs is ignored.
    if (!holds<TimerIdle>(m_state) && !holds<TimerWelcomeBack>(m_state))
        return;
    beginWorkOrRest();
    // tick returns early while idle and never updates this baseline. Resetting it here keeps a
    // suspend from before the start from being read as sleep on the first tick.
    m_lastUptime = m_uptime();
    startTicker();
}

void TimerEngine::startAnyway()
{
    // Also accepted while resting, which is how a resting timer is overridden.
    if (!holds<TimerIdle>(m_state) && !holds<TimerWelcomeBack>(m_state) && !holds<TimerResting>(m_state))
        return;
    // The override day is set before beginWorkOrRest, so counts() is true and a work interval
    // begins.
    m_anywayDay = m_clock().startOfDay();
    beginWorkOrRest();
    m_lastUptime = m_uptime();
    startTicker();
}

void TimerEngine::setWorkingHours(const WorkingHours &hours)
{
    const WorkingHours n = hours.normalised();
    // Hours that are equal once normalised change nothing, so a repeated notice does not restart
    // the stretch.
    if (n == m_hours)
        return;
    m_hours = n;
    // New hours are a new stretch: the one being counted is looked at afresh.
    m_countedUntil.reset();
    // Turning the hours off also drops "start anyway", since that override has no meaning without
    // hours.
    if (!m_hours.enabled)
        m_anywayDay.reset();
    (void)applyWorkingHours();
}

void TimerEngine::followWorkingHours(WorkingHoursRepository &hours)
{
    // A failure to keep the unreadable value aside is only logged; the hours are still loaded and
    // followed.
    if (const Status st = hours.keepUnreadable(); !st)
        qCWarning(lcServices).noquote() << QStringLiteral("TimerEngine: could not keep the unreadable working hours: ")
                                               + st.error().message;
    setWorkingHours(hours.load());
    m_hoursSubscription = hours.changes().listen([this](const WorkingHours &h) { setWorkingHours(h); });
}

void TimerEngine::stop()
{
    stopTicker();
    m_anywayDay.reset();
    m_countedUntil.reset();
    // A break stopped part-way leaves no record.
    m_breakStart.reset();
    // Publishing TimerIdle also makes the next tick and any late timeout return at once.
    emitState(TimerIdle{});
}

void TimerEngine::pause()
{
    // Only a running countdown can pause; a held break (a warning with zero remaining) is left as
    // it is.
    Duration remaining{};
    if (const auto *w = std::get_if<TimerWorking>(&m_state))
        remaining = w->remaining;
    else if (const auto *w = std::get_if<TimerWarning>(&m_state); w && !w->isBreakHeld())
        remaining = w->remaining;
    else
        return;
    emitState(TimerPaused{remaining});
}

void TimerEngine::resume()
{
    if (const auto *p = std::get_if<TimerPaused>(&m_state))
        emitState(workingState(p->remaining));
}

void TimerEngine::takeBreakNow()
{
    // A paused or snoozed timer can also break now; such a break is recorded as manual.
    if (holds<TimerWorking>(m_state) || holds<TimerWarning>(m_state) || holds<TimerPaused>(m_state)
        || holds<TimerSnoozed>(m_state))
        beginBreak(BreakType::manual);
}

void TimerEngine::snooze()
{
    // Snooze acts on a warning, including a held break, or on a running break. Clearing the break
    // start means a break in progress ends without a record.
    if (!holds<TimerWarning>(m_state) && !holds<TimerOnBreak>(m_state))
        return;
    m_breakStart.reset();
    emitState(TimerSnoozed{snoozeLength});
}

void TimerEngine::skipBreak(bool emergency)
{
    if (const auto *b = std::get_if<TimerOnBreak>(&m_state))
        finishBreak(BreakOutcome::skipped, b->elapsed, emergency);
}

void TimerEngine::continueWork()
{
    if (holds<TimerBreakComplete>(m_state))
        beginWork();
}

void TimerEngine::stepAway(Duration duration)
{
    if (holds<TimerIdle>(m_state))
        return;
    m_breakStart.reset();
    // Both the time left and the total start at the chosen duration; ticks and sleep count down
    // only the first.
    emitState(TimerSteppedAway{duration, duration});
}

void TimerEngine::endStepAway()
{
    if (holds<TimerSteppedAway>(m_state))
        beginWork();
}

void TimerEngine::acceptCatchUp()
{
    if (holds<TimerCatchUp>(m_state))
        beginBreak(BreakType::scheduled);
}

void TimerEngine::declineCatchUp()
{
    if (!holds<TimerCatchUp>(m_state))
        return;
    // Declining a catch-up drops any break start and snoozes the break, just as snooze does.
    m_breakStart.reset();
    emitState(TimerSnoozed{snoozeLength});
}

void TimerEngine::setBreakHold(bool hold)
{
    // The same value again is a no-op, so repeated "off" calls do not keep resetting m_workedFor.
    if (hold == m_breakHold)
        return;
    m_breakHold = hold;
    // Nobody types through a call: a hold's end counts as a new start of work.
    if (!hold)
        m_workedFor = Duration::zero();
    // Lifting the hold while a break is held gives a catch-up countdown of catchUpLength before
    // the break starts. Turning the hold on during that countdown holds the break again.
    if (!hold && isBreakHeld(m_state))
        emitState(TimerCatchUp{catchUpLength, catchUpLength});
    else if (hold && holds<TimerCatchUp>(m_state))
        holdBreak();
}

void TimerEngine::pauseForIdle(Duration idleFor)
{
    // While a break hold is on, idle never pauses the countdown.
    if (m_breakHold)
        return;
    Duration remaining{};
    if (const auto *w = std::get_if<TimerWorking>(&m_state))
        remaining = w->remaining;
    else if (const auto *w = std::get_if<TimerWarning>(&m_state))
        remaining = w->remaining;
    else
        return;
    // Idle time already ran off the countdown; give it back, up to one whole interval.
    const Duration restored = std::min<Duration>(remaining + idleFor, minutes(m_settings.load().workMinutes));
    emitState(TimerIdlePaused{restored, idleFor});
}

void TimerEngine::resumeFromIdle()
{
    const auto *p = std::get_if<TimerIdlePaused>(&m_state);
    if (!p)
        return;
    const TimerIdlePaused paused = *p;
    // An idle spell shorter than a break resumes the countdown with the restored time. One at
    // least as long as a break is recorded as an absence, and the user is welcomed back.
    if (paused.idleFor < minutes(m_settings.load().breakMinutes)) {
        emitState(workingState(paused.remaining));
        return;
    }
    welcomeBack(paused.idleFor);
}

void TimerEngine::welcomeBack(Duration awayFor)
{
    const LocalDateTime now = m_clock();
    // An absence is not a finished break: nobody waits on its write.
    (void)recordBreak(BreakSession{now - awayFor, now, BreakOutcome::completed, BreakType::away, false});
    emitState(TimerWelcomeBack{awayFor});
}

bool TimerEngine::checkForSleep()
{
    const Uptime now = m_uptime();
    // The baseline moves on at every look, so each suspend is counted once.
    const std::optional<Uptime> last = std::exchange(m_lastUptime, now);
    if (!last || holds<TimerIdle>(m_state))
        return false;
    // Sleep is the time since boot minus the time awake across the gap. For example, 3600 s more
    // since boot and 2 s more awake gives 3598 s asleep.
    const Duration slept = (now.sinceBoot - last->sinceBoot) - (now.awake - last->awake);
    if (slept < minSleep)
        return false;
    // Asleep past the end of the hours being counted: the night (or lunch) was
    // no break and no absence; the hours alone say what comes next.
    const LocalDateTime wall = m_clock();
    // During a break, sleep always counts as break time, even past the hours.
    const bool pastHours = m_hours.enabled && !holds<TimerOnBreak>(m_state)
                           && (!counts(wall) || (m_countedUntil && wall >= *m_countedUntil));
    if (pastHours)
        qCInfo(lcServices).noquote() << QStringLiteral("TimerEngine: the machine slept past the working hours");
    else
        sleptFor(slept);
    (void)applyWorkingHours();
    return true;
}

void TimerEngine::sleptFor(Duration slept)
{
    qCInfo(lcServices).noquote() << QStringLiteral("TimerEngine: the machine slept for %1s")
                                        .arg(std::chrono::duration_cast<seconds>(slept).count());

    if (const auto *b = std::get_if<TimerOnBreak>(&m_state)) {
        // The break went on while the machine slept, and ends no later than its length.
        const Duration elapsed = b->elapsed + slept;
        // Example: 2 min into a 5-min break and asleep for 10 min gives 12 min, which is not below
        // 5. The break completes with its 5-min total, and the record lasts exactly that.
        if (elapsed < b->total)
            emitState(TimerOnBreak{elapsed, b->total, b->type});
        else
            finishBreak(BreakOutcome::completed, b->total, false, true);
        return;
    }
    if (const auto *p = std::get_if<TimerIdlePaused>(&m_state)) {
        // An idle pause that was already running adds the sleep to its idle time, for
        // resumeFromIdle to judge later.
        emitState(TimerIdlePaused{p->remaining, p->idleFor + slept});
        return;
    }
    if (const auto *s = std::get_if<TimerSteppedAway>(&m_state)) {
        // A step-away that the sleep outlasted ends into a fresh work interval; otherwise the
        // sleep is taken off the time left.
        const Duration remaining = s->remaining - slept;
        if (remaining <= Duration::zero())
            beginWork();
        else
            emitState(TimerSteppedAway{remaining, s->total});
        return;
    }
    if (holds<TimerWorking>(m_state) || (holds<TimerWarning>(m_state) && !isBreakHeld(m_state))) {
        // Asleep is away. Nothing ran off the countdown, so nothing is given back;
        // the idle rules decide between working on and a welcome back.
        const Duration remaining = holds<TimerWorking>(m_state) ? std::get<TimerWorking>(m_state).remaining
                                                                : std::get<TimerWarning>(m_state).remaining;
        emitState(TimerIdlePaused{remaining, slept});
        // The idle-paused state resolves at once. A sleep shorter than a break resumes the same
        // time left; a longer one records an absence and welcomes the user back.
        resumeFromIdle();
        return;
    }
    // A break that was due (held, snoozed, about to start) or just finished: a
    // long enough sleep was the break, and the user is welcomed back.
    if (isBreakHeld(m_state) || holds<TimerSnoozed>(m_state) || holds<TimerCatchUp>(m_state)
        || holds<TimerBreakComplete>(m_state)) {
        // A shorter sleep leaves these states untouched, and their own countdowns carry on with
        // the next ticks.
        if (slept >= minutes(m_settings.load().breakMinutes))
            welcomeBack(slept);
    }
}

void TimerEngine::tick()
{
    if (holds<TimerIdle>(m_state))
        return;
    // A suspend replaces this tick, and so does a change made by the hours. The order matters:
    // sleep is judged before the hours move the state.
    if (checkForSleep())
        return;
    if (applyWorkingHours(true))
        return;

    if (const auto *w = std::get_if<TimerWarning>(&m_state); w && w->isBreakHeld()) {
        ++m_heldSeconds;
        // A held break starts once the hold is gone, or once it has been held for maxHold (7200
        // ticks).
        if (!m_breakHold || seconds(m_heldSeconds) >= maxHold)
            beginBreak(BreakType::scheduled);
        return;
    }
    if (const auto *w = std::get_if<TimerWorking>(&m_state)) {
        tickWork(w->remaining);
        return;
    }
    if (const auto *w = std::get_if<TimerWarning>(&m_state)) {
        tickWork(w->remaining);
        return;
    }
    if (const auto *b = std::get_if<TimerOnBreak>(&m_state)) {
        // Break time advances one second per tick. Reaching the total completes the break with
        // exactly that length.
        const Duration elapsed = b->elapsed + tickPeriod;
        if (elapsed < b->total)
            emitState(TimerOnBreak{elapsed, b->total, b->type});
        else
            finishBreak(BreakOutcome::completed, b->total);
        return;
    }
    if (const auto *c = std::get_if<TimerCatchUp>(&m_state)) {
        const Duration remaining = c->remaining - tickPeriod;
        // When the catch-up countdown runs out, the scheduled break starts, and it is not held
        // again.
        if (remaining <= Duration::zero())
            beginBreak(BreakType::scheduled);
        else
            emitState(TimerCatchUp{remaining, c->total});
        return;
    }
    if (const auto *s = std::get_if<TimerSnoozed>(&m_state)) {
        const Duration remaining = s->remaining - tickPeriod;
        // A snooze that runs out brings the break back, held instead if a hold is on.
        if (remaining <= Duration::zero())
            startScheduledBreakOrHold();
        else
            emitState(TimerSnoozed{remaining});
        return;
    }
    if (const auto *s = std::get_if<TimerSteppedAway>(&m_state)) {
        const Duration remaining = s->remaining - tickPeriod;
        if (remaining <= Duration::zero())
            beginWork();
        else
            emitState(TimerSteppedAway{remaining, s->total});
        return;
    }
    // Paused and welcome back wait for a user action; ticks change nothing in them.
    if (holds<TimerPaused>(m_state) || holds<TimerWelcomeBack>(m_state))
        return;
    if (holds<TimerBreakComplete>(m_state)) {
        // TimerBreakComplete returns to work by itself after breakCompleteLingerTicks ticks;
        // continueWork can end it sooner.
        if (++m_completeTicks >= breakCompleteLingerTicks)
            beginWork();
        return;
    }
    // An idle pause keeps adding ticks to idleFor, so resumeFromIdle judges the whole absence.
    if (const auto *p = std::get_if<TimerIdlePaused>(&m_state))
        emitState(TimerIdlePaused{p->remaining, p->idleFor + tickPeriod});
}

} // namespace nubo
