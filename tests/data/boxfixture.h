// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boxstore/fileops.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <fcntl.h>
#include <zlib.h>

#include <cerrno>
#include <optional>

namespace nubo::test {

/// Builds frames by hand, independent of the store's own encoder.
inline QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

inline QByteArray withLengthAndCrc(const QByteArray &body)
{
    QByteArray f = le32(quint32(4 + body.size() + 4)) + body;
    return f + le32(quint32(::crc32(0, reinterpret_cast<const Bytef *>(f.constData()), uInt(f.size()))));
}

inline QByteArray textKey(const QByteArray &key)
{
    return QByteArray(1, char(1)) + char(quint8(key.size())) + key;
}

inline QByteArray intKey(quint32 key)
{
    return QByteArray(1, char(0)) + le32(key);
}

inline QByteArray textValue(const QByteArray &text, char type = 4)
{
    return QByteArray(1, type) + le32(quint32(text.size())) + text;
}

inline QByteArray frame(const QByteArray &key, const std::optional<QByteArray> &text)
{
    return withLengthAndCrc(textKey(key) + (text ? textValue(*text) : QByteArray()));
}

inline QByteArray frame(quint32 key, const QByteArray &text)
{
    return withLengthAndCrc(intKey(key) + textValue(text));
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

/// The record the crash writer stores under a key. Some are large so that a kill
/// can land inside one write.
inline QByteArray crashRecord(quint32 key)
{
    const int size = key % 7 == 3 ? 48000 : 60 + int(key % 200);
    return QByteArray::number(key) + ':' + QByteArray(size, char('a' + key % 26));
}

/// Real file operations that fail on request and record the calls of interest.
class FailingFileOps : public FileOps {
public:
    /// Bytes of the next write that reach the file before it fails; -1: no failure.
    qint64 failWriteAfter = -1;
    bool failRename = false;
    bool failRead = false;
    QStringList calls;

    ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset) override
    {
        if (writesBeforeFailure > 0) {
            --writesBeforeFailure;
            return FileOps::pwrite(fd, buffer, count, offset);
        }
        if (diskFull) {
            errno = ENOSPC;
            return -1;
        }
        if (failWriteAfter >= 0) {
            const size_t part = std::min<size_t>(count, size_t(failWriteAfter));
            failWriteAfter = -1;
            if (part > 0)
                return FileOps::pwrite(fd, buffer, part, offset) < 0 ? -1 : ssize_t(part);
        }
        if (pendingFailure) {
            pendingFailure = false;
            errno = ENOSPC;
            return -1;
        }
        return FileOps::pwrite(fd, buffer, count, offset);
    }
    ssize_t pread(int fd, void *buffer, size_t count, off_t offset) override
    {
        if (failRead) {
            errno = EIO;
            return -1;
        }
        return FileOps::pread(fd, buffer, count, offset);
    }
    int rename(const char *from, const char *to) override
    {
        calls << QStringLiteral("rename");
        if (failRename) {
            errno = EXDEV;
            return -1;
        }
        return FileOps::rename(from, to);
    }
    int fdatasync(int fd) override
    {
        calls << QStringLiteral("fdatasync");
        return FileOps::fdatasync(fd);
    }

    /// Makes the next write stop after part bytes with "No space left on device".
    void failNextWrite(qint64 part)
    {
        failWriteAfter = part;
        pendingFailure = true;
    }
    /// Lets `writes` more writes through, then fails every write after it with
    /// "No space left on device" until the disk is emptied.
    void fillDiskAfterWrites(int writes)
    {
        writesBeforeFailure = writes;
        diskFull = true;
    }
    void emptyDisk() { diskFull = false; }
    /// Lets `writes` more writes through, then fails the one after as failNextWrite(0).
    void failWriteAfterWrites(int writes)
    {
        writesBeforeFailure = writes;
        failNextWrite(0);
    }

private:
    bool pendingFailure = false;
    bool diskFull = false;
    int writesBeforeFailure = 0;
};

/// Real file operations on a file system that can be made read-only: every call
/// that would change something fails with "Read-only file system" while it is.
class ReadOnlyFileOps : public FileOps {
public:
    bool readOnly = true;

    int open(const char *path, int flags, mode_t mode) override
    {
        if (readOnly && (flags & (O_CREAT | O_WRONLY | O_RDWR | O_TRUNC)))
            return refuse();
        return FileOps::open(path, flags, mode);
    }
    ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset) override
    {
        return readOnly ? refuse() : FileOps::pwrite(fd, buffer, count, offset);
    }
    int ftruncate(int fd, off_t length) override { return readOnly ? refuse() : FileOps::ftruncate(fd, length); }
    int mkdir(const char *path, mode_t mode) override
    {
        struct stat info {};
        if (readOnly && FileOps::stat(path, &info) == 0) {
            errno = EEXIST;
            return -1;
        }
        return readOnly ? refuse() : FileOps::mkdir(path, mode);
    }
    int rename(const char *from, const char *to) override { return readOnly ? refuse() : FileOps::rename(from, to); }
    int unlink(const char *path) override { return readOnly ? refuse() : FileOps::unlink(path); }

private:
    static int refuse()
    {
        errno = EROFS;
        return -1;
    }
};

} // namespace nubo::test
