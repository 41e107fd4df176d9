// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history export: what it writes reads back as what the store holds, it
// reads a store another Nubo holds without waiting or changing it, and it never
// writes over a file unasked.
#include "boxfixture.h"

#include "data/export/exportcommand.h"
#include "data/export/historyexport.h"
#include "data/repositories/statsrepository.h"
#include "data/repositories/waterrepository.h"
#include "data/sources/local/statsdatabase.h"
#include "support/logcapture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <ctime>

using namespace nubo;
using namespace nubo::test;
using Json = nlohmann::ordered_json;

// Registers LocalDateTime with the meta-type system so QTest data columns and QFETCH can carry it.
Q_DECLARE_METATYPE(nubo::LocalDateTime)

namespace {

// Builds a local date-time from parts; omitted time parts default to zero, so at(2025, 1, 10) is
// midnight of that day.
LocalDateTime at(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int us = 0)
{
    return LocalDateTime::fromParts(y, mo, d, h, mi, s, us);
}

// A store with breaks, focus minutes, drinks and skipped reminders in winter
// and summer time, written through the repositories.
struct Filled {
    // Members are destroyed in reverse order, so db closes before the temporary folder under it is
    // deleted.
    QTemporaryDir dir;
    // The clock both repositories read through their lambdas; each step below sets it before
    // recording, so stored times and days follow it.
    LocalDateTime now = at(2025, 1, 10, 9, 0);
    StatsDatabase db;

    Filled()
    {
        if (!db.open(dir.path()))
            qFatal("cannot open the store");
        // The lambdas capture this, not a copy of now, so every later assignment to now is what
        // the repositories see.
        StatsRepository stats(db, [this] { return now; });
        WaterRepository water(db, [this] { return now; });
        // Sets the clock to the break's start before recording it; any record that fails ends the
        // whole test run.
        const auto breakAt = [&](LocalDateTime start, int seconds, BreakOutcome outcome, BreakType type,
                                 bool emergency) {
            now = start;
            if (!stats.recordBreak({start, start + std::chrono::seconds(seconds), outcome, type, emergency}))
                qFatal("cannot record a break");
        };
        // A winter break with a quarter-second start: 09:00:00.250 plus 300 s ends at
        // 09:05:00.250, the first CSV row checked below.
        breakAt(at(2025, 1, 10, 9, 0, 0, 250000), 300, BreakOutcome::completed, BreakType::scheduled, false);
        breakAt(at(2025, 1, 10, 11, 30), 42, BreakOutcome::skipped, BreakType::manual, true);
        // A summer break of 600 s from 23:58 on 1 July runs past midnight and ends at 00:08 on 2
        // July.
        breakAt(at(2025, 7, 1, 23, 58), 600, BreakOutcome::completed, BreakType::away, false);
        // Three focus minutes, at 10:00, 10:01 and 10:02 on 10 January.
        for (int i = 0; i < 3; ++i)
            if (!stats.addFocusMinutes(at(2025, 1, 10, 10, i)))
                qFatal("cannot add focus");
        // Two drinks, 250 and 330 ml, at noon on 10 January; the results are discarded with
        // (void).
        now = at(2025, 1, 10, 12, 0);
        (void)water.add(250);
        (void)water.add(330);
        // A time with six fractional digits in summer: one 500 ml drink and two skipped reminders
        // fall on 2 July.
        now = at(2025, 7, 2, 8, 15, 1, 123456);
        (void)water.add(500);
        (void)water.recordSkip();
        (void)water.recordSkip();
        // A day with skipped reminders and nothing else.
        now = at(2025, 7, 3, 8, 0);
        (void)water.recordSkip();
    }
};

// Splits RFC 4180 text into rows of fields.
QList<QStringList> readCsv(const QByteArray &bytes)
{
    // Outside quotes a comma ends a field and a newline ends a row; a carriage return there is
    // dropped, so CRLF and LF rows read alike.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // True between an opening quote and its closing quote; inside, commas and newlines are kept as
    // text.
    bool quoted = false;
    const QString text = QString::fromUtf8(bytes);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // A doubled quote inside a quoted field is one literal quote; ++i skips its second
            // half, so "a""b" reads as a"b.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                field += u'"', ++i;
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            // A quote outside a quoted stretch opens one even in the middle of a field; the quote
            // itself is not kept.
            quoted = true;
        } else if (c == u',') {
            row << field, field.clear();
        } else if (c == u'\n') {
            row << field, field.clear();
            // The comma operator runs both steps: the last field closes the row, then the row is
            // appended and cleared.
            rows << row, row.clear();
        } else if (c != u'\r') {
            field += c;
        }
    }
    // Only rows closed by a newline are appended; characters after the last newline stay in field
    // and row and are dropped.
    return rows;
}

