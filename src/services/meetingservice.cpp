#include "services/meetingservice.h"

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
    if (m_settings.load().doNotDisturb)
        update(m_status.copyWith({}, true));
    if (!m_timer.isActive())
        m_timer.start();
}

void MeetingService::check()
{
    const MediaActivity activity = m_settings.load().holdDuringCalls ? read() : MediaActivity{};
    if (activity.camera || activity.microphone) {
        m_quietPolls = 0;
        update(m_status.copyWith(true));
        return;
    }
    if (!m_status.inCall)
        return;
    if (++m_quietPolls < releaseChecks)
        return;
    m_quietPolls = 0;
    update(m_status.copyWith(false));
}

MediaActivity MeetingService::read()
{
    const auto activity = m_source->read();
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
    if (next == m_status)
        return;
    m_status = next;
    qCInfo(lcServices).noquote()
        << QStringLiteral("MeetingService: inCall=%1 doNotDisturb=%2").arg(word(next.inCall), word(next.doNotDisturb));
    m_engine.setBreakHold(next.inCall || next.doNotDisturb);
    m_stream.publish(next);
}

void MeetingService::setDoNotDisturb(bool on)
{
    update(m_status.copyWith({}, on));
    const Settings settings = m_settings.load();
    if (settings.doNotDisturb == on)
        return;
    // A failed save keeps the switch for this run only.
    if (const auto saved = m_settings.save(settings.copyWith({.doNotDisturb = on})); !saved)
        qCWarning(lcServices).noquote() << QStringLiteral("MeetingService: could not save do-not-disturb: ")
                                               + saved.error().message;
}

} // namespace nubo
