// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/waterreminderservice.h"

#include "data/repositories/settingsrepository.h"
#include "data/repositories/waterrepository.h"
#include "services/log.h"
#include "services/meetingservice.h"
#include "services/prompttracker.h"
#include "services/timerengine.h"

#include <algorithm>

namespace nubo {

using namespace std::chrono;

namespace {

// The interval setting is in minutes; settings are read again on every tick, so a changed interval
// applies the next time a due time is set.
Duration intervalOf(const Settings &settings)
{
    return minutes(settings.waterIntervalMinutes);
}

} // namespace

WaterReminderService::WaterReminderService(TimerEngine &engine, MeetingService &meeting, PromptTracker &tracker,
                                           SettingsRepository &settings, WaterRepository &water, UptimeClock uptime,
                                           QObject *parent)
    : QObject(parent), m_engine(engine), m_meeting(meeting), m_tracker(tracker), m_settings(settings), m_water(water),
      m_uptime(std::move(uptime))
{
    // One tick per tickPeriod (one second); every decision below is taken on a tick, so a prompt
    // opens or expires up to one period late.
    m_ticker.setInterval(tickPeriod);
    connect(&m_ticker, &QTimer::timeout, this, &WaterReminderService::tick);
}

void WaterReminderService::start()
{
    if (!m_ticker.isActive())
        m_ticker.start();
}

bool WaterReminderService::isClear(const TimerState &state, const MeetingStatus &meeting)
{
    // A meeting that holds breaks outranks the timer, so even a counting work period is not clear
    // during a call.
    if (meeting.holdsBreaks())
        return false;
    // Every other state, such as a break or stepping away, is never clear.
    return holds<TimerWorking>(state) || holds<TimerPaused>(state) || holds<TimerSnoozed>(state);
}

double WaterReminderService::backOffFactor(int ignoredInARow)
{
    // Indexed by the clamped count: 0 gives 1.0, 1 gives 1.5, and 2 or more gives 2.0; negative
    // counts read as 0.
    static constexpr double factors[] = {1.0, 1.5, 2.0};
    return factors[std::clamp(ignoredInARow, 0, 2)];
}

void WaterReminderService::tick()
{
    const Settings settings = m_settings.load();
    if (!settings.waterEnabled) {
        // Reminders off: any open prompt closes and the schedule is forgotten.
        switchOff();
        return;
    }
    const Duration now = m_uptime().sinceBoot;
    const Duration interval = intervalOf(settings);
    // The first reminder after start, or after switching on, is one interval away.
    if (!m_nextDue)
        m_nextDue = now + interval;

    // Any unclear tick restarts the settle wait, and an open prompt is taken down with its next
    // due time set to now.
    if (!isClear(m_engine.state(), m_meeting.status())) {
        m_clearSince.reset();
        if (m_showing) {
            // Back as soon as the moment has been clear for a while again.
            close();
            m_nextDue = now;
        }
        return;
    }
    if (!m_clearSince)
        m_clearSince = now;

    if (!m_showing) {
        // Both due and settled: for example, due at 1800 s and clear since 1795 s, it opens at
        // 1810 s.
        if (now >= *m_nextDue && now - *m_clearSince >= settleTime) {
            m_shownAt = now;
            m_showing = true;
            m_changes.publish(true);
        }
    }
    // The prompt opened on this tick cannot expire on it, since m_shownAt equals now.
    if (m_showing && now - *m_shownAt >= promptLifetime) {
        m_tracker.record(PromptKind::water, PromptOutcome::ignored);
        close();
        const double factor = backOffFactor(m_tracker.ignoredInARow(PromptKind::water));
        // Scaled in double microseconds, then rounded: a 30-minute interval with factor 1.5 puts
        // the next prompt 45 minutes out.
        m_nextDue = now + round<microseconds>(duration<double, std::micro>(interval) * factor);
    }
}

Status WaterReminderService::answer(int ml)
{
    // Without an open prompt nothing is recorded or logged.
    if (!m_showing)
        return ok();
    // Settled before the write, so the prompt is closed even when logging the drink fails.
    settle(true);
    const auto added = m_water.add(ml);
    if (!added) {
        qCWarning(lcServices).noquote() << QStringLiteral("WaterReminderService: could not log the drink: ")
                                               + added.error().message;
        return added.error();
    }
    return ok();
}

void WaterReminderService::skip()
{
    if (!m_showing)
        return;
    settle(false);
    if (const Status st = m_water.recordSkip(); !st)
        qCWarning(lcServices).noquote() << QStringLiteral("WaterReminderService: could not record the skip: ")
                                               + st.error().message;
}

void WaterReminderService::settle(bool answered)
{
    m_tracker.record(PromptKind::water, answered ? PromptOutcome::answered : PromptOutcome::skipped);
    close();
    // Answered or skipped, the next prompt is one full interval from now, with no back-off.
    m_nextDue = m_uptime().sinceBoot + intervalOf(m_settings.load());
}

void WaterReminderService::close()
{
    // Repeated closes publish nothing; listeners only hear real changes.
    if (!m_showing)
        return;
    m_showing = false;
    m_shownAt.reset();
    m_changes.publish(false);
}

void WaterReminderService::switchOff()
{
    close();
    // With m_nextDue forgotten, switching back on schedules the first prompt one interval away.
    m_nextDue.reset();
    m_clearSince.reset();
    // Ticks keep coming while reminders are off; only a count to forget is written.
    if (m_tracker.ignoredInARow(PromptKind::water) != 0)
        m_tracker.reset();
}

} // namespace nubo