// Parses ISO text with an offset back into local time; text that does not parse ends the whole
// test run rather than failing one check.
LocalDateTime time(const QString &text)
{
    const auto t = LocalDateTime::parseIso(text);
    if (!t)
        qFatal("not a date-time: %s", qPrintable(text));
    return *t;
}

// What the store holds, read the way the app reads it.
History stored(const StatsDatabase &db)
{
    // Rebuilds the history from the store's own tables, without HistoryExport::collect, as the
    // reference the export is compared with.
    History h;
    const auto sessions = db.readSessions();
    if (!sessions)
        qFatal("%s", qPrintable(sessions.error().message));
    // .value() takes every stored session as readable; the fixture writes only readable ones.
    for (const Json &j : sessions.value())
        h.sessions.push_back(BreakSession::fromJson(j).value());
    // Days come from two places: keys of daily records, and days named by water skip keys, added
    // only when not already listed.
    QStringList days;
    for (const auto &[day, text] : db.dailyTexts())
        days << day;
    for (const auto &[key, text] : db.waterTexts()) {
        // A water key either names a day's skip count or holds a list of drinks; dayOfSkipKey
        // tells the two apart.
        if (const auto day = StatsDatabase::dayOfSkipKey(key)) {
            if (!days.contains(*day))
                days << *day;
        } else {
            const auto drinks = db.readWater(key);
            if (!drinks)
                qFatal("%s", qPrintable(drinks.error().message));
            for (const Json &j : drinks.value())
                h.water.push_back(WaterRepository::entryFromJson(j).value());
        }
    }
    // Text sort of YYYY-MM-DD names is date order, so the expected days are in date order.
    days.sort();
    for (const QString &d : days) {
        const auto read = db.readDaily(d);
        if (!read)
            qFatal("%s", qPrintable(read.error().message));
        const auto record = read.value();
        // A day known only from skips has no daily record and gets default DailyStats, with its
        // skip count from readWaterSkips.
        h.days.push_back({d, record ? DailyStats::fromJson(*record).value() : DailyStats{}, db.readWaterSkips(d)});
    }
    return h;
}

// Sessions and days compare whole; drinks compare only by time and millilitres, the two fields the
// JSON and CSV carry.
void compareHistories(const History &read, const History &expected)
{
    QCOMPARE(read.sessions, expected.sessions);
    QCOMPARE(read.days, expected.days);
    QCOMPARE(read.water.size(), expected.water.size());
    for (size_t i = 0; i < read.water.size(); ++i) {
        QCOMPARE(read.water[i].time, expected.water[i].time);
        QCOMPARE(read.water[i].ml, expected.water[i].ml);
    }
}

} // namespace

class TestHistoryExport : public QObject {
    Q_OBJECT
    QByteArray m_tz;

private slots:
    void initTestCase()
    {
        // qgetenv gives a null array when TZ is unset, which cleanupTestCase uses to unset it
        // again rather than leave it empty.
        m_tz = qgetenv("TZ");
        // A zone with summer time, so offsets differ through the year.
        qputenv("TZ", "Europe/Berlin");
        // Makes LocalDateTime read the zone again so the changed TZ applies to the conversions
        // below.
        LocalDateTime::reloadTimeZone();
    }
    void cleanupTestCase()
    {
        if (m_tz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_tz);
        // Reloaded again so later code in the process sees the restored zone.
        LocalDateTime::reloadTimeZone();
    }

