// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/sleepmonitor.h"

#include "host/log.h"

namespace nubo::host {

SleepMonitor::SleepMonitor(QDBusConnection bus, QObject *parent) : QObject(parent)
{
    // Without a connection no subscription is tried. The slot is named by its signature string, so
    // it must keep the single bool argument PrepareForSleep carries.
    m_listening = bus.isConnected()
                  && bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                 QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                                 this, SLOT(onPrepareForSleep(bool)));
    if (!m_listening)
        qCWarning(lcHost).noquote() << QStringLiteral(
            "nubo: no sleep announcements; a suspend is noticed at the next tick");
}

void SleepMonitor::onPrepareForSleep(bool sleeping)
{
    qCInfo(lcHost).noquote() << (sleeping ? QStringLiteral("nubo: the system is going to sleep")
                                          : QStringLiteral("nubo: the system woke up"));
    // PrepareForSleep arrives with true before a suspend and false after the resume; only false
    // emits woke, and true is just logged.
    if (!sleeping)
        emit woke();
}

} // namespace nubo::host
