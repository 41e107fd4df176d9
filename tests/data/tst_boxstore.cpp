// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxfixture.h"
#include "support/logcapture.h"

#include "boxstore/box.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace nubo;
using namespace nubo::test;

namespace {
const QString unreadable =
    QStringLiteral("Could not read the box. The encryption cipher may be wrong or the box may be corrupted.");
// Logged when open cuts an unfinished write off the end of the file. The tests check both that it
// appears and that it does not, as when a damaged copy is set aside instead.
const QString recovering = QStringLiteral("Recovering corrupted box.");
} // namespace

// Each slot works in m_dir, which lives as long as the test object. cleanup empties it after every
// slot, so no slot sees another slot's box, lock file or damaged copies.
class TestBoxStore : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString boxPath(const QString &name = QStringLiteral("b")) const { return m_dir.filePath(name + ".box"); }
    // Opens the box in m_dir through ops, or the default file operations when ops is empty. On
    // failure it logs the error message and returns null, so callers check with QVERIFY(box)
    // before use.
    std::unique_ptr<Box> openBox(const QString &name = QStringLiteral("b"), std::shared_ptr<FileOps> ops = {})
    {
        auto r = Box::open(m_dir.path(), name, std::move(ops));
        if (!r) {
            qWarning() << r.error().message;
            return nullptr;
        }
        return std::move(r).value();
    }
    // Damaged copies of b.box, sorted by name. The glob matches the copies only, never b.box
    // itself.
    QStringList damagedCopies() const
    {
        return QDir(m_dir.path()).entryList({QStringLiteral("b.box.damaged-*")}, QDir::Files, QDir::Name);
    }
    // Values in the box's index order, decoded as UTF-8. The ordering tests compare against this
    // order.
    static QStringList texts(const Box &box)
    {
        QStringList out;
        for (const auto &v : box.values())
            out << QString::fromUtf8(v);
        return out;
    }

