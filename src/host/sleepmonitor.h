// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QObject>

namespace nubo::host {

/// Hears the login manager announce a suspend and the wake-up after it
/// (PrepareForSleep on the system bus), so the timer deals with the time asleep
/// at once instead of at its next tick. The timer measures the sleep itself;
/// this is only the prompt to look.
class SleepMonitor : public QObject {
    Q_OBJECT
public:
    explicit SleepMonitor(QDBusConnection bus = QDBusConnection::systemBus(), QObject *parent = nullptr);

    /// Whether the announcements can reach us (a bus to listen on).
    [[nodiscard]] bool isListening() const { return m_listening; }

signals:
    /// The machine has just woken from a suspend.
    void woke();

private slots:
    void onPrepareForSleep(bool sleeping);

private:
    bool m_listening = false;
};

} // namespace nubo::host
