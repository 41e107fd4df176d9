// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace nubo::test {

/// A session bus of one's own: a nubo started by one test never meets the nubo of
/// a test running beside it (each would find the other holding the name).
struct PrivateBus {
    QTemporaryDir dir;
    std::unique_ptr<QProcess> daemon;

    PrivateBus()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (program.isEmpty())
            return;
        daemon = std::make_unique<QProcess>();
        daemon->start(program, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                                QStringLiteral("--address=") + address()});
        if (!daemon->waitForStarted(5000)) {
            daemon.reset();
            return;
        }
        for (int i = 0; i < 100 && !QFile::exists(dir.filePath(QStringLiteral("bus"))); ++i)
            QThread::msleep(50);
    }
    ~PrivateBus()
    {
        if (daemon) {
            daemon->terminate();
            daemon->waitForFinished(5000);
        }
    }
    /// Without dbus-daemon nothing listens here: nubo then runs with no bus.
    [[nodiscard]] QString address() const { return QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("bus")); }
};

/// Throwaway XDG folders and a private session bus for a nubo started as a
/// separate process.
struct ProcessHome {
    QTemporaryDir dir;
    PrivateBus bus;

    [[nodiscard]] QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", dir.filePath("data"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
        env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    /// The runtime folder must exist and be private, as a session's is.
    void prepareRuntime() const
    {
        QDir().mkpath(dir.filePath("runtime"));
        QFile::setPermissions(dir.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

} // namespace nubo::test
