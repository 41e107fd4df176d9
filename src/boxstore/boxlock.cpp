// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxstore/boxlock.h"

#include "boxstore/log.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <sys/file.h>

#include <utility>

namespace nubo {

using namespace fileops;

namespace {

const QByteArray lockText = QByteArrayLiteral("{\"isolated\":false}");

Status waitForLock(FileOps &ops, int fd, const QString &path, const LockWait &wait)
{
    if (!wait.pause) {
        int rc;
        while ((rc = ops.flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        return rc == 0 ? ok() : Status(sysError(QStringLiteral("lock"), path));
    }
    // A blocking flock cannot be interrupted without losing a signal to a race, so
    // the lock is tried between pauses that the caller can end.
    using namespace std::chrono_literals;
    for (;;) {
        if (!wait.pause(200ms))
            return Error{QStringLiteral("stopped waiting for the lock on %1").arg(path)};
        if (ops.flock(fd, LOCK_EX | LOCK_NB) == 0)
            return ok();
        if (errno != EWOULDBLOCK && errno != EINTR)
            return sysError(QStringLiteral("lock"), path);
    }
}

} // namespace

BoxLock::BoxLock(std::shared_ptr<FileOps> ops, QString path, int fd)
    : m_ops(std::move(ops)), m_path(std::move(path)), m_fd(fd)
{
}

BoxLock::BoxLock(BoxLock &&other) noexcept
    : m_ops(std::move(other.m_ops)), m_path(std::move(other.m_path)), m_fd(std::exchange(other.m_fd, -1))
{
}

BoxLock &BoxLock::operator=(BoxLock &&other) noexcept
{
    if (this != &other) {
        release();
        m_ops = std::move(other.m_ops);
        m_path = std::move(other.m_path);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

BoxLock::~BoxLock()
{
    release();
}

Result<BoxLock> BoxLock::take(std::shared_ptr<FileOps> ops, const QString &path, const QString &boxPath,
                              const LockWait &wait)
{
    for (;;) {
        // Never blocks: a FIFO or a device in its place is refused, not waited on.
        if (const Status st = checkRegular(*ops, path); !st)
            return Error{QStringLiteral("cannot use %1: %2").arg(path, st.error().message)};
        const bool existed = exists(*ops, path);
        if (existed) {
            QByteArray text(4096, Qt::Uninitialized);
            const int fd = ops->open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                struct stat info {};
                const bool regular = ops->fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
                const auto n =
                    regular ? readUpTo(*ops, fd, text.data(), text.size(), 0, path) : Result<qsizetype>(qsizetype(0));
                ops->close(fd);
                text.resize(n ? *n : 0);
                const QJsonDocument doc = QJsonDocument::fromJson(text);
                if (doc.isObject() && doc.object().value(QStringLiteral("isolated")).toBool())
                    qCWarning(lcBoxStore).noquote()
                        << QStringLiteral("Box: %1 was marked isolated; opening it anyway").arg(path);
            }
        }

        const int fd = ops->open(native(path).constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENXIO)
                return notRegular(path);
            return sysError(QStringLiteral("open lock file"), path);
        }
        // Whatever fails from here leaves no lock file of ours behind.
        auto giveUp = [&](Error err) {
            ops->close(fd);
            if (!existed)
                ops->unlink(native(path).constData());
            return err;
        };
        struct stat opened {};
        if (ops->fstat(fd, &opened) != 0)
            return giveUp(sysError(QStringLiteral("open lock file"), path));
        if (!S_ISREG(opened.st_mode))
            return giveUp(notRegular(path));
        if (ops->flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK)
                return giveUp(sysError(QStringLiteral("lock"), path));
            if (wait.waiting)
                wait.waiting();
            else
                qCInfo(lcBoxStore).noquote()
                    << QStringLiteral("Box: %1 is open in another process; waiting for it").arg(boxPath);
            if (const Status st = waitForLock(*ops, fd, path, wait); !st) {
                ops->close(fd);
                return st.error();
            }
        }
        // The text says what holds the lock; on a full disk the lock holds without it.
        if (ops->ftruncate(fd, 0) == 0
            && ops->pwrite(fd, lockText.constData(), size_t(lockText.size()), 0) != lockText.size() && errno != ENOSPC
            && errno != EDQUOT && errno != EINTR)
            return giveUp(sysError(QStringLiteral("write"), path));
        // The previous owner deletes the lock file when it closes; a lock on that
        // deleted file would guard nothing, so start again on the new one.
        struct stat held {};
        struct stat named {};
        if (ops->fstat(fd, &held) == 0 && ops->stat(native(path).constData(), &named) == 0
            && held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            return BoxLock(std::move(ops), path, fd);
        }
        ops->close(fd);
    }
}

void BoxLock::release()
{
    if (m_fd < 0)
        return;
    // Delete before unlocking, so a waiting process finds the file gone and starts over.
    m_ops->unlink(native(m_path).constData());
    m_ops->close(m_fd);
    m_fd = -1;
}

} // namespace nubo
