// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>

namespace nubo {

/// The file-system calls the box store makes, one virtual per call so tests can
/// make a single one fail. This base class makes the real calls; each mirrors its
/// POSIX namesake (-1 or a short count, with errno set, on failure).
class FileOps {
public:
    virtual ~FileOps() = default;

    virtual int open(const char *path, int flags, mode_t mode = 0644);
    virtual int close(int fd);
    virtual ssize_t pread(int fd, void *buffer, size_t count, off_t offset);
    virtual ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset);
    virtual int ftruncate(int fd, off_t length);
    virtual int fdatasync(int fd);
    virtual int fsync(int fd);
    virtual int fstat(int fd, struct stat *info);
    virtual int stat(const char *path, struct stat *info);
    virtual int mkdir(const char *path, mode_t mode);
    virtual int rename(const char *from, const char *to);
    virtual int unlink(const char *path);
    virtual int flock(int fd, int operation);
};

} // namespace nubo

/// The box store's POSIX steps over FileOps: whole reads and writes that go on
/// after EINTR, and errors that name the path and the system's reason.
namespace nubo::fileops {

/// The path in the file system's encoding.
QByteArray native(const QString &path);
/// "cannot <what> <path>: <reason of err>".
Error sysError(const QString &what, const QString &path, int err = errno);
bool exists(FileOps &ops, const QString &path);
/// Writes all of data at offset, or fails.
Status writeAll(FileOps &ops, int fd, const char *data, size_t size, quint64 offset, const QString &path);
/// Reads up to size bytes at offset; fewer only at the end of the file.
Result<qsizetype> readUpTo(FileOps &ops, int fd, char *data, qsizetype size, quint64 offset, const QString &path);
/// Creates the folder and its parents (0755); fails when the path is not a folder.
Status makePath(FileOps &ops, const QString &directory);
QString notRegularText();
/// "cannot use <path>: it is not a regular file".
Error notRegular(const QString &path);
/// A path that exists must name a regular file (through any symbolic links); the
/// error says only what is wrong with it.
Status checkRegular(FileOps &ops, const QString &path);

} // namespace nubo::fileops
