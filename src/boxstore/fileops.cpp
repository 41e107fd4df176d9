// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxstore/fileops.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace nubo {

// Forwards each FileOps call to the matching POSIX call (rename through std::rename), returning
// its result and leaving errno as the call set it. The fileops helpers below take a FileOps, so
// every step runs through the same interface: path encoding, error text, loops over partial reads
// and writes, folder creation and regular-file checks.
int FileOps::open(const char *path, int flags, mode_t mode)
{
    // O_CLOEXEC is always added, whatever flags the caller passes, so descriptors are not
    // inherited across exec.
    return ::open(path, flags | O_CLOEXEC, mode);
}

int FileOps::close(int fd)
{
    return ::close(fd);
}

ssize_t FileOps::pread(int fd, void *buffer, size_t count, off_t offset)
{
    return ::pread(fd, buffer, count, offset);
}

ssize_t FileOps::pwrite(int fd, const void *buffer, size_t count, off_t offset)
{
    return ::pwrite(fd, buffer, count, offset);
}

int FileOps::ftruncate(int fd, off_t length)
{
    return ::ftruncate(fd, length);
}

int FileOps::fdatasync(int fd)
{
    return ::fdatasync(fd);
}

int FileOps::fsync(int fd)
{
    return ::fsync(fd);
}

int FileOps::fstat(int fd, struct stat *info)
{
    return ::fstat(fd, info);
}

int FileOps::stat(const char *path, struct stat *info)
{
    return ::stat(path, info);
}

int FileOps::mkdir(const char *path, mode_t mode)
{
    return ::mkdir(path, mode);
}

int FileOps::rename(const char *from, const char *to)
{
    return std::rename(from, to);
}

int FileOps::unlink(const char *path)
{
    return ::unlink(path);
}

int FileOps::flock(int fd, int operation)
{
    return ::flock(fd, operation);
}

} // namespace nubo

namespace nubo::fileops {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

Error sysError(const QString &what, const QString &path, int err)
{
    // Messages read "cannot <what> <path>: <system text for err>".
    return Error{QStringLiteral("cannot %1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(err)))};
}

bool exists(FileOps &ops, const QString &path)
{
    struct stat info {};
    return ops.stat(native(path).constData(), &info) == 0;
}

Status writeAll(FileOps &ops, int fd, const char *data, size_t size, quint64 offset, const QString &path)
{
    while (size > 0) {
        const ssize_t n = ops.pwrite(fd, data, size, off_t(offset));
        // An interrupted write is retried from the same offset.
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes sets no errno, so it is reported as EIO rather than looping
        // forever.
        if (n <= 0)
            return sysError(QStringLiteral("write"), path, n < 0 ? errno : EIO);
        data += n;
        size -= size_t(n);
        offset += quint64(n);
    }
    return ok();
}

// Stops early at end of file, so the count returned may be less than size; it is 0 for an empty
// file or an offset past the end.
Result<qsizetype> readUpTo(FileOps &ops, int fd, char *data, qsizetype size, quint64 offset, const QString &path)
{
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n = ops.pread(fd, data + done, size_t(size - done), off_t(offset + quint64(done)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return sysError(QStringLiteral("read"), path);
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

Status makePath(FileOps &ops, const QString &directory)
{
    if (directory.isEmpty())
        return ok();
    qsizetype pos = 0;
    while (pos >= 0) {
        // Searching from pos + 1 skips a leading slash, so "/a/b" tries "/a" and then "/a/b" and
        // never an empty prefix.
        pos = directory.indexOf(u'/', pos + 1);
        const QString part = pos < 0 ? directory : directory.left(pos);
        // EEXIST is tolerated for every prefix, even when a file holds that name; the stat below
        // catches that case for the full path.
        if (ops.mkdir(native(part).constData(), 0755) != 0 && errno != EEXIST)
            return sysError(QStringLiteral("create folder"), part);
    }
    struct stat info {};
    if (ops.stat(native(directory).constData(), &info) != 0)
        return sysError(QStringLiteral("create folder"), directory);
    if (!S_ISDIR(info.st_mode))
        return sysError(QStringLiteral("create folder"), directory, ENOTDIR);
    return ok();
}

QString notRegularText()
{
    return QStringLiteral("it is not a regular file");
}

Error notRegular(const QString &path)
{
    return Error{QStringLiteral("cannot use %1: %2").arg(path, notRegularText())};
}

Status checkRegular(FileOps &ops, const QString &path)
{
    struct stat info {};
    // stat follows symbolic links, so a link loop shows as ELOOP; a missing path passes, leaving
    // it to the caller to create.
    if (ops.stat(native(path).constData(), &info) != 0) {
        if (errno == ELOOP)
            return Error{QStringLiteral("it is a symbolic link that leads back to itself")};
        return errno == ENOENT ? ok() : Status(sysError(QStringLiteral("look at"), path));
    }
    // These two errors carry no path, unlike sysError(); callers add it.
    if (!S_ISREG(info.st_mode))
        return Error{notRegularText()};
    return ok();
}

} // namespace nubo::fileops
