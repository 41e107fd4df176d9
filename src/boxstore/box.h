// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boxstore/boxindex.h"
#include "boxstore/boxkey.h"
#include "boxstore/boxlock.h"
#include "boxstore/fileops.h"
#include "boxstore/lockwait.h"

#include "core/result.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace nubo {

/// One box: an append-only file of checksummed frames, read whole into memory at
/// open. Reads never touch the disk; every write appends one frame and returns
/// once the frame has been handed to the file. Superseded frames are dropped by
/// compaction. The box holds an exclusive lock on its lock file while open.
class Box {
public:
    /// Bytes gathered before compaction writes them out.
    static constexpr qsizetype compactionBufferSize = 64000;

    /// Opens "<name>.box" in the directory (created when missing), settling a
    /// leftover compaction file, taking the lock (waiting for it) and cutting off a
    /// torn last frame. Damage beyond that first copies the file aside as
    /// "<name>.box.damaged-<date-time>" (never over an earlier copy), logs one line
    /// naming the copy, and keeps every frame that can still be read: reading goes
    /// on at the next frame whose checksum holds. A symbolic link is followed: the
    /// box is rewritten beside its target. ops defaults to the real file system;
    /// wait says how to wait for a lock held elsewhere.
    static Result<std::unique_ptr<Box>> open(const QString &directory, const QString &name,
                                             std::shared_ptr<FileOps> ops = {}, const LockWait &wait = {});
    /// Reads the box for a folder that cannot be written: no lock, nothing on disk
    /// changed. A torn tail and damaged stretches are skipped in memory only; a
    /// missing file is an empty box. Reads work as after open(); writes fail.
    static Result<std::unique_ptr<Box>> openReadOnly(const QString &directory, const QString &name,
                                                     std::shared_ptr<FileOps> ops = {});
    ~Box();
    Box(const Box &) = delete;
    Box &operator=(const Box &) = delete;

    /// The key's latest UTF-8 text, or nothing.
    [[nodiscard]] std::optional<QByteArray> get(const BoxKey &key) const;
    /// Every live text, in key order.
    [[nodiscard]] std::vector<QByteArray> values() const;
    /// Every live key with its text, in key order.
    [[nodiscard]] std::vector<std::pair<BoxKey, QByteArray>> entries() const;
    /// Writes one frame. On failure the index and the file length stay as they were.
    Status put(const BoxKey &key, const QByteArray &utf8Text);
    /// Writes a frame that deletes the key. On failure nothing changes.
    Status remove(const BoxKey &key);
    /// Puts the text under the next integer key and returns that key.
    Result<quint32> add(const QByteArray &utf8Text);
    /// Undoes add() of the key: while it is the newest integer key and its frame
    /// is still the file's last, the frame is cut off the file (which needs no free
    /// space, so it works on a full disk); otherwise remove() writes a delete frame.
    Status takeBack(quint32 key);
    /// Asks the system to write the box file's buffered data to disk.
    Status flush();
    /// Copies the box file as it is now to "<name>.box.damaged-<date-time>" (never
    /// over an earlier copy) and returns the copy's path.
    Result<QString> keepCopy();
    /// Copies the live frames to a fresh file that replaces the box file. On
    /// failure the old box file stays in place and in use.
    Status compact();
    /// Closes the files and releases and deletes the lock file. Reads still work;
    /// writes fail.
    void close();

    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] const QString &path() const { return m_path; }
    [[nodiscard]] size_t size() const { return m_index.size(); }
    [[nodiscard]] qint64 autoIncrement() const { return m_index.counter(); }
    [[nodiscard]] quint64 deletedEntries() const { return m_index.deleted(); }
    [[nodiscard]] quint64 writeOffset() const { return m_writeOffset; }
    [[nodiscard]] bool isOpen() const { return m_fd >= 0; }

    [[nodiscard]] static QString boxFileName(const QString &name) { return name.toLower() + QStringLiteral(".box"); }

private:
    Box(std::shared_ptr<FileOps> ops, QString directory, QString name);

    Status settleLeftovers();
    Status writeFrame(const BoxKey &key, std::optional<QByteArray> text);
    Result<QString> setAside(const QByteArray &bytes);
    Status replaceFile(const QByteArray &bytes);
    Status readFrames();
    Status reopenBoxFile();
    Status copyLiveFrames(std::vector<BoxEntry *> &frames);
    bool shouldCompact() const;

    std::shared_ptr<FileOps> m_ops;
    QString m_name;
    QString m_path;
    // The file behind m_path (its target when m_path is a symbolic link).
    QString m_filePath;
    QString m_compactPath;
    QString m_lockPath;
    int m_fd = -1;
    BoxLock m_lock;
    BoxIndex m_index;
    // The file as read at open; values read then refer into it.
    QByteArray m_loaded;
    quint64 m_writeOffset = 0;
    bool m_compacting = false;
};

} // namespace nubo
