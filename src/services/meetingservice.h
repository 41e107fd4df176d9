#pragma once

#include "core/broadcast.h"
#include "services/mediaactivitysource.h"
#include "services/meetingstatus.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace nubo {

class SettingsRepository;
class TimerEngine;

/// Holds breaks while a camera or microphone is in use or do-not-disturb is on,
/// and announces every change of that status.
class MeetingService : public QObject {
    Q_OBJECT
public:
    MeetingService(TimerEngine &engine, SettingsRepository &settings, std::unique_ptr<MediaActivitySource> source,
                   std::chrono::milliseconds pollInterval = std::chrono::seconds(5), QObject *parent = nullptr);

    /// Applies the saved do-not-disturb, then polls.
    void start();
    /// One poll.
    void check();
    /// The user's switch; saved when it differs from the stored setting.
    void setDoNotDisturb(bool on);

    [[nodiscard]] const MeetingStatus &status() const { return m_status; }
    [[nodiscard]] Broadcast<MeetingStatus> &stream() { return m_stream; }

    static constexpr int releaseChecks = 3;

private:
    MediaActivity read();
    void update(const MeetingStatus &next);

    TimerEngine &m_engine;
    SettingsRepository &m_settings;
    std::unique_ptr<MediaActivitySource> m_source;
    QTimer m_timer;
    MeetingStatus m_status;
    Broadcast<MeetingStatus> m_stream;
    int m_quietPolls = 0;
    bool m_failureReported = false;
    bool m_detectionReported = false;
};

} // namespace nubo
