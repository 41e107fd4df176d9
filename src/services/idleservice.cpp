// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/idleservice.h"

#include "data/repositories/settingsrepository.h"
#include "services/log.h"
#include "services/timerengine.h"

namespace nubo {

using namespace std::chrono;

namespace {

// The warning counts as work, so a user away during the heads-up is still paused.
bool isWorking(const TimerState &s)
{
    return holds<TimerWorking>(s) || holds<TimerWarning>(s);
}

QString wholeSeconds(Duration d)
{
    return QString::number(duration_cast<seconds>(d).count());
}

} // namespace

IdleService::IdleService(TimerEngine &engine, SettingsRepository &settings, std::unique_ptr<IdleTimeSource> source,
                         milliseconds pollInterval, QObject *parent)
    : QObject(parent), m_engine(engine), m_settings(settings), m_source(std::move(source))
{
    m_timer.setInterval(pollInterval);
    connect(&m_timer, &QTimer::timeout, this, &IdleService::check);
}

void IdleService::start()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void IdleService::check()
{
    const TimerState before = m_engine.state();
    // Only work, the warning, or an idle pause can be changed by this poll; breaks and other
    // states are left alone.
    if (!isWorking(before) && !holds<TimerIdlePaused>(before))
        return;

    // With pauseWhenAway turned off, an existing idle pause is lifted so the timer is not left
    // stuck paused.
    if (!m_settings.load().pauseWhenAway) {
        if (holds<TimerIdlePaused>(before))
            m_engine.resumeFromIdle();
        return;
    }

    const auto idle = readIdleTime();
    // A failed read changes nothing: a running timer keeps running and an idle pause stays paused.
    if (!idle)
        return;
    const Duration threshold = minutes(m_settings.load().idleThresholdMinutes);

    // Looked at again: the state may have moved on while the host answered.
    const TimerState now = m_engine.state();
    // A break, pause, hold or step-away sat through without input is not an
    // absence from work: only the time since work came back counts.
    const Duration away = std::min(*idle, m_engine.workedFor());
    // Example: threshold 5 min, idle 7 min, worked 3 min gives away = 3 min, so no pause; with 8
    // min worked, away = 7 min pauses, passing 7 min to the engine.
    if (isWorking(now) && away >= threshold) {
        qCInfo(lcServices).noquote() << QStringLiteral("IdleService: pausing, idle for %1s").arg(wholeSeconds(away));
        m_engine.pauseForIdle(away);
        return;
    }
    // Resuming compares the raw idle time: any input since the pause drops it below the threshold,
    // e.g. 6 min idle falls to 0 s and the timer resumes.
    if (holds<TimerIdlePaused>(now) && *idle < threshold) {
        qCInfo(lcServices).noquote() << QStringLiteral("IdleService: input detected, resuming");
        m_engine.resumeFromIdle();
    }
}

std::optional<Duration> IdleService::readIdleTime()
{
    const auto idle = m_source->idleTime();
    if (!idle) {
        reportFailure(idle.error().message);
        return std::nullopt;
    }
    // The first successful read is logged once; later reads are not.
    if (!m_detectionReported) {
        m_detectionReported = true;
        qCInfo(lcServices).noquote()
            << QStringLiteral("IdleService: detection on, idle %1s").arg(wholeSeconds(idle.value()));
    }
    return idle.value();
}

void IdleService::reportFailure(const QString &error)
{
    // Only the first failure is logged; the flag is never reset, so later failures stay silent
    // even after reads succeed again.
    if (m_failureReported)
        return;
    m_failureReported = true;
    qCWarning(lcServices).noquote() << QStringLiteral("IdleService: idle time unavailable, detection off: ") + error;
}

} // namespace nubo