    void offsets_followSummerTimeAndReadBack_data()
    {
        QTest::addColumn<LocalDateTime>("local");
        QTest::addColumn<QString>("text");
        // Berlin is +01:00 in winter and +02:00 in summer; a whole-millisecond fraction prints
        // with three digits, 250000 us as .250 and zero as .000.
        QTest::newRow("winter") << at(2025, 1, 10, 9, 0, 0, 250000) << "2025-01-10T09:00:00.250+01:00";
        QTest::newRow("summer") << at(2025, 7, 1, 23, 58) << "2025-07-01T23:58:00.000+02:00";
        // A fraction that is not whole milliseconds keeps all six digits.
        QTest::newRow("microseconds") << at(2025, 7, 2, 8, 15, 1, 123456) << "2025-07-02T08:15:01.123456+02:00";
        // On 30 March 2025 Berlin clocks go from 02:00 to 03:00, so 01:59:59 is still +01:00 and
        // 03:00 is already +02:00.
        QTest::newRow("last hour before the change") << at(2025, 3, 30, 1, 59, 59) << "2025-03-30T01:59:59.000+01:00";
        QTest::newRow("first hour after the change") << at(2025, 3, 30, 3, 0) << "2025-03-30T03:00:00.000+02:00";
    }
    void offsets_followSummerTimeAndReadBack()
    {
        QFETCH(LocalDateTime, local);
        QFETCH(QString, text);
        // Both directions: the local time prints as the text, and the text parses back to the same
        // local time.
        QCOMPARE(local.toIsoStringWithOffset(), text);
        QCOMPARE(time(text), local);
    }

    void export_readsBackAsTheStore()
    {
        Filled f;
        const History expected = stored(f.db);
        // Checks the fixture first, so the round trips below compare against a store of known
        // size.
        QCOMPARE(expected.sessions.size(), size_t(3));
        QCOMPARE(expected.days.size(), size_t(4)); // two with breaks, two with only water skips
        QCOMPARE(expected.water.size(), size_t(3));

        // The history as the export reads it; unreadable counts the records it had to leave out,
        // none here.
        const History history = HistoryExport::collect(f.db);
        QCOMPARE(history.unreadable, 0);
        QTemporaryDir out;

        // JSON.
        const QString jsonPath = out.filePath(QStringLiteral("history.json"));
        // false asks not to replace an existing file; the last argument is the export time,
        // written as exported_at.
        QVERIFY(HistoryExport::write(history, HistoryExport::Format::json, jsonPath, false, at(2025, 8, 1, 12, 0)));
        const Json root = Json::parse(readFile(jsonPath).toStdString());
        QCOMPARE(root["format"], "nubo-history");
        QCOMPARE(root["version"], 1);
        // 1 August falls in summer time, hence +02:00.
        QCOMPARE(root["exported_at"], "2025-08-01T12:00:00.000+02:00");
        History fromJson;
        for (const Json &s : root["break_sessions"]) {
            // Five keys per session, start, end, outcome, type and emergency; the duration appears
            // only in the CSV.
            QCOMPARE(s.size(), size_t(5));
            // Names map back to enums through breakOutcomeFromName and breakTypeFromName; the
            // dereference takes every exported name as known.
            fromJson.sessions.push_back(
                {time(QString::fromStdString(s["start"])), time(QString::fromStdString(s["end"])),
                 *breakOutcomeFromName(QString::fromStdString(s["outcome"])),
                 *breakTypeFromName(QString::fromStdString(s["type"])), s["emergency"].get<bool>()});
        }
        // DailyStats takes five numbers in this order: breaks taken, focus minutes, skips used,
        // emergency skips used, streak; the water skip count sits beside it.
        for (const Json &d : root["days"])
            fromJson.days.push_back(
                {QString::fromStdString(d["date"]),
                 {d["breaks_taken"], d["focus_minutes"], d["skips_used"], d["emergency_skips_used"], d["streak"]},
                 d["water_reminders_skipped"]});
        for (const Json &w : root["water_entries"])
            fromJson.water.push_back({time(QString::fromStdString(w["time"])), w["ml"]});
        compareHistories(fromJson, expected);

        // CSV: the documented columns, in order.
        const QString folder = out.filePath(QStringLiteral("csv"));
        // For CSV the destination is a folder, which receives the three files named by
        // sessionsFile, daysFile and waterFile.
        QVERIFY(HistoryExport::write(history, HistoryExport::Format::csv, folder, false, at(2025, 8, 1, 12, 0)));
        const auto sessions = readCsv(readFile(QDir(folder).filePath(HistoryExport::sessionsFile)));
        const auto days = readCsv(readFile(QDir(folder).filePath(HistoryExport::daysFile)));
        const auto water = readCsv(readFile(QDir(folder).filePath(HistoryExport::waterFile)));
        // The first row of each file is its header.
        QCOMPARE(sessions.first(), QStringList({"start", "end", "duration_seconds", "outcome", "type", "emergency"}));
        QCOMPARE(days.first(), QStringList({"date", "breaks_taken", "focus_minutes", "skips_used",
                                            "emergency_skips_used", "streak", "water_reminders_skipped"}));
        QCOMPARE(water.first(), QStringList({"time", "ml"}));
        // The first data row is the winter break: end minus start gives duration_seconds 300, and
        // emergency prints as false.
        QCOMPARE(sessions[1], QStringList({"2025-01-10T09:00:00.250+01:00", "2025-01-10T09:05:00.250+01:00", "300",
                                           "completed", "scheduled", "false"}));
        History fromCsv;
        // mid(1) skips the header; the duration column r[2] is not read back, since a session is
        // built from its start and end.
        for (const QStringList &r : sessions.mid(1))
            fromCsv.sessions.push_back(
                {time(r[0]), time(r[1]), *breakOutcomeFromName(r[3]), *breakTypeFromName(r[4]), r[5] == u"true"});
        // CSV fields are text, so numbers go through toInt.
        for (const QStringList &r : days.mid(1))
            fromCsv.days.push_back(
                {r[0], {r[1].toInt(), r[2].toInt(), r[3].toInt(), r[4].toInt(), r[5].toInt()}, r[6].toInt()});
        for (const QStringList &r : water.mid(1))
            fromCsv.water.push_back({time(r[0]), r[1].toInt()});
        compareHistories(fromCsv, expected);
    }

