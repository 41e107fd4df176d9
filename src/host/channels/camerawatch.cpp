// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/channels/camerawatch.h"

#include "host/channels/meetingchannel.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace nubo::host {

namespace {

// Any entry whose name begins with "video" counts, e.g. video0 and video12; other nodes in the
// device directory are neither watched nor reacted to.
bool isVideoDevice(const QString &name)
{
    return name.startsWith(QStringLiteral("video"));
}

} // namespace

CameraWatch::CameraWatch(QString procRoot, QString devDir, qint64 ownPid)
    : m_procRoot(std::move(procRoot)), m_devDir(std::move(devDir)), m_ownPid(ownPid)
{
    // Non-blocking, so the read loop in drainEvents ends when the queue is empty instead of
    // waiting; if this fails m_fd stays negative and inUse scans /proc on every call.
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return;
    // Creation and deletion in the device directory show when video nodes come or go, so the
    // per-device watches can be rebuilt.
    m_dirWatch = ::inotify_add_watch(m_fd, QFile::encodeName(m_devDir).constData(), IN_CREATE | IN_DELETE);
    watchDevices();
}

CameraWatch::~CameraWatch()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void CameraWatch::watchDevices()
{
    // Starts true only when the directory watch exists; any device that cannot be watched clears
    // it, and inUse then scans on every call.
    m_everyDeviceWatched = m_dirWatch >= 0;
    std::map<int, QString> watches;
    const QStringList names = QDir(m_devDir).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!isVideoDevice(name))
            continue;
        // Adding a watch twice returns the same descriptor.
        const int wd = ::inotify_add_watch(m_fd, QFile::encodeName(m_devDir + u'/' + name).constData(),
                                           IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE);
        if (wd < 0)
            m_everyDeviceWatched = false;
        else
            watches[wd] = name;
    }
    // Replaced whole, so the descriptors of devices that have gone drop out of the map.
    m_deviceWatches = std::move(watches);
}

// True when something happened to a video device since the last drain.
bool CameraWatch::drainEvents()
{
    bool touched = false;
    bool devicesChanged = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // Each record is the fixed header plus len bytes of name, so at moves to the next
            // record.
            at += ssize_t(sizeof(inotify_event) + event->len);
            // After a queue overflow, events were lost, so both a rescan and a rebuild of the
            // watches are forced.
            if (event->mask & IN_Q_OVERFLOW) {
                touched = devicesChanged = true;
            } else if (event->wd == m_dirWatch) {
                if (event->len > 0 && isVideoDevice(QFile::decodeName(event->name)))
                    touched = devicesChanged = true;
            } else if (m_deviceWatches.count(event->wd)) {
                touched = true;
            }
        }
    }
    // The watches are rebuilt only after the whole queue is read, so records still in the buffer
    // are matched against the old map.
    if (devicesChanged)
        watchDevices();
    return touched;
}

bool CameraWatch::inUse()
{
    const bool touched = m_fd >= 0 && drainEvents();
    // The cached answer is reused only when a scan has already been made, no watched event came
    // since, inotify works and every device is watched; otherwise /proc is scanned.
    if (m_known && !touched && m_fd >= 0 && m_everyDeviceWatched)
        return m_inUse;
    m_inUse = cameraInUse(m_procRoot, m_ownPid);
    m_known = true;
    ++m_scans;
    return m_inUse;
}

} // namespace nubo::host
