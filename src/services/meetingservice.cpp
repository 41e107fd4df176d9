// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/meetingservice.h"

#include "data/repositories/fullscreenholdrepository.h"
#include "data/repositories/settingsrepository.h"
#include "services/log.h"
#include "services/timerengine.h"

namespace nubo {

namespace {
QString word(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

MeetingService::MeetingService(TimerEngine &engine, SettingsRepository &settings,
                               std::unique_ptr<MediaActivitySource> source, std::chrono::milliseconds pollInterval,
                               QObject *parent)
    : QObject(parent), m_engine(engine), m_settings(settings), m_source(std::move(source))
{
    m_timer.setInterval(pollInterval);
    connect(&m_timer, &QTimer::timeout, this, &MeetingService::check);
}

void MeetingService::start()
{
    // The saved do-not-disturb is applied before polling; copyWith leaves inCall and appInFront as
    // they are.
    if (m_settings.load().doNotDisturb)
        update(m_status.copyWith({}, true));
    // Only set when watchFrontWindow() was called before start().
    if (m_holds) {
        // A failure here is only logged; start() goes on.
        if (const Status st = m_holds->keepUnreadable(); !st)
            qCWarning(lcServices).noquote()
                << QStringLiteral("MeetingService: could not keep the unreadable hold rules: ") + st.error().message;
        // Reads the front window at once, so a hold applies before the first change report.
        checkFrontWindow();
    }
    if (!m_timer.isActive())
        m_timer.start();
}

void MeetingService::check()
{
    // With holdDuringCalls off, the source is not read and activity counts as none, so a call
    // status already on is released after releaseChecks polls.
    const MediaActivity activity = m_settings.load().holdDuringCalls ? read() : MediaActivity{};
    if (activity.camera || activity.microphone) {
        m_quietPolls = 0;
        update(m_status.copyWith(true));
        return;
    }
    // Quiet polls count only while a call is on.
    if (!m_status.inCall)
        return;
    // Example with releaseChecks 3: inCall stays true through two quiet polls and clears on the
    // third; any activity in between sets the count back to 0.
    if (++m_quietPolls < releaseChecks)
        return;
    m_quietPolls = 0;
    update(m_status.copyWith(false));
}

MediaActivity MeetingService::read()
{
    const auto activity = m_source->read();
    // A failed read returns no activity, so repeated failures can end a call like quiet polls do.
    if (!activity) {
        if (!m_failureReported) {
            m_failureReported = true;
            qCWarning(lcServices).noquote()
                << QStringLiteral("MeetingService: call detection unavailable: ") + activity.error().message;
        }
        return {};
    }
    if (!m_detectionReported) {
        m_detectionReported = true;
        qCInfo(lcServices).noquote() << QStringLiteral("MeetingService: detection on, camera=%1 microphone=%2")
                                            .arg(word(activity->camera), word(activity->microphone));
    }
    return activity.value();
}

void MeetingService::update(const MeetingStatus &next)
{
    // An unchanged status is not logged, not passed to the engine and not published.
    if (next == m_status)
        return;
    m_status = next;
    QString line =
        QStringLiteral("MeetingService: inCall=%1 doNotDisturb=%2").arg(word(next.inCall), word(next.doNotDisturb));
    if (next.appInFront)
        line += QStringLiteral(" appInFront=true");
    qCInfo(lcServices).noquote() << line;
    // The engine gets the new hold before subscribers see the status.
    m_engine.setBreakHold(next.holdsBreaks());
    m_stream.publish(next);
}

void MeetingService::setDoNotDisturb(bool on)
{
    // The status changes in memory first, whether or not the save below succeeds.
    update(m_status.copyWith({}, on));
    const Settings settings = m_settings.load();
    // Nothing is written when the stored setting already matches.
    if (settings.doNotDisturb == on)
        return;
    // A failed save keeps the switch for this run only.
    if (const auto saved = m_settings.save(settings.copyWith({.doNotDisturb = on})); !saved)
        qCWarning(lcServices).noquote() << QStringLiteral("MeetingService: could not save do-not-disturb: ")
                                               + saved.error().message;
}

void MeetingService::watchFrontWindow(FullScreenHoldRepository &holds, std::unique_ptr<FrontWindowSource> source)
{
    m_holds = &holds;
    m_front = std::move(source);
    connect(m_front.get(), &FrontWindowSource::changed, this, &MeetingService::checkFrontWindow);
    // Any change to the hold rules re-reads the front window, as does the source's changed signal.
    m_holdsSubscription = holds.changes().listen([this](const FullScreenHold &) { checkFrontWindow(); });
}

bool MeetingService::holdsFor(const FrontWindow &window, const FullScreenHold &rules)
{
    // The order sets precedence: Nubo's own windows and the "never" list beat the "always" list,
    // which holds whatever the switch or the window's size. Example: full screen with the switch
    // on, but listed as never, gives false.
    if (window.own || FullScreenHold::listed(rules.neverHold, window.appNames))
        return false;
    if (FullScreenHold::listed(rules.alwaysHold, window.appNames))
        return true;
    return rules.enabled && window.fullScreen;
}

void MeetingService::checkFrontWindow()
{
    // Does nothing until watchFrontWindow() has set both pointers.
    if (!m_front || !m_holds)
        return;
    const FullScreenHold rules = m_holds->load();
    bool hold = false;
    // Nothing to ask while no rule could hold.
    if (rules.enabled || !rules.alwaysHold.isEmpty()) {
        const auto window = m_front->read();
        if (!window) {
            // Only the first failure is logged; a failed read leaves hold false.
            if (!std::exchange(m_frontFailureReported, true))
                qCWarning(lcServices).noquote()
                    << QStringLiteral("MeetingService: front window unavailable: ") + window.error().message;
        } else {
            hold = holdsFor(window.value(), rules);
            if (hold != m_status.appInFront)
                qCInfo(lcServices).noquote()
                    << QStringLiteral("MeetingService: front window %1 (%2, %3)")
                           .arg(hold ? QStringLiteral("holds breaks") : QStringLiteral("no longer holds breaks"),
                                window->appNames.join(u'/'),
                                window->fullScreen ? QStringLiteral("full screen") : QStringLiteral("windowed"));
        }
    }
    // Applied after every check, so a failed read or rules that cannot hold release an earlier
    // front-window hold.
    update(m_status.copyWith({}, {}, hold));
}

} // namespace nubo
