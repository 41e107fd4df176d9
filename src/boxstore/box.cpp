// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxstore/box.h"

#include "boxstore/boxframes.h"

#include "boxstore/log.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace nubo {

using namespace fileops;

namespace {

// Reported when a repaired box, scanned a second time, still shows damage, errors or bytes past
// its last whole frame.
const QString unreadableBox =
    QStringLiteral("Could not read the box. The encryption cipher may be wrong or the box may be corrupted.");
// Used by copyLiveFrames when a read returns fewer bytes than a live frame's recorded length.
const QString compactEof = QStringLiteral("Could not compact box: Unexpected EOF.");
// Used by copyLiveFrames when a frame's own length prefix does not match the length the index
// recorded for it.
const QString noLength = QStringLiteral("Frame has no length.");

// Frames are stored with a 32-bit length; keep well clear of it.
constexpr qsizetype maxValueSize = 0x7fffff00;

// The file a box path names: the target when it is a symbolic link (also when the
// target does not exist yet), so that rewriting the box keeps the link.
QString resolveLinks(const QString &path)
{
    // QFileInfo reports on the link itself here, so a path that names a link is told apart from
    // its target.
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath() is empty when the target does not exist, so the raw link target is used
    // instead.
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// The compaction file lies beside the file it replaces, so the rename stays on one file system.
QString compactionPath(const QString &boxFile)
{
    static const QString box = QStringLiteral(".box");
    // "notes.box" becomes "notes.boxc"; a name without ".box" simply gets ".boxc" appended.
    return (boxFile.endsWith(box) ? boxFile.chopped(box.size()) : boxFile) + QStringLiteral(".boxc");
}

} // namespace

// The lock file sits in the given directory under the box's name, while the compaction path
// follows the resolved target, so a linked box is compacted beside its real file.
Box::Box(std::shared_ptr<FileOps> ops, QString directory, QString name)
    : m_ops(std::move(ops)), m_name(std::move(name)), m_path(directory + u'/' + boxFileName(m_name)),
      m_filePath(resolveLinks(m_path)), m_compactPath(compactionPath(m_filePath)),
      m_lockPath(directory + u'/' + m_name + QStringLiteral(".lock"))
{
}

Box::~Box()
{
    // Closes the descriptor and releases the lock, so dropping the box frees the data for another
    // process.
    close();
}

// Takes the lock, settles what an interrupted compaction left, then loads and if needed repairs
// the frames; names are lowercased, so "Notes" and "notes" open the same box, and "/data/" is
// treated as "/data".
Result<std::unique_ptr<Box>> Box::open(const QString &directory, const QString &name, std::shared_ptr<FileOps> ops,
                                       const LockWait &wait)
{
    if (!ops)
        ops = std::make_shared<FileOps>();
    QString dir = directory;
    if (dir.endsWith(u'/'))
        dir.chop(1);
    NUBO_TRY(makePath(*ops, dir));

    std::unique_ptr<Box> box(new Box(std::move(ops), dir, name.toLower()));
    // The lock comes first so that no other process's compaction file is touched.
    auto lock = BoxLock::take(box->m_ops, box->m_lockPath, box->m_path, wait);
    if (!lock)
        return lock.error();
    box->m_lock = std::move(lock).value();
    // Must run before readFrames, which opens the box file without O_CREAT and so needs it to
    // exist already.
    NUBO_TRY(box->settleLeftovers());
    NUBO_TRY(box->readFrames());
    return box;
}

// Takes no lock, creates no folder and never writes, truncates or repairs; a box file that does
// not exist yet yields an empty box.
Result<std::unique_ptr<Box>> Box::openReadOnly(const QString &directory, const QString &name,
                                               std::shared_ptr<FileOps> ops)
{
    if (!ops)
        ops = std::make_shared<FileOps>();
    QString dir = directory;
    if (dir.endsWith(u'/'))
        dir.chop(1);
    std::unique_ptr<Box> box(new Box(std::move(ops), dir, name.toLower()));
    FileOps &fs = *box->m_ops;
    NUBO_TRY(checkRegular(fs, box->m_path));
    // A compaction that did not finish left the whole old file; one that was not
    // yet put in place left only the copy.
    QString source = box->m_filePath;
    if (!exists(fs, source) && exists(fs, box->m_compactPath))
        source = box->m_compactPath;
    // O_NONBLOCK keeps the open from hanging on a FIFO put in the box's place; fstat then rejects
    // anything that is not a regular file.
    const int fd = fs.open(native(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // No box file and no compaction copy: an empty box, not an error.
        if (errno == ENOENT)
            return box;
        return sysError(QStringLiteral("open"), box->m_path);
    }
    const auto closeFd = qScopeGuard([&] { fs.close(fd); });
    struct stat info {};
    if (fs.fstat(fd, &info) != 0)
        return sysError(QStringLiteral("read"), box->m_path);
    if (!S_ISREG(info.st_mode))
        return Error{notRegularText()};
    // The size comes from fstat; readUpTo may return fewer bytes if the file shrank meanwhile,
    // hence the resize.
    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    const auto n = readUpTo(fs, fd, bytes.data(), bytes.size(), 0, box->m_path);
    if (!n)
        return n.error();
    bytes.resize(*n);
    // Unlike readFrames, neither a torn tail nor damaged ranges are cut here; the index is
    // whatever the scan could read.
    boxframes::Scan scan = boxframes::scan(bytes.constData(), size_t(bytes.size()));
    if (scan.error)
        return Error{*scan.error};
    box->m_index = std::move(scan.index);
    box->m_loaded = std::move(bytes);
    box->m_writeOffset = scan.end;
    return box;
}

// Three cases: both files present means the copy was never put in place and is deleted; only the
// copy means it was not yet renamed and it becomes the box; neither means a new empty box file is
// created.
Status Box::settleLeftovers()
{
    NUBO_TRY(checkRegular(*m_ops, m_path));
    const bool haveBox = exists(*m_ops, m_filePath);
    const bool haveCompacted = exists(*m_ops, m_compactPath);
    if (haveBox && haveCompacted) {
        // The compaction did not finish; the box file is whole.
        if (m_ops->unlink(native(m_compactPath).constData()) != 0)
            return sysError(QStringLiteral("remove"), m_compactPath);
    } else if (haveCompacted) {
        qCWarning(lcBoxStore).noquote() << QStringLiteral("Restoring compacted file.");
        if (m_ops->rename(native(m_compactPath).constData(), native(m_filePath).constData()) != 0)
            return sysError(QStringLiteral("restore"), m_compactPath);
    } else if (!haveBox) {
        // O_EXCL makes the create fail rather than truncate a file that appeared in the meantime.
        const int fd = m_ops->open(native(m_filePath).constData(), O_WRONLY | O_CREAT | O_EXCL);
        if (fd < 0)
            return sysError(QStringLiteral("create"), m_path);
        m_ops->close(fd);
    }
    return ok();
}

// Opens the box read-write, reads it whole and scans it; a torn last frame is cut off, while
// damage elsewhere is handled by keeping a dated copy and rewriting the file without the damaged
// ranges.
Status Box::readFrames()
{
    m_fd = m_ops->open(native(m_filePath).constData(), O_RDWR);
    if (m_fd < 0)
        return sysError(QStringLiteral("open"), m_path);
    struct stat info {};
    if (m_ops->fstat(m_fd, &info) != 0)
        return sysError(QStringLiteral("read"), m_path);
    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    const auto n = readUpTo(*m_ops, m_fd, bytes.data(), bytes.size(), 0, m_path);
    if (!n)
        return n.error();
    bytes.resize(*n);

    boxframes::Scan scan = boxframes::scan(bytes.constData(), size_t(bytes.size()));
    if (scan.error)
        return Error{*scan.error};
    if (scan.onlyTornTail(bytes.constData(), size_t(bytes.size()))) {
        if (scan.end < quint64(bytes.size())) {
            // The last write was cut short: it never completed, so nothing is lost.
            qCWarning(lcBoxStore).noquote() << QStringLiteral("Recovering corrupted box.");
            // Cutting the file back to the end of the last whole frame makes the next write land
            // right after it.
            if (m_ops->ftruncate(m_fd, off_t(scan.end)) != 0)
                return sysError(QStringLiteral("truncate"), m_path);
        }
    } else {
        // Damage beyond a torn last frame: the original goes aside before anything
        // is cut, and every frame that can still be read is kept.
        const auto copy = setAside(bytes);
        if (!copy)
            return copy.error();
        QByteArray kept;
        quint64 from = 0;
        // Splices out each damaged range: with 1000 bytes, damage at [200,300) and [600,650) and
        // an end of 1000, bytes 0–200, 300–600 and 650–1000 are kept, 850 in all, and 150 are
        // reported.
        for (const boxframes::Damage &d : scan.damaged) {
            kept.append(bytes.constData() + from, qsizetype(d.from - from));
            from = d.to;
        }
        kept.append(bytes.constData() + from, qsizetype(scan.end - from));
        qCWarning(lcBoxStore).noquote()
            << QStringLiteral("Box: %1 was damaged; kept a copy as %2 and read on past %3 damaged bytes")
                   .arg(m_path, *copy)
                   .arg(bytes.size() - kept.size());
        // Goes through the compaction path and a rename, so a crash leaves either the old file or
        // the whole new one.
        NUBO_TRY(replaceFile(kept));
        bytes = std::move(kept);
        // The rewritten bytes must scan clean to their last byte; anything less fails the open.
        scan = boxframes::scan(bytes.constData(), size_t(bytes.size()));
        if (scan.error || !scan.damaged.empty() || scan.end != quint64(bytes.size()))
            return Error{unreadableBox};
    }
    m_index = std::move(scan.index);
    m_loaded = std::move(bytes);
    m_writeOffset = scan.end;
    return ok();
}

// Writes the bytes to a new file named after the box with ".damaged-" and the local time, adding
// "-2", "-3" and so on up to 999 when such a copy already exists.
Result<QString> Box::setAside(const QByteArray &bytes)
{
    const QString stem = m_path + QStringLiteral(".damaged-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int n = 1; n < 1000; ++n) {
        // Never over an earlier copy: a second damage in the same second gets a number.
        const QString copy = n == 1 ? stem : stem + u'-' + QString::number(n);
        // O_EXCL with mode 0600 never overwrites an earlier copy and keeps the copy readable only
        // by its owner.
        const int fd = m_ops->open(native(copy).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            const Error err = sysError(QStringLiteral("create"), copy);
            return Error{QStringLiteral("cannot keep a copy of the damaged box %1: %2").arg(m_path, err.message)};
        }
        Status st = writeAll(*m_ops, fd, bytes.constData(), size_t(bytes.size()), 0, copy);
        // The copy is synced before its name is returned; on any failure the partial copy is
        // deleted.
        if (st && m_ops->fdatasync(fd) != 0)
            st = sysError(QStringLiteral("flush"), copy);
        if (m_ops->close(fd) != 0 && st)
            st = sysError(QStringLiteral("close"), copy);
        if (!st) {
            m_ops->unlink(native(copy).constData());
            return Error{
                QStringLiteral("cannot keep a copy of the damaged box %1: %2").arg(m_path, st.error().message)};
        }
        return copy;
    }
    return Error{QStringLiteral("cannot keep a copy of the damaged box %1: too many copies").arg(m_path)};
}

// Writes the bytes to the compaction path, syncs and renames it over the box file; on failure the
// copy is deleted and the old descriptor stays in use.
Status Box::replaceFile(const QByteArray &bytes)
{
    const int out = m_ops->open(native(m_compactPath).constData(), O_WRONLY | O_CREAT | O_TRUNC);
    if (out < 0)
        return sysError(QStringLiteral("create"), m_compactPath);
    Status st = writeAll(*m_ops, out, bytes.constData(), size_t(bytes.size()), 0, m_compactPath);
    if (st && m_ops->fdatasync(out) != 0)
        st = sysError(QStringLiteral("flush"), m_compactPath);
    if (m_ops->close(out) != 0 && st)
        st = sysError(QStringLiteral("close"), m_compactPath);
    if (st && m_ops->rename(native(m_compactPath).constData(), native(m_filePath).constData()) != 0)
        st = sysError(QStringLiteral("replace"), m_path);
    if (!st) {
        m_ops->unlink(native(m_compactPath).constData());
        return st;
    }
    // The old descriptor still refers to the replaced file, so it is closed and the new one
    // opened, which also sets the write offset to its size.
    m_ops->close(m_fd);
    m_fd = -1;
    return reopenBoxFile();
}

// Answers from the in-memory index without touching the file.
std::optional<QByteArray> Box::get(const BoxKey &key) const
{
    const BoxEntry *e = m_index.find(key);
    if (!e)
        return std::nullopt;
    // A deep copy: a caller may keep it longer than the box.
    return QByteArray(e->value.constData(), e->value.size());
}

std::vector<QByteArray> Box::values() const
{
    std::vector<QByteArray> out;
    out.reserve(m_index.size());
    // Values come in whatever order the index's forEach walks, each copied out of the loaded
    // bytes.
    m_index.forEach([&](const BoxKey &, const BoxEntry &e) { out.emplace_back(e.value.constData(), e.value.size()); });
    return out;
}

std::vector<std::pair<BoxKey, QByteArray>> Box::entries() const
{
    std::vector<std::pair<BoxKey, QByteArray>> out;
    out.reserve(m_index.size());
    m_index.forEach([&](const BoxKey &k, const BoxEntry &e) {
        out.emplace_back(k, QByteArray(e.value.constData(), e.value.size()));
    });
    return out;
}

// Copies the file from its start up to the current write offset, the end of the last written
// frame, into a dated side copy.
Result<QString> Box::keepCopy()
{
    if (m_fd < 0)
        return Error{QStringLiteral("cannot copy %1: the box is not open").arg(m_path)};
    QByteArray bytes(qsizetype(m_writeOffset), Qt::Uninitialized);
    const auto n = readUpTo(*m_ops, m_fd, bytes.data(), bytes.size(), 0, m_path);
    if (!n)
        return n.error();
    bytes.resize(*n);
    return setAside(bytes);
}

Status Box::put(const BoxKey &key, const QByteArray &utf8Text)
{
    // The limit counts UTF-8 bytes, not characters: a key of 100 three-byte characters is 300
    // bytes and is refused.
    if (key.isText() && key.textKey().toUtf8().size() > 255)
        return Error{QStringLiteral("cannot write to %1: the key is longer than 255 bytes").arg(m_path)};
    if (utf8Text.size() > maxValueSize)
        return Error{QStringLiteral("cannot write to %1: the text is too long").arg(m_path)};
    // Own the text: the caller's array may merely point at memory it reuses.
    return writeFrame(key, QByteArray(utf8Text.constData(), utf8Text.size()));
}

// Writes a frame with no value, which marks the key as deleted when the file is read again.
Status Box::remove(const BoxKey &key)
{
    if (key.isText() && key.textKey().toUtf8().size() > 255)
        return Error{QStringLiteral("cannot write to %1: the key is longer than 255 bytes").arg(m_path)};
    return writeFrame(key, std::nullopt);
}

// Appends one frame at the write offset and updates the index first; on a failed write the file is
// cut back and the index change undone, so file and index stay in step.
Status Box::writeFrame(const BoxKey &key, std::optional<QByteArray> text)
{
    if (m_fd < 0)
        return Error{QStringLiteral("cannot write to %1: the box is not open").arg(m_path)};

    const QByteArray frame = boxframes::encode(key, text ? &*text : nullptr);
    // Readers see the write at once; a failure puts the index back.
    std::optional<BoxEntry> entry;
    if (text)
        entry = BoxEntry{std::move(*text), m_writeOffset, quint32(frame.size())};
    BoxIndex::Undo undo = m_index.apply(key, std::move(entry));
    if (const Status st = writeAll(*m_ops, m_fd, frame.constData(), size_t(frame.size()), m_writeOffset, m_path); !st) {
        // Drop whatever part reached the file; the next frame goes where this one began.
        (void)m_ops->ftruncate(m_fd, off_t(m_writeOffset));
        m_index.undo(std::move(undo));
        return st;
    }
    m_writeOffset += quint64(frame.size());

    // Runs after the offset has advanced, so compaction sees this frame as part of the file.
    if (shouldCompact()) {
        // The write itself is done; a failed compaction only leaves the file longer.
        if (const Status st = compact(); !st)
            qCWarning(lcBoxStore).noquote()
                << QStringLiteral("Box: compaction of %1 failed: %2").arg(m_path, st.error().message);
    }
    return ok();
}

// The next integer key is one past the index's counter: with the counter at 41 the new record gets
// 42.
Result<quint32> Box::add(const QByteArray &utf8Text)
{
    if (m_index.counter() >= qint64(UINT32_MAX))
        return Error{QStringLiteral("cannot write to %1: no integer key left").arg(m_path)};
    const quint32 key = quint32(m_index.counter() + 1);
    NUBO_TRY(put(key, utf8Text));
    return key;
}

// Undoes the most recent add by cutting its frame off the end of the file when it is still the
// last frame and the newest key; otherwise it writes a deletion; a key not present is ignored.
Status Box::takeBack(quint32 key)
{
    const BoxEntry *e = m_index.find(key);
    if (!e)
        return ok();
    if (m_fd >= 0 && qint64(key) == m_index.counter() && e->offset + e->length == m_writeOffset) {
        const quint64 offset = e->offset;
        if (m_ops->ftruncate(m_fd, off_t(offset)) == 0) {
            // Puts the counter back to key − 1 so the next add reuses the key, and keeps the
            // deletion count, since nothing was left behind in the file.
            m_index.undo(BoxIndex::Undo{key, std::nullopt, qint64(key) - 1, m_index.deleted()});
            m_writeOffset = offset;
            return ok();
        }
    }
    return remove(key);
}

Status Box::flush()
{
    if (m_fd < 0)
        return ok();
    if (m_ops->fdatasync(m_fd) != 0)
        return sysError(QStringLiteral("flush"), m_path);
    return ok();
}

// Needs more than 60 deletions and a ratio over 0.15: 61 deleted beside 400 live (0.1525)
// compacts, beside 407 live (0.1499) it does not; an empty box compacts once past 60.
bool Box::shouldCompact() const
{
    const quint64 deleted = m_index.deleted();
    const size_t live = m_index.size();
    return deleted > 60 && (live == 0 || double(deleted) / double(live) > 0.15);
}

// Copies the live frames in file order to the compaction path, renames the copy over the box file,
// then renumbers the index offsets and reopens; the flag stops a nested call from starting a
// second compaction.
Status Box::compact()
{
    if (m_compacting)
        return ok();
    if (m_fd < 0)
        return Error{QStringLiteral("cannot compact %1: the box is not open").arg(m_path)};
    m_compacting = true;
    const auto done = qScopeGuard([this] { m_compacting = false; });

    std::vector<BoxEntry *> frames;
    frames.reserve(m_index.size());
    m_index.forEachEntry([&](BoxEntry &e) { frames.push_back(&e); });
    // Sorting by offset lets copyLiveFrames read the old file front to back through one buffer.
    std::sort(frames.begin(), frames.end(), [](const BoxEntry *a, const BoxEntry *b) { return a->offset < b->offset; });

    if (const Status st = copyLiveFrames(frames); !st) {
        m_ops->unlink(native(m_compactPath).constData());
        return st;
    }

    m_ops->close(m_fd);
    m_fd = -1;
    if (m_ops->rename(native(m_compactPath).constData(), native(m_filePath).constData()) != 0) {
        const Error err = sysError(QStringLiteral("replace the box file with its compacted copy"), m_path);
        m_ops->unlink(native(m_compactPath).constData());
        (void)reopenBoxFile();
        return err;
    }
    // No sync of the folder: if the rename is lost, the next open finds the old box
    // file whole beside the copy and keeps the old one.

    quint64 offset = 0;
    // Offsets are renumbered only once the rename has succeeded: frames of lengths 30, 50 and 20
    // land at 0, 30 and 80.
    for (BoxEntry *e : frames) {
        e->offset = offset;
        offset += e->length;
    }
    m_index.resetDeleted();
    return reopenBoxFile();
}

// Reads the old file through a moving window and gathers frames in a buffer that is written out
// each time it reaches compactionBufferSize, then syncs the copy.
Status Box::copyLiveFrames(std::vector<BoxEntry *> &frames)
{
    const int out = m_ops->open(native(m_compactPath).constData(), O_WRONLY | O_CREAT | O_TRUNC);
    if (out < 0)
        return sysError(QStringLiteral("create"), m_compactPath);
    const auto closeOut = qScopeGuard([&] { m_ops->close(out); });

    QByteArray in;
    quint64 inStart = 0;
    QByteArray pending;
    pending.reserve(compactionBufferSize * 2);
    quint64 outOffset = 0;
    auto writeOut = [&]() -> Status {
        NUBO_TRY(writeAll(*m_ops, out, pending.constData(), size_t(pending.size()), outOffset, m_compactPath));
        outOffset += quint64(pending.size());
        pending.clear();
        return ok();
    };

    for (const BoxEntry *e : frames) {
        // Refills the window when the frame starts before it or runs past its end, reading from
        // the frame's start at least one buffer's worth or the whole frame if it is larger.
        if (e->offset < inStart || e->offset + e->length > inStart + quint64(in.size())) {
            const qsizetype want = std::max<qsizetype>(compactionBufferSize, e->length);
            in.resize(want);
            const auto n = readUpTo(*m_ops, m_fd, in.data(), want, e->offset, m_path);
            if (!n)
                return n.error();
            in.resize(*n);
            inStart = e->offset;
            if (quint64(*n) < e->length)
                return Error{compactEof};
        }
        const char *frame = in.constData() + (e->offset - inStart);
        if (e->length < 4 || boxframes::readLength(frame) != e->length)
            return Error{noLength};
        pending.append(frame, e->length);
        if (pending.size() >= compactionBufferSize) {
            NUBO_TRY(writeOut());
        }
    }
    NUBO_TRY(writeOut());
    // The copy must be on disk before it replaces the box file.
    if (m_ops->fdatasync(out) != 0)
        return sysError(QStringLiteral("flush"), m_compactPath);
    return ok();
}

Status Box::reopenBoxFile()
{
    // Leaves the write offset at the file's size, the end of its last frame after a rewrite.
    m_fd = m_ops->open(native(m_filePath).constData(), O_RDWR);
    if (m_fd < 0)
        return sysError(QStringLiteral("reopen"), m_path);
    struct stat info {};
    if (m_ops->fstat(m_fd, &info) != 0)
        return sysError(QStringLiteral("reopen"), m_path);
    m_writeOffset = quint64(info.st_size);
    return ok();
}

void Box::close()
{
    // The descriptor check lets close run twice, once explicitly and again from the destructor.
    if (m_fd >= 0) {
        m_ops->close(m_fd);
        m_fd = -1;
    }
    m_lock.release();
}

} // namespace nubo
