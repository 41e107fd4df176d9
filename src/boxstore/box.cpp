#include "boxstore/box.h"

#include "boxstore/boxframes.h"

#include "boxstore/log.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace nubo {

namespace {

const QString unreadableBox =
    QStringLiteral("Could not read the box. The encryption cipher may be wrong or the box may be corrupted.");
const QString compactEof = QStringLiteral("Could not compact box: Unexpected EOF.");
const QString noLength = QStringLiteral("Frame has no length.");
const QByteArray lockText = QByteArrayLiteral("{\"isolated\":false}");

// Frames are stored with a 32-bit length; keep well clear of it.
constexpr qsizetype maxValueSize = 0x7fffff00;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

Error sysError(const QString &what, const QString &path, int err = errno)
{
    return Error{QStringLiteral("cannot %1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(err)))};
}

bool exists(FileOps &ops, const QString &path)
{
    struct stat info{};
    return ops.stat(native(path).constData(), &info) == 0;
}

Status writeAll(FileOps &ops, int fd, const char *data, size_t size, quint64 offset, const QString &path)
{
    while (size > 0) {
        const ssize_t n = ops.pwrite(fd, data, size, off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return sysError(QStringLiteral("write"), path, n < 0 ? errno : EIO);
        data += n;
        size -= size_t(n);
        offset += quint64(n);
    }
    return ok();
}

// Reads up to size bytes at offset; fewer only at the end of the file.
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
        pos = directory.indexOf(u'/', pos + 1);
        const QString part = pos < 0 ? directory : directory.left(pos);
        if (ops.mkdir(native(part).constData(), 0755) != 0 && errno != EEXIST)
            return sysError(QStringLiteral("create folder"), part);
    }
    struct stat info{};
    if (ops.stat(native(directory).constData(), &info) != 0)
        return sysError(QStringLiteral("create folder"), directory);
    if (!S_ISDIR(info.st_mode))
        return sysError(QStringLiteral("create folder"), directory, ENOTDIR);
    return ok();
}

// The file a box path names: the target when it is a symbolic link (also when the
// target does not exist yet), so that rewriting the box keeps the link.
QString resolveLinks(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// The compaction file lies beside the file it replaces, so the rename stays on one file system.
QString compactionPath(const QString &boxFile)
{
    static const QString box = QStringLiteral(".box");
    return (boxFile.endsWith(box) ? boxFile.chopped(box.size()) : boxFile) + QStringLiteral(".boxc");
}

} // namespace

Box::Box(std::shared_ptr<FileOps> ops, QString directory, QString name)
    : m_ops(std::move(ops)), m_name(std::move(name)), m_path(directory + u'/' + boxFileName(m_name)),
      m_filePath(resolveLinks(m_path)), m_compactPath(compactionPath(m_filePath)),
      m_lockPath(directory + u'/' + m_name + QStringLiteral(".lock"))
{
}

Box::~Box()
{
    close();
}

Result<std::unique_ptr<Box>> Box::open(const QString &directory, const QString &name, std::shared_ptr<FileOps> ops,
                                       const LockWait &wait)
{
    if (!ops)
        ops = std::make_shared<FileOps>();
    QString dir = directory;
    if (dir.endsWith(u'/'))
        dir.chop(1);
    if (const Status st = makePath(*ops, dir); !st)
        return st.error();

    std::unique_ptr<Box> box(new Box(std::move(ops), dir, name.toLower()));
    // The lock comes first so that no other process's compaction file is touched.
    if (const Status st = box->takeLock(wait); !st)
        return st.error();
    if (const Status st = box->settleLeftovers(); !st)
        return st.error();
    if (const Status st = box->readFrames(); !st)
        return st.error();
    return box;
}

Result<std::unique_ptr<Box>> Box::openReadOnly(const QString &directory, const QString &name,
                                               std::shared_ptr<FileOps> ops)
{
    if (!ops)
        ops = std::make_shared<FileOps>();
    QString dir = directory;
    if (dir.endsWith(u'/'))
        dir.chop(1);
    std::unique_ptr<Box> box(new Box(std::move(ops), dir, name.toLower()));
    if (const Status st = box->readSnapshot(); !st)
        return st.error();
    return box;
}

Status Box::readSnapshot()
{
    // A compaction replaces the box file by a rename, so whichever file the open
    // finds stays whole while it is read.
    QString path = m_filePath;
    if (!exists(*m_ops, path)) {
        if (!exists(*m_ops, m_compactPath))
            return ok();
        path = m_compactPath;
    }
    const int fd = m_ops->open(native(path).constData(), O_RDONLY);
    if (fd < 0) {
        if (errno == ENOENT)
            return ok();
        return sysError(QStringLiteral("open"), path);
    }
    const auto closeFile = qScopeGuard([&] { m_ops->close(fd); });
    struct stat info{};
    if (m_ops->fstat(fd, &info) != 0)
        return sysError(QStringLiteral("read"), path);
    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    const auto n = readUpTo(*m_ops, fd, bytes.data(), bytes.size(), 0, path);
    if (!n)
        return n.error();
    bytes.resize(*n);
    boxframes::Scan scan = boxframes::scan(bytes.constData(), size_t(bytes.size()));
    if (scan.error)
        return Error{*scan.error};
    if (!scan.onlyTornTail(bytes.constData(), size_t(bytes.size())))
        qCWarning(lcBoxStore).noquote()
            << QStringLiteral("Box: %1 has damaged stretches; reading past them").arg(path);
    m_index = std::move(scan.index);
    m_loaded = std::move(bytes);
    m_writeOffset = scan.end;
    return ok();
}

Status Box::takeLock(const LockWait &wait)
{
    for (;;) {
        if (exists(*m_ops, m_lockPath)) {
            QByteArray text(4096, Qt::Uninitialized);
            const int fd = m_ops->open(native(m_lockPath).constData(), O_RDONLY);
            if (fd >= 0) {
                const auto n = readUpTo(*m_ops, fd, text.data(), text.size(), 0, m_lockPath);
                m_ops->close(fd);
                text.resize(n ? *n : 0);
                const QJsonDocument doc = QJsonDocument::fromJson(text);
                if (doc.isObject() && doc.object().value(QStringLiteral("isolated")).toBool())
                    qCWarning(lcBoxStore).noquote()
                        << QStringLiteral("Box: %1 was marked isolated; opening it anyway").arg(m_lockPath);
            }
        }

        const int fd = m_ops->open(native(m_lockPath).constData(), O_WRONLY | O_CREAT | O_TRUNC);
        if (fd < 0)
            return sysError(QStringLiteral("open lock file"), m_lockPath);
        if (const Status st = writeAll(*m_ops, fd, lockText.constData(), size_t(lockText.size()), 0, m_lockPath);
            !st) {
            m_ops->close(fd);
            return st;
        }
        if (m_ops->flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK) {
                const Error err = sysError(QStringLiteral("lock"), m_lockPath);
                m_ops->close(fd);
                return err;
            }
            if (wait.waiting)
                wait.waiting();
            else
                qCInfo(lcBoxStore).noquote()
                    << QStringLiteral("Box: %1 is open in another process; waiting for it").arg(m_path);
            if (const Status st = waitForLock(fd, wait); !st) {
                m_ops->close(fd);
                return st;
            }
        }
        // The previous owner deletes the lock file when it closes; a lock on that
        // deleted file would guard nothing, so start again on the new one.
        struct stat held{};
        struct stat named{};
        if (m_ops->fstat(fd, &held) == 0 && m_ops->stat(native(m_lockPath).constData(), &named) == 0
            && held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            m_lockFd = fd;
            return ok();
        }
        m_ops->close(fd);
    }
}

Status Box::waitForLock(int fd, const LockWait &wait)
{
    if (!wait.pause) {
        int rc;
        while ((rc = m_ops->flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        return rc == 0 ? ok() : Status(sysError(QStringLiteral("lock"), m_lockPath));
    }
    // A blocking flock cannot be interrupted without losing a signal to a race, so
    // the lock is tried between pauses that the caller can end.
    using namespace std::chrono_literals;
    for (;;) {
        if (!wait.pause(200ms))
            return Error{QStringLiteral("stopped waiting for the lock on %1").arg(m_lockPath)};
        if (m_ops->flock(fd, LOCK_EX | LOCK_NB) == 0)
            return ok();
        if (errno != EWOULDBLOCK && errno != EINTR)
            return sysError(QStringLiteral("lock"), m_lockPath);
    }
}

Status Box::settleLeftovers()
{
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
        const int fd = m_ops->open(native(m_filePath).constData(), O_WRONLY | O_CREAT | O_EXCL);
        if (fd < 0)
            return sysError(QStringLiteral("create"), m_path);
        m_ops->close(fd);
    }
    return ok();
}

Status Box::readFrames()
{
    m_fd = m_ops->open(native(m_filePath).constData(), O_RDWR);
    if (m_fd < 0)
        return sysError(QStringLiteral("open"), m_path);
    struct stat info{};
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
        for (const boxframes::Damage &d : scan.damaged) {
            kept.append(bytes.constData() + from, qsizetype(d.from - from));
            from = d.to;
        }
        kept.append(bytes.constData() + from, qsizetype(scan.end - from));
        qCWarning(lcBoxStore).noquote()
            << QStringLiteral("Box: %1 was damaged; kept a copy as %2 and read on past %3 damaged bytes")
                   .arg(m_path, *copy)
                   .arg(bytes.size() - kept.size());
        if (const Status st = replaceFile(kept); !st)
            return st;
        bytes = std::move(kept);
        scan = boxframes::scan(bytes.constData(), size_t(bytes.size()));
        if (scan.error || !scan.damaged.empty() || scan.end != quint64(bytes.size()))
            return Error{unreadableBox};
    }
    m_index = std::move(scan.index);
    m_loaded = std::move(bytes);
    m_writeOffset = scan.end;
    return ok();
}

Result<QString> Box::setAside(const QByteArray &bytes)
{
    const QString stem =
        m_path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int n = 1; n < 1000; ++n) {
        // Never over an earlier copy: a second damage in the same second gets a number.
        const QString copy = n == 1 ? stem : stem + u'-' + QString::number(n);
        const int fd = m_ops->open(native(copy).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            const Error err = sysError(QStringLiteral("create"), copy);
            return Error{QStringLiteral("cannot keep a copy of the damaged box %1: %2").arg(m_path, err.message)};
        }
        Status st = writeAll(*m_ops, fd, bytes.constData(), size_t(bytes.size()), 0, copy);
        if (st && m_ops->fdatasync(fd) != 0)
            st = sysError(QStringLiteral("flush"), copy);
        if (m_ops->close(fd) != 0 && st)
            st = sysError(QStringLiteral("close"), copy);
        if (!st) {
            m_ops->unlink(native(copy).constData());
            return Error{QStringLiteral("cannot keep a copy of the damaged box %1: %2").arg(m_path, st.error().message)};
        }
        return copy;
    }
    return Error{QStringLiteral("cannot keep a copy of the damaged box %1: too many copies").arg(m_path)};
}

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
    m_ops->close(m_fd);
    m_fd = -1;
    return reopenBoxFile();
}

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
    m_index.forEach([&](const BoxKey &, const BoxEntry &e) { out.emplace_back(e.value.constData(), e.value.size()); });
    return out;
}

