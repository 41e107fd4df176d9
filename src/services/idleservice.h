// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/idletimesource.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

namespace nubo {

class SettingsRepository;
class TimerEngine;

/// Pauses the work countdown while the user is away from the keyboard and
/// resumes it on their return, polling the idle time every few seconds.
class IdleService : public QObject {
    Q_OBJECT
public:
    IdleService(TimerEngine &engine, SettingsRepository &settings, std::unique_ptr<IdleTimeSource> source,
                std::chrono::milliseconds pollInterval = std::chrono::seconds(5), QObject *parent = nullptr);

    /// Starts polling; a second call does nothing.
    void start();
    /// One poll.
    void check();

private:
    std::optional<Duration> readIdleTime();
    void reportFailure(const QString &error);

    TimerEngine &m_engine;
    SettingsRepository &m_settings;
    std::unique_ptr<IdleTimeSource> m_source;
    QTimer m_timer;
    bool m_failureReported = false;
    bool m_detectionReported = false;
};

} // namespace nubo