    void unreadableRecords_areLeftOutAndCounted()
    {
        Filled f;
        // A daily record whose breaksTaken is text rather than a number.
        QVERIFY(f.db.writeDaily(QStringLiteral("2025-02-02"), Json::parse(R"({"breaksTaken": "many"})")));
        // A session whose start is not a date-time and which has no other fields.
        QVERIFY(f.db.addSession(Json::parse(R"({"start": "yesterday"})")));
        LogCapture log;
        const History h = HistoryExport::collect(f.db);
        // Each bad record is left out and counted once, the three good sessions still come
        // through, and each bad record gives one log line.
        QCOMPARE(h.unreadable, 2);
        QCOMPARE(h.sessions.size(), size_t(3));
        QCOMPARE(log.lines().size(), 2);
    }

    void readOnly_doesNotWaitForTheLockNorChangeTheFiles()
    {
        Filled f; // holds the folder's lock, as a running Nubo does
        // A frame being appended right now: its first bytes only.
        const QString boxPath = QDir(f.dir.path()).filePath(QStringLiteral("break_sessions.box"));
        // frame() comes from the box fixture; left(9) keeps only its first 9 bytes, as if the
        // writer had stopped part-way.
        const QByteArray torn = frame(quint32(99), R"({"start":"x"})").left(9);
        {
            QFile box(boxPath);
            QVERIFY(box.open(QIODevice::Append));
            box.write(torn);
        }
        // Snapshot of the box with its torn tail, to show the reader neither trims nor repairs it.
        const QByteArray before = readFile(boxPath);

        StatsDatabase reader;
        // Opens while f.db still holds the lock; the test only goes on if this returns instead of
        // waiting.
        QVERIFY(reader.openReadOnly(f.dir.path()));
        // The torn tail is skipped: the read-only reader sees exactly what the writing store
        // holds.
        compareHistories(HistoryExport::collect(reader), stored(f.db));
        QCOMPARE(readFile(boxPath), before);
        // A read-only store refuses writes.
        QVERIFY(!reader.writeDaily(QStringLiteral("2025-01-11"), Json::object()));

        // A folder that does not exist reads as empty and stays missing.
        StatsDatabase none;
        const QString missing = f.dir.filePath(QStringLiteral("missing"));
        // Opening a missing folder read-only succeeds and creates nothing.
        QVERIFY(none.openReadOnly(missing));
        QCOMPARE(HistoryExport::collect(none).sessions.size(), size_t(0));
        QVERIFY(!QFileInfo::exists(missing));
    }

