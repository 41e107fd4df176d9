// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <map>

namespace nubo::host {

/// Whether another process holds a camera open, without scanning every process
/// on every poll: the video device nodes are watched with inotify (each open and
/// close, devices coming and going), and /proc is scanned only at the first ask
/// and after such an event. Where a device cannot be watched it scans each time.
class CameraWatch {
public:
    explicit CameraWatch(QString procRoot = QStringLiteral("/proc"), QString devDir = QStringLiteral("/dev"),
                         qint64 ownPid = -1);
    ~CameraWatch();
    CameraWatch(const CameraWatch &) = delete;
    CameraWatch &operator=(const CameraWatch &) = delete;

    [[nodiscard]] bool inUse();
    /// How many times /proc was scanned (tests look at it).
    [[nodiscard]] int scans() const { return m_scans; }

private:
    void watchDevices();
    bool drainEvents();

    QString m_procRoot;
    QString m_devDir;
    qint64 m_ownPid;
    int m_fd = -1;
    int m_dirWatch = -1;
    std::map<int, QString> m_deviceWatches;
    bool m_everyDeviceWatched = false;
    bool m_known = false;
    bool m_inUse = false;
    int m_scans = 0;
};

} // namespace nubo::host