private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    // Removing and then remaking the folder keeps m_dir's path usable for the next slot while
    // dropping every file the last slot made.
    void cleanup()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void emptyBox_firstAddGetsKeyZero()
    {
        auto box = openBox();
        QVERIFY(box);
        // Opening creates the file before anything is written to it.
        QVERIFY(QFileInfo::exists(boxPath()));
        QCOMPARE(box->size(), size_t(0));
        // An empty box reports -1, so the first add takes the key one past it: 0.
        QCOMPARE(box->autoIncrement(), -1);
        const auto key = box->add("first");
        QVERIFY(key.ok());
        QCOMPARE(*key, 0u);
        QCOMPARE(box->get(0u), std::optional<QByteArray>("first"));
    }

    void frame_hasTheDocumentedLayout()
    {
        auto box = openBox();
        QVERIFY(box->put("2025-03-05", R"({"breaksTaken":1})").ok());
        QVERIFY(box->add("x").ok());
        box.reset();
        const QByteArray value = R"({"breaksTaken":1})";
        const QByteArray expected = frame("2025-03-05", value) + frame(0u, "x");
        QCOMPARE(readFile(boxPath()), expected);
        // The sum spells out both frames. The first has a 4-byte length, 12 bytes for the
        // 10-character date key, the value as 1 type byte, a 4-byte length and its bytes, and 4
        // closing bytes. The second has 4 bytes, 5 for the integer key, 6 for the value "x" and 4
        // again.
        QCOMPARE(expected.size(), 4 + 12 + (1 + 4 + value.size()) + 4 + 4 + 5 + 6 + 4);
    }

    void index_ordersIntegersBeforeTextsByCodeUnits()
    {
        auto box = openBox();
        // U+1F600 is stored as surrogates (0xD83D...), which sort before U+FF5E.
        for (const BoxKey &k : {BoxKey(QStringLiteral("b")), BoxKey(7u), BoxKey(QStringLiteral("\uFF5E")),
                                BoxKey(QStringLiteral("a")), BoxKey(2u), BoxKey(QString::fromUtf8("\U0001F600"))})
            QVERIFY(box->put(k, k.isText() ? k.textKey().toUtf8() : QByteArray::number(k.intKey())).ok());
        const QStringList expected{"2", "7", "a", "b", QString::fromUtf8("\U0001F600"), QStringLiteral("\uFF5E")};
        QCOMPARE(texts(*box), expected);
        box.reset();
        box = openBox();
        // The file holds the frames in put order (b, 7, ...). The same sorted list after reopening
        // shows that the order comes from sorting the keys, not from the file.
        QCOMPARE(texts(*box), expected);
        // 7 is the highest integer key, and it counts even though it came through put rather than
        // add.
        QCOMPARE(box->autoIncrement(), 7);
    }

    void namesAreLowerCased_directoryCreated()
    {
        // A trailing slash and three missing folder levels; open creates them all.
        const QString dir = m_dir.filePath("deep/er/store/");
        auto r = Box::open(dir, QStringLiteral("Daily_Stats"));
        QVERIFY(r.ok());
        // The mixed-case name becomes daily_stats for both the box and its lock file.
        QVERIFY(QFileInfo::exists(m_dir.filePath("deep/er/store/daily_stats.box")));
        QVERIFY(QFileInfo::exists(m_dir.filePath("deep/er/store/daily_stats.lock")));
    }

    void openFails_whenTheFolderCannotBeMade()
    {
        writeFile(m_dir.filePath("file"), "x");
        // A plain file stands where a folder is needed, so the folder cannot be made, and the
        // error must name that file.
        auto r = Box::open(m_dir.filePath("file/sub"), QStringLiteral("b"));
        QVERIFY(!r.ok());
        QVERIFY2(r.error().message.contains(m_dir.filePath("file")), qPrintable(r.error().message));
    }

    // Each row holds bytes whose end is unfinished, the values expected to survive, and the file
    // size expected after the cut.
    void damagedTail_isCutOff_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<int>("size");

        const QByteArray a = frame("a", QByteArray("alpha"));
        const QByteArray b = frame("b", QByteArray("bravo"));
        const QByteArray c = frame("c", QByteArray("charlie"));

        // c is three bytes short of its end.
        QTest::newRow("torn last frame") << a + b + c.left(c.size() - 3) << QStringList{"alpha", "bravo"}
                                         << int(a.size() + b.size());
        // Only c's 4-byte length reached the file.
        QTest::newRow("last frame: length only")
            << a + b + c.left(4) << QStringList{"alpha", "bravo"} << int(a.size() + b.size());
        // One to three bytes after b, fewer than the 4 bytes of a length field.
        for (int n = 1; n <= 3; ++n)
            QTest::addRow("%d stray bytes", n)
                << a + b + QByteArray(n, '\x7f') << QStringList{"alpha", "bravo"} << int(a.size() + b.size());
        // The only frame declares 5000 bytes over a 44-byte file. The whole file counts as an
        // unfinished write and is cut to zero.
        QTest::newRow("first frame longer than the file") << le32(5000) + QByteArray(40, 'z') << QStringList{} << 0;
        // Two bytes cannot even hold a length field.
        QTest::newRow("file of 2 bytes") << QByteArray("\x01\x02", 2) << QStringList{} << 0;
    }
    void damagedTail_isCutOff()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, kept);
        QFETCH(int, size);
        writeFile(boxPath(), bytes);
        LogCapture log;
        auto box = openBox();
        QVERIFY(box);
        QVERIFY(log.contains(recovering));
        QCOMPARE(texts(*box), kept);
        QCOMPARE(QFileInfo(boxPath()).size(), size);
        // A write that never finished is no loss: nothing is set aside for it.
        QCOMPARE(damagedCopies(), QStringList());
        // The next write starts exactly at the cut, with no gap.
        QCOMPARE(box->writeOffset(), quint64(size));

        // The next frame starts where the good data ends, and reads back cleanly.
        QVERIFY(box->put("d", "delta").ok());
        box.reset();
        log.clear();
        box = openBox();
        // The reopen finds nothing left to recover: the cut left the file clean.
        QVERIFY(!log.contains(recovering));
        QCOMPARE(texts(*box), kept + QStringList{"delta"});
    }

    void damagedFirstFrame_isSetAsideAndTheRestKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("kept");
        const QByteArray a = frame("a", QByteArray("alpha"));
        QByteArray badCrc = a + frame("b", QByteArray("bravo"));
        // Changing byte 8 of frame a leaves its length field (bytes 0 to 3) intact but breaks its
        // checksum.
        badCrc[8] = 'X';
        QByteArray badLength = a + frame("b", QByteArray("bravo"));
        badLength[1] = char(0x7f); // declares far more than the file holds
        QTest::newRow("wrong checksum") << badCrc << QStringList{"bravo"};
        QTest::newRow("length field changed") << badLength << QStringList{"bravo"};
        // Only the damaged frame is present: nothing survives, yet a copy is still set aside.
        QTest::newRow("wrong checksum, single frame") << badCrc.left(a.size()) << QStringList{};
        QTest::newRow("starts with zero bytes") << QByteArray(64, '\0') << QStringList{};
        // 7 is below the smallest length the box accepts, so the frame is damaged however the rest
        // reads.
        QTest::newRow("declared length below 8") << le32(7) + QByteArray(20, 'q') << QStringList{};
    }
    void damagedFirstFrame_isSetAsideAndTheRestKept()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, kept);
        writeFile(boxPath(), bytes);
        LogCapture log;
        auto box = openBox();
        QVERIFY(box);
        QCOMPARE(texts(*box), kept);
        const QStringList copies = damagedCopies();
        QCOMPARE(copies.size(), 1);
        // The copy holds the file exactly as found, before any frame was dropped from it.
        QCOMPARE(readFile(m_dir.filePath(copies.first())), bytes);
        // Only one line is logged: the set-aside message takes the place of the torn-tail message
        // instead of adding to it.
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines().first().startsWith("Box: " + boxPath() + " was damaged; kept a copy as "
                                                + m_dir.filePath(copies.first())),
                 qPrintable(log.lines().first()));
        QVERIFY(!log.contains(recovering));
    }

    // A 100-frame box with one damaged frame: what is kept, set aside and logged.
    void damagedFrame_ofAHundred_data()
    {
        QTest::addColumn<int>("frameIndex");
        // A negative byteInFrame counts from the frame's end, so -1 is its last byte. -100 means
        // the file is chopped instead of a byte being flipped.
        QTest::addColumn<int>("byteInFrame");
        QTest::addColumn<bool>("setAside");
        QTest::newRow("first frame, length field") << 0 << 1 << true;
        // Byte 14 of frame 0 is its first text byte: 4 length bytes, 5 for the integer key, then 5
        // for the value's type and length.
        QTest::newRow("first frame, text") << 0 << 14 << true;
        QTest::newRow("middle frame, length field") << 50 << 0 << true;
        QTest::newRow("middle frame, text") << 50 << 16 << true;
        QTest::newRow("middle frame, checksum") << 50 << -1 << true;
        QTest::newRow("last frame, text") << 99 << 15 << true;
        // Every byte written, but the length now runs past the end of the file.
        QTest::newRow("last frame, length field low byte") << 99 << 0 << true;
        QTest::newRow("last frame, length field high byte") << 99 << 1 << true;
        // This is the only row that expects the tail to be cut without a copy.
        QTest::newRow("last frame, torn") << 99 << -100 << false;
    }
    void damagedFrame_ofAHundred()
    {
        QFETCH(int, frameIndex);
        QFETCH(int, byteInFrame);
        QFETCH(bool, setAside);
        QList<QByteArray> frames;
        QStringList all;
        for (quint32 k = 0; k < 100; ++k) {
            // k % 13 stars give neighbouring frames different lengths, so frame offsets are not a
            // fixed stride.
            const QByteArray text = "record " + QByteArray::number(k) + " " + QByteArray(int(k % 13), '*');
            frames << frame(k, text);
            all << QString::fromUtf8(text);
        }
        QByteArray bytes;
        qsizetype at = 0;
        for (int i = 0; i < frames.size(); ++i) {
            // at records where the chosen frame starts in the file.
            if (i == frameIndex)
                at = bytes.size();
            bytes += frames[i];
        }
        QStringList kept = all;
        QByteArray expectedFile;
        if (byteInFrame == -100) {
            bytes.chop(3); // the last write was cut short
        } else {
            // For example, -1 on frame 50 hits the last byte of frame 50, which is its checksum
            // according to the row name.
            const qsizetype pos = byteInFrame >= 0 ? at + byteInFrame : at + frames[frameIndex].size() + byteInFrame;
            // XOR with the nonzero 0x5a always changes the byte to a different value.
            bytes[pos] = char(bytes[pos] ^ 0x5a);
        }
        // In every row the chosen frame is lost and every other frame stays, in order. The
        // expected file is the original frames minus that one.
        kept.removeAt(frameIndex);
        for (int i = 0; i < frames.size(); ++i)
            if (i != frameIndex)
                expectedFile += frames[i];

        writeFile(boxPath(), bytes);
        LogCapture log;
        auto box = openBox();
        QVERIFY(box);
        QCOMPARE(texts(*box), kept);
        QCOMPARE(readFile(boxPath()), expectedFile);
        // The write offset follows the rewritten file, not the damaged bytes.
        QCOMPARE(box->writeOffset(), quint64(expectedFile.size()));
        const QStringList copies = damagedCopies();
        QCOMPARE(log.lines().size(), 1);
        // A set-aside copy must hold the damaged bytes as they were found.
        if (setAside) {
            QCOMPARE(copies.size(), 1);
            QCOMPARE(readFile(m_dir.filePath(copies.first())), bytes);
            QVERIFY2(log.lines().first().contains("kept a copy as " + m_dir.filePath(copies.first())),
                     qPrintable(log.lines().first()));
        } else {
            QCOMPARE(copies, QStringList());
            // For a torn tail, the only log line is the torn-tail message.
            QCOMPARE(log.lines().first(), recovering);
        }

        // The box reads cleanly from now on and takes new frames after the kept ones.
        QVERIFY(box->add("after").ok());
        box.reset();
        log.clear();
        box = openBox();
        // The first open left the file clean, so a reopen logs nothing.
        QVERIFY(log.lines().isEmpty());
        QCOMPARE(texts(*box), kept + QStringList{"after"});
        // A clean reopen makes no further copy.
        QCOMPARE(damagedCopies().size(), copies.size());
    }

    void damagedCopies_neverOverwriteEachOther()
    {
        QByteArray bytes = frame("a", QByteArray("alpha")) + frame("b", QByteArray("bravo"));
        bytes[8] = 'X';
        for (int round = 0; round < 3; ++round) {
            // The round digit is a stray trailing byte. It makes each round's file, and so each
            // copy, different from the others.
            writeFile(boxPath(), bytes + QByteArray::number(round));
            auto box = openBox();
            QVERIFY(box);
            QCOMPARE(texts(*box), QStringList{"bravo"});
        }
        const QStringList copies = damagedCopies();
        QCOMPARE(copies.size(), 3);
        QSet<QByteArray> contents;
        for (const QString &c : copies)
            contents.insert(readFile(m_dir.filePath(c)));
        // Three copies with three different contents mean that no round reused an earlier copy's
        // name.
        QCOMPARE(contents.size(), 3);
    }

    void damage_withoutRoomForACopy_failsOpenAndChangesNothing()
    {
        // The copy cannot be written: nothing is cut, the open fails and says why.
        struct NoCopies : FileOps {
            int open(const char *path, int flags, mode_t mode) override
            {
                // Refuses only the copy's file, failing with ENOSPC as on a full disk; every other
                // open goes through.
                if (QByteArray(path).contains(".damaged-")) {
                    errno = ENOSPC;
                    return -1;
                }
                return FileOps::open(path, flags, mode);
            }
        };
        QByteArray bytes = frame("a", QByteArray("alpha")) + frame("b", QByteArray("bravo"));
        bytes[8] = 'X';
        writeFile(boxPath(), bytes);
        auto r = Box::open(m_dir.path(), QStringLiteral("b"), std::make_shared<NoCopies>());
        QVERIFY(!r.ok());
        QVERIFY2(r.error().message.contains("cannot keep a copy of the damaged box " + boxPath()),
                 qPrintable(r.error().message));
        // The error carries the box path and the system's text for ENOSPC.
        QVERIFY2(r.error().message.contains("No space left on device"), qPrintable(r.error().message));
        // The file keeps every byte, the damaged frame included, and no copy is left behind.
        QCOMPARE(readFile(boxPath()), bytes);
        QCOMPARE(damagedCopies(), QStringList());
    }

    void symlinkedBox_isRewrittenBesideItsTarget()
    {
        QDir(m_dir.path()).mkpath("elsewhere");
        const QString target = m_dir.filePath("elsewhere/records.box");
        // b.box is a symlink to a target that does not exist yet; opening the box creates the
        // target.
        QVERIFY(QFile::link(target, boxPath()));
        auto box = openBox();
        QVERIFY(box);
        QVERIFY(QFileInfo(target).isFile());
        for (int i = 1; i <= 62; ++i) // the 62nd write compacts
            QVERIFY(box->put("k", QByteArray::number(i)).ok());
        // No deleted entries remain, so compaction has run.
        QCOMPARE(box->deletedEntries(), quint64(0));
        // The link survives the rewrite, and the target alone holds the one live frame.
        QVERIFY(QFileInfo(boxPath()).isSymLink());
        QCOMPARE(QFileInfo(boxPath()).symLinkTarget(), target);
        QCOMPARE(readFile(target), frame("k", QByteArray("62")));
        // No compaction file is left beside either the link or the target.
        QVERIFY(!QFileInfo::exists(m_dir.filePath("b.boxc")));
        QVERIFY(!QFileInfo::exists(m_dir.filePath("elsewhere/records.boxc")));
        box.reset();
        box = openBox();
        QCOMPARE(texts(*box), QStringList{"62"});
    }

    // Each frame has a length and checksum that fit, but its content cannot be read. Unlike
    // damage, this makes open fail with a specific message.
    void wholeFrameOfUnknownType_failsOpen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        const QByteArray good = frame("a", QByteArray("alpha"));
        // Key type byte 2.
        QTest::newRow("key type 2") << good + withLengthAndCrc(QByteArray("\x02xyzw", 5) + textValue("v"))
                                    << QStringLiteral("Unsupported key type. Frame might be corrupted.");
        // Value type byte 3.
        QTest::newRow("value type 3") << good + withLengthAndCrc(textKey("k") + textValue("v", 3))
                                      << QStringLiteral("Unsupported value type. Frame might be corrupted.");
        QTest::newRow("value length past the frame")
            << good + withLengthAndCrc(textKey("k") + QByteArray(1, 4) + le32(99) + "v")
            << QStringLiteral("Malformed frame. Frame might be corrupted.");
        // Key type 1, followed by a length of 9 and only 2 bytes.
        QTest::newRow("text key past the frame") << good
                                                        + withLengthAndCrc(QByteArray("\x01\x09"
                                                                                      "ab",
                                                                                      4))
                                                 << QStringLiteral("Malformed frame. Frame might be corrupted.");
    }
    void wholeFrameOfUnknownType_failsOpen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        writeFile(boxPath(), bytes);
        auto r = Box::open(m_dir.path(), QStringLiteral("b"));
        QVERIFY(!r.ok());
        QCOMPARE(r.error().message, error);
        // The file stays exactly as it was; nothing is cut from it.
        QCOMPARE(readFile(boxPath()), bytes);
    }

    void deleteFrames_removeKeys()
    {
        // The null value writes a delete frame for a.
        writeFile(boxPath(), frame("a", QByteArray("1")) + frame("b", QByteArray("2")) + frame("a", std::nullopt)
                                 + frame("b", QByteArray("3")));
        auto box = openBox();
        QCOMPARE(texts(*box), QStringList{"3"});
        QCOMPARE(box->get("a"), std::nullopt);
        // The count is 2: a's first frame, removed by the delete, and b's first frame, replaced by
        // the later one. The delete frame itself is not counted.
        QCOMPARE(box->deletedEntries(), quint64(2));
    }

    void leftoverCompactionFile_data()
    {
        QTest::addColumn<bool>("withBox");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("restored");
        QTest::newRow("box and compaction file: compaction file dropped") << true << QStringList{"old"} << false;
        // With no box present, the compaction file becomes the box and the restore is logged.
        QTest::newRow("compaction file alone: becomes the box") << false << QStringList{"compacted"} << true;
    }
    void leftoverCompactionFile()
    {
        QFETCH(bool, withBox);
        QFETCH(QStringList, expected);
        QFETCH(bool, restored);
        if (withBox)
            writeFile(boxPath(), frame("k", QByteArray("old")));
        writeFile(m_dir.filePath("b.boxc"), frame("k", QByteArray("compacted")));
        LogCapture log;
        auto box = openBox();
        QVERIFY(box);
        QCOMPARE(texts(*box), expected);
        // In both rows the compaction file is gone after open.
        QVERIFY(!QFileInfo::exists(m_dir.filePath("b.boxc")));
        QCOMPARE(log.contains(QStringLiteral("Restoring compacted file.")), restored);
    }

    void lockFile_isHeldWhileOpen()
    {
        // A lock file left behind with isolated set to true.
        writeFile(m_dir.filePath("b.lock"), R"({"isolated":true})");
        LogCapture log;
        auto box = openBox();
        QVERIFY(box);
        // Open logs the old flag and rewrites the lock file with isolated set to false.
        QVERIFY(log.lines().join('\n').contains("isolated"));
        QCOMPARE(readFile(m_dir.filePath("b.lock")), QByteArray(R"({"isolated":false})"));

        const int fd = ::open(QFile::encodeName(m_dir.filePath("b.lock")).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        // flock locks belong to an open file description, so this second descriptor conflicts with
        // the box's lock even within one process.
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), -1);
        QCOMPARE(errno, EWOULDBLOCK);
        box->close();
        // close deletes the lock file; fd still refers to the unlinked file until it is closed.
        QVERIFY(!QFileInfo::exists(m_dir.filePath("b.lock")));
        ::close(fd);
    }

    // The lock moves with its owner and is released, its file deleted, once.
    void boxLock_movesWithItsOwner_andIsReleasedOnce()
    {
        const QString path = m_dir.filePath(QStringLiteral("m.lock"));
        auto ops = std::make_shared<FileOps>();
        // pause returns false. Under these settings, the take on a held lock inside the block is
        // expected to fail rather than wait.
        LockWait noWait;
        noWait.waiting = [] {};
        noWait.pause = [](std::chrono::milliseconds) { return false; };
        {
            // Empty wait settings are used here because the lock is free.
            auto taken = BoxLock::take(ops, path, path, {});
            QVERIFY(taken.ok());
            BoxLock first = std::move(taken).value();
            BoxLock owner = std::move(first);
            // The move leaves first empty. Releasing or replacing it must not touch the file that
            // owner still holds.
            QVERIFY(!first.held());
            QVERIFY(owner.held());
            first.release();
            first = BoxLock();
            QVERIFY(QFileInfo::exists(path));
            // owner still holds the lock, so another take fails.
            QVERIFY(!BoxLock::take(ops, path, path, noWait).ok());
        }
        // Destroying owner at the end of the block released the lock and deleted its file.
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(BoxLock::take(ops, path, path, noWait).ok());
    }

    void lockFileReplacedWhileWaiting_isLockedAfresh()
    {
        // The previous owner deletes its lock file as we get the lock on it; a new
        // process could then lock a fresh file at the same path. The box must hold
        // the lock on the file that is there, not on the deleted one.
        struct ReplacingOps : FileOps {
            QString path;
            bool replaced = false;
            int flock(int fd, int operation) override
            {
                // The first flock call swaps the file under the box: the path is unlinked and
                // rewritten before the lock is taken. replaced leaves every later call untouched.
                if (!replaced) {
                    replaced = true;
                    ::unlink(QFile::encodeName(path).constData());
                    writeFile(path, "{}");
                }
                return FileOps::flock(fd, operation);
            }
        };
        auto ops = std::make_shared<ReplacingOps>();
        ops->path = m_dir.filePath("b.lock");
        auto box = openBox(QStringLiteral("b"), ops);
        QVERIFY(box);
        QVERIFY(ops->replaced);
        const int fd = ::open(QFile::encodeName(ops->path).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        // A new descriptor on the file now at the path cannot take the lock. So the box holds the
        // lock on this file, not on the unlinked one.
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), -1);
        ::close(fd);
    }

    void rewritingOneKey62Times_compactsToOneFrame()
    {
        auto box = openBox();
        for (int i = 1; i <= 61; ++i)
            QVERIFY(box->put("2025-03-05", QByteArray::number(i)).ok());
        // 61 puts of one key leave 60 replaced frames.
        QCOMPARE(box->deletedEntries(), quint64(60));
        // Each frame is at least 26 bytes (4 length, 12 key, 6 for the value header and one digit,
        // 4 closing), so the file is well over 61 × 20.
        QVERIFY(QFileInfo(boxPath()).size() > 61 * 20);

        // This put takes the count to 61, and the box compacts to the single live frame.
        QVERIFY(box->put("2025-03-05", "62").ok());
        QCOMPARE(box->deletedEntries(), quint64(0));
        const QByteArray one = frame("2025-03-05", QByteArray("62"));
        QCOMPARE(readFile(boxPath()), one);
        QCOMPARE(box->writeOffset(), quint64(one.size()));
        QVERIFY(!QFileInfo::exists(m_dir.filePath("b.boxc")));

        QVERIFY(box->put("2025-03-06", "x").ok());
        box.reset();
        box = openBox();
        // The compacted file takes appends and reads back in index order after reopening.
        QCOMPARE(texts(*box), (QStringList{"62", "x"}));
    }

    void compaction_copiesLiveFramesByteForByte()
    {
        auto box = openBox();
        QByteArray live;
        // Enough live data to pass through the copy buffer several times.
        for (quint32 i = 0; i < 400; ++i)
            QVERIFY(box->add(QByteArray(300 + int(i % 7), char('a' + i % 26))).ok());
        for (int i = 0; i < 30; ++i)
            QVERIFY(box->put(QStringLiteral("day%1").arg(i), "old").ok());
        for (int i = 0; i < 30; ++i)
            QVERIFY(box->put(QStringLiteral("day%1").arg(i), QByteArray::number(i)).ok());
        // The expected bytes list day0 to day29 in the order they were rewritten, not in index
        // order, which would put day10 before day2. Compaction copies the live frames in file
        // order.
        for (quint32 i = 0; i < 400; ++i)
            live += frame(i, QByteArray(300 + int(i % 7), char('a' + i % 26)));
        for (int i = 0; i < 30; ++i)
            live += frame(QStringLiteral("day%1").arg(i).toUtf8(), QByteArray::number(i));

        QVERIFY(box->compact().ok());
        QCOMPARE(readFile(boxPath()), live);
        QVERIFY(box->put("after", "compaction").ok());
        // The new frame goes right after the compacted data.
        QCOMPARE(box->writeOffset(), quint64(live.size() + frame("after", QByteArray("compaction")).size()));

        // The offsets given after compaction are right: a second compaction finds every frame.
        QVERIFY(box->compact().ok());
        box.reset();
        box = openBox();
        // 431 = 400 added records + 30 day keys + after.
        QCOMPARE(box->size(), size_t(431));
        QCOMPARE(box->get(399u), std::optional<QByteArray>(QByteArray(300 + 399 % 7, char('a' + 399 % 26))));
        QCOMPARE(box->get("after"), std::optional<QByteArray>("compaction"));
    }

    void counter_continuesAfterReopen()
    {
        auto box = openBox();
        for (int i = 0; i <= 41; ++i)
            QVERIFY(box->add(QByteArray::number(i)).ok());
        box.reset();
        box = openBox();
        // Keys 0 to 41 were given out; the counter comes back from the file, so the next add gets
        // 42.
        QCOMPARE(box->autoIncrement(), 41);
        QCOMPARE(*box->add("next"), 42u);
    }

    void failedAppend_leavesIndexAndFileAsTheyWere_data()
    {
        // partial is how many bytes the failing write puts into the file before it fails.
        QTest::addColumn<qint64>("partial");
        QTest::newRow("nothing written") << qint64(0);
        QTest::newRow("half a frame written") << qint64(9);
    }
    void failedAppend_leavesIndexAndFileAsTheyWere()
    {
        QFETCH(qint64, partial);
        auto ops = std::make_shared<FailingFileOps>();
        auto box = openBox(QStringLiteral("b"), ops);
        QVERIFY(box->put("kept", "v1").ok());
        QVERIFY(box->add("s0").ok());
        const QByteArray before = readFile(boxPath());

        // 9 bytes is less than the whole 21-byte frame for kept = v2.
        ops->failNextWrite(partial);
        const Status replaced = box->put("kept", "v2");
        QVERIFY(!replaced.ok());
        // The error names the box file.
        QVERIFY2(replaced.error().message.contains(boxPath()), qPrintable(replaced.error().message));
        ops->failNextWrite(partial);
        QVERIFY(!box->put("new", "x").ok());
        ops->failNextWrite(partial);
        QVERIFY(!box->add("s1").ok());

        // None of the three failed writes shows anywhere. The old value stays, there is no new
        // key, the counter is still 0, no deleted entry is counted, and no partial bytes remain.
        QCOMPARE(box->get("kept"), std::optional<QByteArray>("v1"));
        QCOMPARE(box->get("new"), std::nullopt);
        QCOMPARE(box->autoIncrement(), 0);
        QCOMPARE(box->deletedEntries(), quint64(0));
        QCOMPARE(readFile(boxPath()), before);
        QCOMPARE(box->writeOffset(), quint64(before.size()));

        // The failed add did not use up key 1.
        QCOMPARE(*box->add("s1"), 1u);
        box.reset();
        LogCapture log;
        box = openBox();
        // The reopen needs no recovery, because no torn frame was left.
        QVERIFY(!log.contains(recovering));
        // Integer keys come first, then the value of the text key kept.
        QCOMPARE(texts(*box), (QStringList{"s0", "s1", "v1"}));
    }

    void takeBack_cutsTheLastAddOffTheFile_evenOnAFullDisk()
    {
        auto ops = std::make_shared<FailingFileOps>();
        auto box = openBox(QStringLiteral("b"), ops);
        QVERIFY(box->add("s0").ok());
        QVERIFY(box->add("s1").ok());
        const QByteArray before = readFile(boxPath());
        const quint32 key = *box->add("s2");
        // From here writes fail as on a full disk; taking back the last add must not need to
        // write.
        ops->fillDiskAfterWrites(0);
        QVERIFY(box->takeBack(key).ok());
        // The last add is cut off the file, and the bytes, the offset and the counter all return
        // to what they were before it.
        QCOMPARE(readFile(boxPath()), before);
        QCOMPARE(box->writeOffset(), quint64(before.size()));
        QCOMPARE(box->get(key), std::nullopt);
        QCOMPARE(box->autoIncrement(), 1);
        ops->emptyDisk();
        // An older record is no longer the file's end: a delete frame takes it out.
        QVERIFY(box->takeBack(0u).ok());
        QCOMPARE(texts(*box), QStringList{"s1"});
        // Key 2 is given out again: the counter went back with the take-back of key 2, and taking
        // back key 0 did not move it.
        QCOMPARE(*box->add("s2 again"), 2u);
        box.reset();
        LogCapture log;
        box = openBox();
        QVERIFY(log.lines().isEmpty());
        QCOMPARE(texts(*box), (QStringList{"s1", "s2 again"}));
    }

    void failedCompaction_leavesOldBoxInUse_data()
    {
        QTest::addColumn<bool>("failRename");
        QTest::newRow("rename fails") << true;
        QTest::newRow("reading the box fails") << false;
    }
    void failedCompaction_leavesOldBoxInUse()
    {
        QFETCH(bool, failRename);
        auto ops = std::make_shared<FailingFileOps>();
        auto box = openBox(QStringLiteral("b"), ops);
        // These puts leave 60 replaced frames, one short of the count that compacts.
        for (int i = 0; i < 61; ++i)
            QVERIFY(box->put("k", QByteArray::number(i)).ok());
        QVERIFY(box->put("other", "o").ok());
        const QByteArray before = readFile(boxPath());

        // One row fails the rename; the other fails reads of the box.
        ops->failRename = failRename;
        ops->failRead = !failRename;
        LogCapture log;
        // The write that asks for the compaction is itself complete.
        QVERIFY(box->put("k", "61").ok());
        // The failure is only logged. The put's frame is in the file, no compaction file is left,
        // and the box stays open with the new value.
        QVERIFY(log.lines().join('\n').contains("compaction of " + boxPath() + " failed"));
        QCOMPARE(readFile(boxPath()), before + frame("k", QByteArray("61")));
        QVERIFY(!QFileInfo::exists(m_dir.filePath("b.boxc")));
        QVERIFY(box->isOpen());
        QCOMPARE(box->get("k"), std::optional<QByteArray>("61"));

        ops->failRename = ops->failRead = false;
        // With the failures lifted, the next put compacts. other keeps its place before k, whose
        // live frame is now the newest.
        QVERIFY(box->put("k", "62").ok());
        QCOMPARE(readFile(boxPath()), frame("other", QByteArray("o")) + frame("k", QByteArray("62")));
        box.reset();
        box = openBox();
        QCOMPARE(texts(*box), (QStringList{"62", "o"}));
    }

    void compaction_syncsTheCopyBeforeReplacingTheBox()
    {
        auto ops = std::make_shared<FailingFileOps>();
        auto box = openBox(QStringLiteral("b"), ops);
        QVERIFY(box->put("k", "v").ok());
        // Only the calls made by compact are recorded. The first fdatasync must come before the
        // first rename.
        ops->calls.clear();
        QVERIFY(box->compact().ok());
        QVERIFY(ops->calls.indexOf("fdatasync") >= 0);
        QVERIFY(ops->calls.indexOf("fdatasync") < ops->calls.indexOf("rename"));
    }
};

QTEST_GUILESS_MAIN(TestBoxStore)
#include "tst_boxstore.moc"