std::vector<std::pair<BoxKey, QByteArray>> Box::entries() const
{
    std::vector<std::pair<BoxKey, QByteArray>> out;
    out.reserve(m_index.size());
    m_index.forEach(
        [&](const BoxKey &k, const BoxEntry &e) { out.emplace_back(k, QByteArray(e.value.constData(), e.value.size())); });
    return out;
}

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
    if (key.isText() && key.textKey().toUtf8().size() > 255)
        return Error{QStringLiteral("cannot write to %1: the key is longer than 255 bytes").arg(m_path)};
    if (utf8Text.size() > maxValueSize)
        return Error{QStringLiteral("cannot write to %1: the text is too long").arg(m_path)};
    // Own the text: the caller's array may merely point at memory it reuses.
    return writeFrame(key, QByteArray(utf8Text.constData(), utf8Text.size()));
}

Status Box::remove(const BoxKey &key)
{
    if (key.isText() && key.textKey().toUtf8().size() > 255)
        return Error{QStringLiteral("cannot write to %1: the key is longer than 255 bytes").arg(m_path)};
    return writeFrame(key, std::nullopt);
}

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
    if (const Status st = writeAll(*m_ops, m_fd, frame.constData(), size_t(frame.size()), m_writeOffset, m_path);
        !st) {
        // Drop whatever part reached the file; the next frame goes where this one began.
        (void)m_ops->ftruncate(m_fd, off_t(m_writeOffset));
        m_index.undo(std::move(undo));
        return st;
    }
    m_writeOffset += quint64(frame.size());

    if (shouldCompact()) {
        // The write itself is done; a failed compaction only leaves the file longer.
        if (const Status st = compact(); !st)
            qCWarning(lcBoxStore).noquote()
                << QStringLiteral("Box: compaction of %1 failed: %2").arg(m_path, st.error().message);
    }
    return ok();
}

