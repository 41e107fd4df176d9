// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxfixture.h"

#include "boxstore/box.h"
#include "data/models/breaksession.h"
#include "data/models/dailystats.h"
#include "data/sources/local/statsdatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace nubo;
using namespace nubo::test;
using Json = nlohmann::ordered_json;

// Registers the optional record types with Qt's meta-type system so the data tables below can hold
// them as column values, where an empty optional means the row must fail to read.
Q_DECLARE_METATYPE(std::optional<nubo::DailyStats>)
Q_DECLARE_METATYPE(std::optional<nubo::BreakSession>)

namespace {
// Builds a local time from calendar parts, with any part left out set to zero; the last part is in
// microseconds, so at(2025, 3, 5, 9, 30, 0, 250000) is 09:30:00.250.
LocalDateTime at(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int us = 0)
{
    return LocalDateTime::fromParts(y, mo, d, h, mi, s, us);
}
// Parses fixture JSON written in the tests; the text is always a literal here, so it is expected
// to be well formed.
Json parse(const char *text)
{
    return Json::parse(text);
}
} // namespace

class TestStatsDatabase : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Opens a store in the temporary folder, with the given file operations or, when none are
    // passed, an empty pointer. On failure it logs the error message and returns null, so callers
    // can QVERIFY the result before using it.
    std::unique_ptr<StatsDatabase> openDb(std::shared_ptr<FileOps> ops = {})
    {
        auto db = std::make_unique<StatsDatabase>(std::move(ops));
        const Status st = db->open(m_dir.path());
        if (!st)
            qWarning() << st.error().message;
        return st ? std::move(db) : nullptr;
    }
    // Opens one box file directly, without the store, so tests can plant raw bytes before opening
    // or inspect exactly what the store wrote. It calls value() on the result without checking it
    // first.
    std::unique_ptr<Box> rawBox(const char *name)
    {
        return std::move(Box::open(m_dir.path(), QLatin1String(name))).value();
    }