    void write_neverReplacesUnasked_data()
    {
        QTest::addColumn<bool>("json");
        QTest::newRow("json") << true;
        QTest::newRow("csv") << false;
    }
    void write_neverReplacesUnasked()
    {
        QFETCH(bool, json);
        Filled f;
        const History history = HistoryExport::collect(f.db);
        QTemporaryDir out;
        const auto format = json ? HistoryExport::Format::json : HistoryExport::Format::csv;
        // JSON goes to a file path; CSV goes to a folder, here the temporary folder itself.
        const QString destination = json ? out.filePath(QStringLiteral("h.json")) : out.path();
        // One of the targets is the user's own file.
        const QString mine = HistoryExport::targets(format, destination).last();
        {
            QFile file(mine);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("mine");
        }
        // existing lists only the targets already present, here just the planted file.
        QCOMPARE(HistoryExport::existing(format, destination), QStringList{mine});

        // Without leave to replace, the write fails as a whole before any target is touched.
        const Status refused = HistoryExport::write(history, format, destination, false, f.now);
        QVERIFY(!refused);
        QVERIFY(refused.error().message.contains(QStringLiteral("exists already")));
        QCOMPARE(readFile(mine), QByteArray("mine"));
        // Nothing else was written, and no temporary file stays behind.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(mine).fileName()});

        // With replace set, every target is written, the planted one included.
        QVERIFY(HistoryExport::write(history, format, destination, true, f.now));
        QVERIFY(readFile(mine) != "mine");
        // One file for JSON, three for CSV, with nothing beside them.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), json ? 1 : 3);
    }

    void command_exportsAndRefusesToReplace()
    {
        Filled f;
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("history.json"));
        const QStringList args{QStringLiteral("nubo"), QStringLiteral("--export"), target};
        // Only arguments carrying --export select the export command.
        QVERIFY(ExportCommand::requested(args));
        QVERIFY(
            !ExportCommand::requested({QStringLiteral("nubo"), QStringLiteral("--action"), QStringLiteral("stop")}));

        // One temporary stream takes both output and error text; its content is not checked.
        std::FILE *sink = std::tmpfile();
        // Exit code 0: the export from the store folder wrote the file.
        QCOMPARE(ExportCommand::run(args, f.dir.path(), sink, sink), 0);
        const QByteArray first = readFile(target);
        QVERIFY(first.contains("\"break_sessions\""));
        // Exit code 1 when the target exists and --replace is absent; the file keeps its first
        // content.
        QCOMPARE(ExportCommand::run(args, f.dir.path(), sink, sink), 1);
        QCOMPARE(readFile(target), first);
        QCOMPARE(ExportCommand::run(args + QStringList{QStringLiteral("--replace")}, f.dir.path(), sink, sink), 0);
        // Exit code 2 when --export has no path.
        QCOMPARE(ExportCommand::run({QStringLiteral("nubo"), QStringLiteral("--export")}, f.dir.path(), sink, sink), 2);
        // A folder gets the CSV files.
        const QString folder = out.filePath(QStringLiteral("csv"));
        QCOMPARE(
            ExportCommand::run({QStringLiteral("nubo"), QStringLiteral("--export"), folder}, f.dir.path(), sink, sink),
            0);
        // The folder did not exist before the run, which leaves the three CSV files in it.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 3);
        std::fclose(sink);
    }
};

QTEST_GUILESS_MAIN(TestHistoryExport)
#include "tst_historyexport.moc"