Result<quint32> Box::add(const QByteArray &utf8Text)
{
    if (m_index.counter() >= qint64(UINT32_MAX))
        return Error{QStringLiteral("cannot write to %1: no integer key left").arg(m_path)};
    const quint32 key = quint32(m_index.counter() + 1);
    if (const Status st = put(key, utf8Text); !st)
        return st.error();
    return key;
}

Status Box::takeBack(quint32 key)
{
    const BoxEntry *e = m_index.find(key);
    if (!e)
        return ok();
    if (m_fd >= 0 && qint64(key) == m_index.counter() && e->offset + e->length == m_writeOffset) {
        const quint64 offset = e->offset;
        if (m_ops->ftruncate(m_fd, off_t(offset)) == 0) {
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

bool Box::shouldCompact() const
{
    const quint64 deleted = m_index.deleted();
    const size_t live = m_index.size();
    return deleted > 60 && (live == 0 || double(deleted) / double(live) > 0.15);
}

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
    for (BoxEntry *e : frames) {
        e->offset = offset;
        offset += e->length;
    }
    m_index.resetDeleted();
    return reopenBoxFile();
}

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
        if (const Status st = writeAll(*m_ops, out, pending.constData(), size_t(pending.size()), outOffset,
                                       m_compactPath);
            !st)
            return st;
        outOffset += quint64(pending.size());
        pending.clear();
        return ok();
    };

    for (const BoxEntry *e : frames) {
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
            if (const Status st = writeOut(); !st)
                return st;
        }
    }
    if (const Status st = writeOut(); !st)
        return st;
    // The copy must be on disk before it replaces the box file.
    if (m_ops->fdatasync(out) != 0)
        return sysError(QStringLiteral("flush"), m_compactPath);
    return ok();
}

Status Box::reopenBoxFile()
{
    m_fd = m_ops->open(native(m_filePath).constData(), O_RDWR);
    if (m_fd < 0)
        return sysError(QStringLiteral("reopen"), m_path);
    struct stat info{};
    if (m_ops->fstat(m_fd, &info) != 0)
        return sysError(QStringLiteral("reopen"), m_path);
    m_writeOffset = quint64(info.st_size);
    return ok();
}

void Box::close()
{
    if (m_fd >= 0) {
        m_ops->close(m_fd);
        m_fd = -1;
    }
    releaseLock();
}

void Box::releaseLock()
{
    if (m_lockFd < 0)
        return;
    // Delete before unlocking, so a waiting process finds the file gone and starts over.
    m_ops->unlink(native(m_lockPath).constData());
    m_ops->close(m_lockFd);
    m_lockFd = -1;
}

} // namespace nubo
