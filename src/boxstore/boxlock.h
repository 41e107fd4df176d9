// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boxstore/fileops.h"
#include "boxstore/lockwait.h"
#include "core/result.h"

#include <QString>

#include <memory>

namespace nubo {

/// The exclusive lock a writable box holds on its lock file (flock), taken by
/// take() and released, the file deleted, when the lock is destroyed or
/// release() is called. The file's text says what holds it.
class BoxLock {
public:
    /// Creates and locks the file at path, waiting as wait says while another
    /// process holds it. boxPath names the box in the log line about the wait.
    static Result<BoxLock> take(std::shared_ptr<FileOps> ops, const QString &path, const QString &boxPath,
                                const LockWait &wait);

    /// Holds nothing.
    BoxLock() = default;
    BoxLock(BoxLock &&other) noexcept;
    BoxLock &operator=(BoxLock &&other) noexcept;
    BoxLock(const BoxLock &) = delete;
    BoxLock &operator=(const BoxLock &) = delete;
    ~BoxLock();

    [[nodiscard]] bool held() const { return m_fd >= 0; }
    void release();

private:
    BoxLock(std::shared_ptr<FileOps> ops, QString path, int fd);

    std::shared_ptr<FileOps> m_ops;
    QString m_path;
    int m_fd = -1;
};

} // namespace nubo
