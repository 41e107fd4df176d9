// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/broadcast.h"
#include "core/subscription.h"
#include "data/models/fullscreenhold.h"
#include "services/frontwindowsource.h"
#include "services/mediaactivitysource.h"
#include "services/meetingstatus.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace nubo {

class FullScreenHoldRepository;
class SettingsRepository;
class TimerEngine;

/// Holds breaks while a camera or microphone is in use, do-not-disturb is on or
/// the application in front asks for it, and announces every change of that status.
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
    /// Follows the front window from now on: hold breaks while it is full screen
    /// (when the switch is on) or on the "always" list, never for the "never"
    /// list or Nubo's own windows. Call before start().
    void watchFrontWindow(FullScreenHoldRepository &holds, std::unique_ptr<FrontWindowSource> source);
    /// Reads the front window again and applies it.
    void checkFrontWindow();
    /// The source watched, for picking applications; null when none.
    [[nodiscard]] FrontWindowSource *frontWindowSource() const { return m_front.get(); }

    /// Whether the front window holds breaks under these rules.
    [[nodiscard]] static bool holdsFor(const FrontWindow &window, const FullScreenHold &rules);

    [[nodiscard]] const MeetingStatus &status() const { return m_status; }
    [[nodiscard]] Broadcast<MeetingStatus> &stream() { return m_stream; }

    static constexpr int releaseChecks = 3;

private:
    MediaActivity read();
    void update(const MeetingStatus &next);

    TimerEngine &m_engine;
    FullScreenHoldRepository *m_holds = nullptr;
    std::unique_ptr<FrontWindowSource> m_front;
    Subscription m_holdsSubscription;
    bool m_frontFailureReported = false;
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