private slots:
    // QTest calls this after every test function and every data row, so it wipes the folder and
    // recreates it empty; without this, boxes and lock files from one row would leak into the
    // next.
    void cleanup()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    // Records

    void records_writeCompactJsonInFieldOrder()
    {
        // dump() with no indent gives compact text, and the ordered JSON type keeps keys in the
        // order they were inserted, so the exact byte string pins down the field order.
        QCOMPARE(QByteArray::fromStdString(DailyStats{1, 2, 3, 4, 5}.toJson().dump()),
                 QByteArray(R"({"breaksTaken":1,"focusMinutes":2,"skipsUsed":3,"emergencySkipsUsed":4,"streak":5})"));
        // The two times differ only in the microsecond part: 250000 is a whole number of
        // milliseconds, while 250013 is not, so the two times are written with different
        // precision.
        const BreakSession s{at(2025, 3, 5, 9, 30, 0, 250000), at(2025, 3, 5, 9, 35, 0, 250013), BreakOutcome::skipped,
                             BreakType::away, true};
        QCOMPARE(QByteArray::fromStdString(s.toJson().dump()),
                 QByteArray(R"({"start":"2025-03-05T09:30:00.250","end":"2025-03-05T09:35:00.250013",)"
                            R"("outcome":"skipped","type":"away","emergency":true})"));
        // Reading the written JSON back must give an equal session, emergency flag included.
        QCOMPARE(BreakSession::fromJson(s.toJson()).value(), s);
    }

    void isoText_data()
    {
        QTest::addColumn<LocalDateTime>("time");
        QTest::addColumn<QString>("text");
        // 250000 microseconds is exactly 250 ms, so only three fraction digits are written.
        QTest::newRow("milliseconds only") << at(2025, 3, 5, 9, 30, 0, 250000) << "2025-03-05T09:30:00.250";
        // 250013 is not a whole number of milliseconds, so all six digits appear.
        QTest::newRow("microseconds") << at(2025, 3, 5, 9, 30, 0, 250013) << "2025-03-05T09:30:00.250013";
        QTest::newRow("whole second") << at(2025, 12, 31, 23, 59, 59) << "2025-12-31T23:59:59.000";
        // Seven microseconds rounds to zero milliseconds, yet the text keeps six digits rather
        // than dropping to .000.
        QTest::newRow("microseconds below a millisecond") << at(2025, 1, 1, 0, 0, 0, 7) << "2025-01-01T00:00:00.000007";
        // The year is zero-padded to four digits, so 812 is written as 0812.
        QTest::newRow("year below 1000") << at(812, 1, 9, 8) << "0812-01-09T08:00:00.000";
    }
    void isoText()
    {
        QFETCH(LocalDateTime, time);
        QFETCH(QString, text);
        QCOMPARE(time.toIsoString(), text);
        // parseIso must be the exact inverse of toIsoString for every row.
        QCOMPARE(LocalDateTime::parseIso(text), std::optional<LocalDateTime>(time));
    }

    void dayKey_data()
    {
        QTest::addColumn<LocalDateTime>("time");
        QTest::addColumn<QString>("key");
        // The key holds only the date, so even the last microsecond of the day maps to that day.
        QTest::newRow("5 March 2025") << at(2025, 3, 5, 23, 59, 59, 999999) << "2025-03-05";
        QTest::newRow("9 January 812") << at(812, 1, 9) << "0812-01-09";
    }
    void dayKey()
    {
        QFETCH(LocalDateTime, time);
        QFETCH(QString, key);
        // Each row's key must match the date part of the ISO text, without the time.
        QCOMPARE(time.dayKey(), key);
    }

    void dailyStatsReading_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<std::optional<DailyStats>>("expected");
        QTest::newRow("all fields")
            << R"({"breaksTaken":1,"focusMinutes":2,"skipsUsed":3,"emergencySkipsUsed":4,"streak":5})"
            << std::optional(DailyStats{1, 2, 3, 4, 5});
        // Missing fields read as zero, so older records without a streak stay readable.
        QTest::newRow("no streak") << R"({"breaksTaken":2,"focusMinutes":30})"
                                   << std::optional(DailyStats{2, 30, 0, 0, 0});
        // A null counts the same as a missing field.
        QTest::newRow("nulls read as 0") << R"({"breaksTaken":null,"streak":3})"
                                         << std::optional(DailyStats{0, 0, 0, 0, 3});
        QTest::newRow("empty object") << "{}" << std::optional(DailyStats{});
        // A number written as text is not converted, so the whole record is refused.
        QTest::newRow("text count") << R"({"streak":"4"})" << std::optional<DailyStats>();
        QTest::newRow("fractional count") << R"({"focusMinutes":1.5})" << std::optional<DailyStats>();
        // 4294967296 is 2^32, so a count that needs more than 32 bits fails the read instead of
        // wrapping.
        QTest::newRow("count out of range") << R"({"focusMinutes":4294967296})" << std::optional<DailyStats>();
        QTest::newRow("not an object") << "[1,2]" << std::optional<DailyStats>();
    }
    void dailyStatsReading()
    {
        QFETCH(QString, json);
        QFETCH(std::optional<DailyStats>, expected);
        const auto r = DailyStats::fromJson(Json::parse(json.toStdString()));
        // Success must match whether the row expects a value, and the values are compared only on
        // success.
        QCOMPARE(r.ok(), expected.has_value());
        if (expected)
            QCOMPARE(r.value(), *expected);
    }

    void breakSessionReading_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<std::optional<BreakSession>>("expected");
        // The session that every accepted row below must read back as: emergency defaults to false
        // when missing or null.
        const BreakSession base{at(2025, 3, 5, 9), at(2025, 3, 5, 9, 5), BreakOutcome::completed, BreakType::manual,
                                false};
        const QString start = R"("start":"2025-03-05T09:00:00.000",)";
        const QString times = start + R"("end":"2025-03-05T09:05:00.000",)";
        QTest::newRow("no emergency") << "{" + times + R"("outcome":"completed","type":"manual"})"
                                      << std::optional(base);
        QTest::newRow("null emergency") << "{" + times + R"("outcome":"completed","type":"manual","emergency":null})"
                                        << std::optional(base);
        // Only a boolean or null is accepted for the emergency flag, so "yes" is refused.
        QTest::newRow("text emergency") << "{" + times + R"("outcome":"completed","type":"manual","emergency":"yes"})"
                                        << std::optional<BreakSession>();
        QTest::newRow("no end") << "{" + start + R"("outcome":"completed","type":"manual"})"
                                << std::optional<BreakSession>();
        // A time must be ISO text, so a number is refused even though it is valid JSON.
        QTest::newRow("numeric start")
            << R"({"start":1,"end":"2025-03-05T09:05:00.000","outcome":"completed","type":"manual"})"
            << std::optional<BreakSession>();
        QTest::newRow("start not a date")
            << R"({"start":"soon","end":"2025-03-05T09:05:00.000","outcome":"completed","type":"manual"})"
            << std::optional<BreakSession>();
        QTest::newRow("unknown outcome") << "{" + times + R"("outcome":"done","type":"manual"})"
                                         << std::optional<BreakSession>();
        // Type names are compared with case, so "Manual" is unknown.
        QTest::newRow("unknown type") << "{" + times + R"("outcome":"skipped","type":"Manual"})"
                                      << std::optional<BreakSession>();
        QTest::newRow("no outcome") << "{" + times + R"("type":"manual"})" << std::optional<BreakSession>();
    }
    void breakSessionReading()
    {
        QFETCH(QString, json);
        QFETCH(std::optional<BreakSession>, expected);
        const auto r = BreakSession::fromJson(Json::parse(json.toStdString()));
        // On an unexpected failure, the reader's own error message is printed.
        QVERIFY2(r.ok() == expected.has_value(), r.ok() ? "read" : qPrintable(r.error().message));
        if (expected)
            QCOMPARE(r.value(), *expected);
    }

    // The store

    void emptyDay_readsAsNothing()
    {
        auto db = openDb();
        QVERIFY(db);
        // A day with no record reads successfully, with an empty optional rather than an error.
        QVERIFY(!db->readDaily("2025-03-05").value().has_value());
        QVERIFY(db->readWater("2025-03-05").value().empty());
        // The skip count is returned as a plain int, with zero for a day that has none.
        QCOMPARE(db->readWaterSkips("2025-03-05"), 0);
        QVERIFY(db->readSessions().value().empty());
    }

    void writes_landUnderTheirKeysAsCompactJson()
    {
        auto db = openDb();
        // Writes take JSON values, not model objects, so the caller serialises first.
        QVERIFY(db->writeDaily("2025-03-05", DailyStats{1, 2, 0, 0, 1}.toJson()).ok());
        QVERIFY(db->writeWater("2025-03-05", {parse(R"({"time":"2025-03-05T10:00:00.000","ml":250})"),
                                              parse(R"({"time":"2025-03-05T11:00:00.000","ml":300})")})
                    .ok());
        QVERIFY(db->writeWaterSkips("2025-03-05", 3).ok());
        QCOMPARE(DailyStats::fromJson(*db->readDaily("2025-03-05").value()).value(), (DailyStats{1, 2, 0, 0, 1}));
        QCOMPARE(db->readWater("2025-03-05").value().size(), size_t(2));
        QCOMPARE(db->readWaterSkips("2025-03-05"), 3);
        // Closes the store before the same files are opened directly below.
        db.reset();

        auto daily = rawBox("daily_stats");
        QCOMPARE(daily->get("2025-03-05"),
                 QByteArray(R"({"breaksTaken":1,"focusMinutes":2,"skipsUsed":0,"emergencySkipsUsed":0,"streak":1})"));
        auto water = rawBox("water_entries");
        // A day's water entries are stored as one JSON array under the day key, in the order they
        // were given.
        QCOMPARE(
            water->get("2025-03-05"),
            QByteArray(R"([{"time":"2025-03-05T10:00:00.000","ml":250},{"time":"2025-03-05T11:00:00.000","ml":300}])"));
        // The skip count lives in the water box under "<day>:skipped" as decimal text, not as
        // JSON.
        QCOMPARE(water->get("2025-03-05:skipped"), QByteArray("3"));
    }

    void skipCount_thatIsNotANumber_readsAsZero_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("number") << QByteArray("12") << 12;
        // Any text that is not a whole number in int range reads as 0 instead of failing;
        // 99999999999 is larger than any 32-bit int.
        QTest::newRow("word") << QByteArray("three") << 0;
        QTest::newRow("fraction") << QByteArray("1.5") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("too large") << QByteArray("99999999999") << 0;
    }
    void skipCount_thatIsNotANumber_readsAsZero()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, count);
        // Planted before the store opens, so the store reads a value it did not write itself.
        QVERIFY(rawBox("water_entries")->put("2025-03-05:skipped", text).ok());
        auto db = openDb();
        QCOMPARE(db->readWaterSkips("2025-03-05"), count);
    }

    void sessions_keepTheirOrderOfWriting_andKeysContinue()
    {
        auto db = openDb();
        // Written out of time order: the log keeps the order of writing.
        for (int i = 0; i <= 41; ++i) {
            // i % 20 makes the hours run 23 down to 4, then start again at 23, so i = 41 gives 22;
            // start times repeat and are not sorted.
            const BreakSession s{at(2025, 3, 5, 23 - i % 20), at(2025, 3, 5, 23 - i % 20, 5), BreakOutcome::completed,
                                 BreakType::scheduled, false};
            QVERIFY(db->addSession(s.toJson()).ok());
        }
        db.reset();
        // Reopening checks that both the order and the count survive on disk, not just in memory.
        db = openDb();
        const auto sessions = db->readSessions().value();
        QCOMPARE(sessions.size(), size_t(42));
        for (int i = 0; i <= 41; ++i)
            QCOMPARE(BreakSession::fromJson(sessions[size_t(i)]).value().start, at(2025, 3, 5, 23 - i % 20));
        // A 43rd add after the reopen checks that new keys continue from the stored ones.
        QVERIFY(db->addSession(sessions.front()).ok());
        db.reset();
        auto raw = rawBox("break_sessions");
        // After 43 adds the counter reads 42 and key 42 holds the newest session, so numbering did
        // not restart when the store was reopened.
        QCOMPARE(raw->autoIncrement(), 42);
        QVERIFY(raw->get(42u).has_value());
    }

    void unreadableRecords_failTheRead()
    {
        {
            auto daily = rawBox("daily_stats");
            QVERIFY(daily->put("2025-03-05", "{not json").ok());
            // Valid JSON of the wrong shape fails just as unparsable text does.
            QVERIFY(daily->put("2025-03-06", "[1]").ok());
            auto water = rawBox("water_entries");
            // For water, a single object where an array is expected, or an array holding a number,
            // fails the read.
            QVERIFY(water->put("2025-03-05", R"({"time":"x"})").ok());
            QVERIFY(water->put("2025-03-06", "[1]").ok());
            // One bad session makes the whole log read fail, rather than being skipped.
            QVERIFY(rawBox("break_sessions")->add("nope").ok());
        }
        auto db = openDb();
        QVERIFY(!db->readDaily("2025-03-05").ok());
        QVERIFY(!db->readDaily("2025-03-06").ok());
        // A bad record on another day does not spoil reading a day that has none.
        QVERIFY(db->readDaily("2025-03-07").ok());
        QVERIFY(!db->readWater("2025-03-05").ok());
        QVERIFY(!db->readWater("2025-03-06").ok());
        const auto sessions = db->readSessions();
        QVERIFY(!sessions.ok());
        // The error names the box file, so the user can find the damaged file.
        QVERIFY(sessions.error().message.contains("break_sessions.box"));
    }

    void failedWrite_keepsTheOldValueAndReportsTheError()
    {
        auto ops = std::make_shared<FailingFileOps>();
        auto db = openDb(ops);
        QVERIFY(db->writeDaily("2025-03-05", DailyStats{1, 1, 0, 0, 1}.toJson()).ok());
        // The next write then fails, reporting "No space left on device" as checked below.
        ops->failNextWrite(0);
        const Status st = db->writeDaily("2025-03-05", DailyStats{2, 1, 0, 0, 1}.toJson());
        QVERIFY(!st.ok());
        QVERIFY2(st.error().message.contains("No space left on device"), qPrintable(st.error().message));
        // The failed write left the earlier record in place, so the read still sees breaksTaken 1.
        QCOMPARE(DailyStats::fromJson(*db->readDaily("2025-03-05").value()).value().breaksTaken, 1);
        ops->failNextWrite(0);
        QVERIFY(!db->addSession(parse("{}")).ok());
        // A failed add leaves no partial entry in the log.
        QVERIFY(db->readSessions().value().empty());
    }

    void unwritableFolder_readsTheRecords_andWritesWhenItCan_data()
    {
        QTest::addColumn<bool>("readOnly"); // else the disk is full
        QTest::newRow("read-only") << true;
        QTest::newRow("full") << false;
    }
    void unwritableFolder_readsTheRecords_andWritesWhenItCan()
    {
        QFETCH(bool, readOnly);
        {
            // Seeds the records with ordinary file operations, then closes the store so that it
            // can be reopened on a folder that cannot be written.
            auto db = openDb();
            QVERIFY(db);
            QVERIFY(db->writeDaily("2025-03-05", DailyStats{}.withFocusMinutes(3).toJson()));
            QVERIFY(db->writeWater("2025-03-05", {parse(R"({"time":"2025-03-05T10:00:00.000","ml":250})")}));
        }
        auto roOps = std::make_shared<ReadOnlyFileOps>();
        auto fullOps = std::make_shared<FailingFileOps>();
        // Only the full-disk case arms the disk; the read-only case uses roOps instead.
        if (!readOnly)
            fullOps->fillDiskAfterWrites(0);
        // Only one of the two operation objects is handed to the store; the other stays unused in
        // this row.
        StatsDatabase db(readOnly ? std::shared_ptr<FileOps>(roOps) : std::shared_ptr<FileOps>(fullOps));
        QVERIFY(db.open(m_dir.path()).ok());
        // A read-only folder opens in read-only mode, while a full disk still opens as writable.
        QCOMPARE(db.isReadOnly(), readOnly);
        QCOMPARE(db.readDaily("2025-03-05").value()->at("focusMinutes").get<int>(), 3);
        QCOMPARE(db.readWater("2025-03-05").value().size(), size_t(1));
        // Read-only, no lock file could be made; full, the lock holds without its text.
        QCOMPARE(QFileInfo::exists(m_dir.filePath("daily_stats.lock")), !readOnly);

        // The write fails and the store does not switch to writing, so the old value of 3 is still
        // what gets read.
        QVERIFY(!db.writeDaily("2025-03-05", DailyStats{}.withFocusMinutes(4).toJson()));
        QVERIFY(!db.isWriting());
        QCOMPARE(db.readDaily("2025-03-05").value()->at("focusMinutes").get<int>(), 3);

        // Both conditions are lifted in both rows; only the one given to the store has any effect.
        roOps->readOnly = false;
        fullOps->emptyDisk();
        QVERIFY(db.writeDaily("2025-03-05", DailyStats{}.withFocusMinutes(4).toJson()));
        // Once a write succeeds the store is writing and no longer read-only, with a lock file now
        // present.
        QVERIFY(db.isWriting());
        QVERIFY(!db.isReadOnly());
        QVERIFY(QFileInfo::exists(m_dir.filePath("daily_stats.lock")));
        QCOMPARE(db.readWater("2025-03-05").value().size(), size_t(1));
        // addSession stores the JSON as given: a start of "x" is accepted here, though
        // BreakSession::fromJson would refuse it.
        QVERIFY(db.addSession(parse(R"({"start":"x"})")));
    }

    void unwritableFolder_thatCannotBeReadEither_failsOpen()
    {
        // Writes a box made with the fixture helpers: one frame, then a second block with its own
        // length and checksum. This open has read-only file operations, so no lock file can be
        // made.
        writeFile(m_dir.filePath("daily_stats.box"), frame("k", "v") + withLengthAndCrc(QByteArray("\x02xyzw", 5)));
        StatsDatabase db(std::make_shared<ReadOnlyFileOps>());
        const Status st = db.open(m_dir.path());
        QVERIFY(!st.ok());
        // The message names the box and says the lock file could not be opened.
        QVERIFY2(st.error().message.startsWith("cannot open " + m_dir.filePath("daily_stats.box")
                                               + ": cannot open lock file"),
                 qPrintable(st.error().message));
        // A failed open leaves no lock file behind.
        QVERIFY(!QFileInfo::exists(m_dir.filePath("daily_stats.lock")));
    }

    void strangeFiles_areRefusedAtOnce_withAPlainMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fifo"); // else a symbolic link to itself
        QTest::addColumn<QString>("message");
        // Each row plants one odd file, a FIFO or a symbolic link that points at itself, under a
        // lock or box name, and gives the exact message expected, with %1 standing for the folder.
        QTest::newRow("FIFO as a lock") << "daily_stats.lock" << true
                                        << "cannot open %1/daily_stats.box: cannot use %1/daily_stats.lock: it is not "
                                           "a regular file";
        QTest::newRow("link loop as a lock") << "water_entries.lock" << false
                                             << "cannot open %1/water_entries.box: cannot use %1/water_entries.lock: "
                                                "it is a symbolic link that leads back to itself";
        QTest::newRow("FIFO as a box") << "break_sessions.box" << true
                                       << "cannot open %1/break_sessions.box: it is not a regular file";
        QTest::newRow("link loop as a box") << "daily_stats.box" << false
                                            << "cannot open %1/daily_stats.box: it is a symbolic link that leads back "
                                               "to itself";
    }
    void strangeFiles_areRefusedAtOnce_withAPlainMessage()
    {
        QFETCH(QString, name);
        QFETCH(bool, fifo);
        QFETCH(QString, message);
        const QString path = m_dir.filePath(name);
        // mkfifo makes a named pipe with owner read and write; opening one for reading could wait
        // for a writer, so it must be refused instead.
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(path, path));
        StatsDatabase db;
        const Status st = db.open(m_dir.path());
        QVERIFY(!st.ok());
        QCOMPARE(st.error().message, message.arg(m_dir.path()));
        // The planted file is left as it was, still a link or still a pipe.
        QCOMPARE(QFileInfo(path).isSymLink(), !fifo);
        // QDir::System also lists FIFOs and broken links, so this checks that no lock file other
        // than the planted one was created before the refusal.
        for (const QString &lock : QDir(m_dir.path()).entryList({"*.lock"}, QDir::Files | QDir::System))
            QCOMPARE(m_dir.filePath(lock), path);
    }

    void boxBeyondUse_failsOpen_namingTheFile()
    {
        // A frame whose checksum holds but whose key type is unknown (a newer
        // version's?) is not guessed at: the store does not open.
        const QByteArray bytes = frame(0u, "{}") + withLengthAndCrc(QByteArray("\x02xyzw", 5) + textValue("v"));
        writeFile(m_dir.filePath("break_sessions.box"), bytes);
        StatsDatabase db;
        // The trailing slash still gives a single slash in the path in the error message.
        const Status st = db.open(m_dir.path() + "/");
        QVERIFY(!st.ok());
        QCOMPARE(st.error().message, "cannot open " + m_dir.filePath("break_sessions.box")
                                         + ": Unsupported key type. Frame might be corrupted.");
        // A box that cannot be opened is not rewritten or truncated; its bytes stay exactly as
        // written.
        QCOMPARE(readFile(m_dir.filePath("break_sessions.box")), bytes);
    }
};

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestStatsDatabase)
#include "tst_statsdatabase.moc"
