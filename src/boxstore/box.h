#pragma once

#include "boxstore/boxindex.h"
#include "boxstore/boxkey.h"
#include "boxstore/fileops.h"

#include "core/result.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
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
    /// torn or damaged tail. ops defaults to the real file system.
    static Result<std::unique_ptr<Box>> open(const QString &directory, const QString &name,
                                             std::shared_ptr<FileOps> ops = {});
    ~Box();
    Box(const Box &) = delete;
    Box &operator=(const Box &) = delete;

    /// The key's latest UTF-8 text, or nothing.
    [[nodiscard]] std::optional<QByteArray> get(const BoxKey &key) const;
    /// Every live text, in key order.
    [[nodiscard]] std::vector<QByteArray> values() const;
    /// Writes one frame. On failure the index and the file length stay as they were.
    Status put(const BoxKey &key, const QByteArray &utf8Text);
    /// Puts the text under the next integer key and returns that key.
    Result<quint32> add(const QByteArray &utf8Text);
    /// Asks the system to write the box file's buffered data to disk.
    Status flush();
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
    Status takeLock();
    Status readFrames();
    Status reopenBoxFile();
    Status copyLiveFrames(std::vector<BoxEntry *> &frames);
    bool shouldCompact() const;
    void releaseLock();

    std::shared_ptr<FileOps> m_ops;
    QString m_name;
    QString m_path;
    QString m_compactPath;
    QString m_lockPath;
    int m_fd = -1;
    int m_lockFd = -1;
    BoxIndex m_index;
    // The file as read at open; values read then refer into it.
    QByteArray m_loaded;
    quint64 m_writeOffset = 0;
    bool m_compacting = false;
};

} // namespace nubo
