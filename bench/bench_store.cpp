// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Record store against SQLite doing the same work, in one run.
// SQLite is set up as a user of a small database would: one table, WAL,
// synchronous=NORMAL, one transaction per record. Results: docs/benchmarks.md.

#include "boxstore/box.h"
#include "boxstore/boxframes.h"
#include "core/localdatetime.h"
#include "data/models/dailystats.h"
#include "data/sources/local/statsdatabase.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace nubo;
using Clock = std::chrono::steady_clock;

namespace {

// Converts a steady-clock duration to microseconds as a double.
double micros(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

struct Stats {
    double median = 0;
    double p99 = 0;
};

// Sorts its own copy. The median is at index size/2 and p99 at min(size-1, floor(0.99·size)). For
// 20000 samples that is index 10000 and index 19800; for 25, index 12 and index 24.
Stats summarise(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, size_t(double(v.size()) * 0.99))]};
}

// Times fn once per call, n calls.
Stats each(int n, const std::function<void()> &fn)
{
    // Each call is timed separately, so one slow call, such as a write that triggers a compaction,
    // shows in p99.
    std::vector<double> t;
    t.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const auto a = Clock::now();
        fn();
        t.push_back(micros(Clock::now() - a));
    }
    return summarise(std::move(t));
}

// Mean time of fn over a batch of n calls, median of several batches: for operations
// too short to time one by one.
double batched(int n, const std::function<void(int)> &fn)
{
    std::vector<double> t;
    // Seven batches. Each batch's time divided by n gives its mean per call, and the median of the
    // seven means is returned.
    for (int b = 0; b < 7; ++b) {
        const auto a = Clock::now();
        for (int i = 0; i < n; ++i)
            fn(i);
        t.push_back(micros(Clock::now() - a) / n);
    }
    return summarise(std::move(t)).median;
}

void check(bool ok, const char *what)
{
    // Any failure ends the whole run with a message naming the step.
    if (!ok) {
        std::fprintf(stderr, "bench: %s failed\n", what);
        std::exit(1);
    }
}

void sql(sqlite3 *db, const char *statement)
{
    char *err = nullptr;
    // For statements that return no rows. On error, it prints SQLite's message and exits.
    if (sqlite3_exec(db, statement, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "bench: %s: %s\n", statement, err);
        std::exit(1);
    }
}

sqlite3 *openSql(const QString &path)
{
    sqlite3 *db = nullptr;
    check(sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK, "sqlite3_open");
    sql(db, "PRAGMA journal_mode=WAL");
    sql(db, "PRAGMA synchronous=NORMAL");
    return db;
}

sqlite3_stmt *prepare(sqlite3 *db, const char *text)
{
    sqlite3_stmt *st = nullptr;
    // A length of -1 means the text ends at its NUL. The statement text is also used as the
    // failure label.
    check(sqlite3_prepare_v2(db, text, -1, &st, nullptr) == SQLITE_OK, text);
    return st;
}

// A break-log record of exactly 120 bytes.
QByteArray record120(int i)
{
    // Whatever length the prefix and the digit reach, truncate to 118, the closing brace, space
    // padding to 120 and left(120) together yield exactly 120 bytes.
    QByteArray r =
        R"({"start":"2025-03-05T09:30:00.250","end":"2025-03-05T09:35:00.250","outcome":"completed","type":"scheduled","emergency":false,"n":)";
    r += QByteArray::number(i % 10);
    r.truncate(118);
    r += "}";
    r = r.leftJustified(120, ' ');
    return r.left(120);
}

QString dayKey(int i)
{
    // Day i counted from a fixed first day, so consecutive i give consecutive day keys.
    return (LocalDateTime::fromParts(2016, 1, 1) + std::chrono::days(i)).dayKey();
}

QByteArray dayRecord(int i)
{
    // Every field is derived from i by a modulus, so record contents repeat while sizes stay
    // alike.
    return QByteArray::fromStdString(DailyStats{i % 12, 300 + i % 60, i % 3, i % 2, i % 40}.toJson().dump());
}

// One output line. `box` and `sqlite` share the same unit.
struct Row {
    std::string what;
    double box;
    double sqlite;
    std::string unit;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir tmp(argc > 1 ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/nubo-bench-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/nubo-bench-XXXXXX"));
    check(tmp.isValid(), "temporary folder");
    const QString dir = tmp.path();
    std::vector<Row> rows;

    // 1. Open 100,000 frames.
    {
        // The store file is built by encoding 100,000 frames with keys 0 to 99999 and writing them
        // in one go, so the timed open below measures reading alone.
        const QString boxDir = dir + QStringLiteral("/open");
        QDir().mkpath(boxDir);
        QByteArray file;
        for (quint32 i = 0; i < 100000; ++i) {
            const QByteArray v = record120(int(i));
            file += boxframes::encode(i, &v);
        }
        QFile f(boxDir + QStringLiteral("/log.box"));
        check(f.open(QIODevice::WriteOnly) && f.write(file) == file.size(), "write box");
        f.close();

        sqlite3 *db = openSql(dir + QStringLiteral("/open.db"));
        sql(db, "CREATE TABLE log(key INTEGER PRIMARY KEY, value TEXT NOT NULL)");
        // The same rows go into SQLite in a single transaction. The TRUNCATE checkpoint folds the
        // WAL into the main file before the timed opens.
        sql(db, "BEGIN");
        sqlite3_stmt *ins = prepare(db, "INSERT INTO log(value) VALUES(?)");
        for (int i = 0; i < 100000; ++i) {
            const QByteArray v = record120(i);
            sqlite3_bind_text(ins, 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
            check(sqlite3_step(ins) == SQLITE_DONE, "insert");
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
        sql(db, "COMMIT");
        sql(db, "PRAGMA wal_checkpoint(TRUNCATE)");
        sqlite3_close(db);

        // Each open must report all 100,000 records, or the run stops.
        const Stats box = each(25, [&] {
            auto b = Box::open(boxDir, QStringLiteral("log"));
            check(b.ok() && b.value()->size() == 100000, "box open");
        });
        // Opening and preparing only: SQLite reads no rows, which is the cheapest possible open.
        const Stats lazy = each(25, [&] {
            sqlite3 *d = openSql(dir + QStringLiteral("/open.db"));
            sqlite3_stmt *q = prepare(d, "SELECT value FROM log WHERE key=?");
            sqlite3_finalize(q);
            sqlite3_close(d);
        });
        // Reading every row into memory makes SQLite hold what the store holds after its open.
        const Stats loaded = each(25, [&] {
            sqlite3 *d = openSql(dir + QStringLiteral("/open.db"));
            sqlite3_stmt *q = prepare(d, "SELECT key, value FROM log ORDER BY key");
            std::vector<std::pair<qint64, QByteArray>> all;
            all.reserve(100000);
            while (sqlite3_step(q) == SQLITE_ROW)
                all.emplace_back(
                    sqlite3_column_int64(q, 0),
                    QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(q, 1)), sqlite3_column_bytes(q, 1)));
            check(all.size() == 100000, "sqlite load");
            sqlite3_finalize(q);
            sqlite3_close(d);
        });
        // Medians are in microseconds, so dividing by 1000 gives milliseconds.
        rows.push_back({"open 100,000 records (store: all in memory; SQLite: the same rows read into memory)",
                        box.median / 1000, loaded.median / 1000, "ms"});
        rows.push_back({"open 100,000 records (SQLite: connection ready, nothing read)", box.median / 1000,
                        lazy.median / 1000, "ms"});
    }

    // 2. Append one 120-byte record, one write (one transaction) each.
    {
        auto b = Box::open(dir + QStringLiteral("/append"), QStringLiteral("log"));
        check(b.ok(), "box open");
        Box &box = *b.value();
        int i = 0;
        // The counter i is shared by both stores, so record numbering keeps increasing. The first
        // 1000 adds are untimed warm-up and their results are ignored.
        each(1000, [&] { (void)box.add(record120(i++)); }); // warm-up
        const Stats boxAppend = each(20000, [&] { check(box.add(record120(i++)).ok(), "box add"); });

        sqlite3 *db = openSql(dir + QStringLiteral("/append.db"));
        sql(db, "CREATE TABLE log(key INTEGER PRIMARY KEY, value TEXT NOT NULL)");
        // There is no BEGIN here, so each step commits on its own: one transaction per record.
        sqlite3_stmt *ins = prepare(db, "INSERT INTO log(value) VALUES(?)");
        auto insert = [&] {
            const QByteArray v = record120(i++);
            sqlite3_bind_text(ins, 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
            check(sqlite3_step(ins) == SQLITE_DONE, "insert");
            sqlite3_reset(ins);
        };
        each(1000, insert);
        const Stats sqlAppend = each(20000, insert);
        sqlite3_finalize(ins);
        sqlite3_close(db);
        rows.push_back({"append one 120-byte record, median", boxAppend.median, sqlAppend.median, "µs"});
        rows.push_back({"append one 120-byte record, 99th percentile", boxAppend.p99, sqlAppend.p99, "µs"});
    }

    // 3. Rewrite a day record (the every-minute update; compactions included).
    // 4. Read a day record.
    {
        constexpr int days = 3650;
        StatsDatabase store;
        check(store.open(dir + QStringLiteral("/days")).ok(), "store open");
        sqlite3 *db = openSql(dir + QStringLiteral("/days.db"));
        sql(db, "CREATE TABLE daily(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        sqlite3_stmt *upsert = prepare(
            db, "INSERT INTO daily(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value=excluded.value");
        std::vector<QByteArray> keys;
        for (int d = 0; d < days; ++d)
            keys.push_back(dayKey(d).toUtf8());
        // The key can be bound SQLITE_STATIC because it lives in `keys` for the whole section. The
        // value is bound SQLITE_TRANSIENT because callers pass temporaries.
        auto sqlPut = [&](const QByteArray &key, const QByteArray &value) {
            sqlite3_bind_text(upsert, 1, key.constData(), int(key.size()), SQLITE_STATIC);
            sqlite3_bind_text(upsert, 2, value.constData(), int(value.size()), SQLITE_TRANSIENT);
            check(sqlite3_step(upsert) == SQLITE_DONE, "upsert");
            sqlite3_reset(upsert);
        };
        // Both stores are seeded with 3650 day records. The store side goes through DailyStats and
        // back to JSON because writeDaily takes a JSON object.
        for (int d = 0; d < days; ++d) {
            check(store
                      .writeDaily(QString::fromUtf8(keys[size_t(d)]),
                                  DailyStats::fromJson(nlohmann::ordered_json::parse(dayRecord(d).toStdString()))
                                      .value()
                                      .toJson())
                      .ok(),
                  "write day");
            sqlPut(keys[size_t(d)], dayRecord(d));
        }

        int minute = 0;
        const QString today = QString::fromUtf8(keys.back());
        // The last day's key is rewritten 20000 times with a rising focus-minute count, so every
        // write changes the value.
        const Stats boxRewrite = each(20000, [&] {
            check(store.writeDaily(today, DailyStats{}.withFocusMinutes(++minute).toJson()).ok(), "rewrite");
        });
        const Stats sqlRewrite = each(20000, [&] {
            sqlPut(keys.back(), QByteArray::fromStdString(DailyStats{}.withFocusMinutes(++minute).toJson().dump()));
        });
        rows.push_back({"rewrite a day record, median", boxRewrite.median, sqlRewrite.median, "µs"});
        rows.push_back({"rewrite a day record, 99th percentile", boxRewrite.p99, sqlRewrite.p99, "µs"});

        // 200,000 random day indices from a fixed seed of 7. Every run, and every method below,
        // reads the same keys in the same order.
        std::vector<int> order(200000);
        QRandomGenerator random(7);
        for (int &o : order)
            o = int(random.bounded(days));
        // The keys are converted to QString ahead of time so the conversion stays out of the read
        // timings.
        std::vector<QString> qkeys;
        for (const auto &k : keys)
            qkeys.push_back(QString::fromUtf8(k));

        sqlite3_stmt *select = prepare(db, "SELECT value FROM daily WHERE key=?");
        // The read results are added into sink and tested at the end, so the reads have an effect
        // that cannot be dropped.
        size_t sink = 0;
        auto sqlGet = [&](int i) -> QByteArray {
            const QByteArray &key = keys[size_t(order[size_t(i)])];
            sqlite3_bind_text(select, 1, key.constData(), int(key.size()), SQLITE_STATIC);
            check(sqlite3_step(select) == SQLITE_ROW, "select");
            QByteArray v(reinterpret_cast<const char *>(sqlite3_column_text(select, 0)),
                         sqlite3_column_bytes(select, 0));
            sqlite3_reset(select);
            return v;
        };
        // The store hands back an already decoded object, while SQLite's text is parsed on every
        // read so both sides yield the same thing. The size is the object's member count.
        const double boxRead =
            batched(200000, [&](int i) { sink += store.readDaily(qkeys[size_t(order[size_t(i)])]).value()->size(); });
        const double sqlRead = batched(200000, [&](int i) {
            const QByteArray v = sqlGet(i);
            sink += nlohmann::ordered_json::parse(v.constBegin(), v.constEnd()).size();
        });
        rows.push_back({"read a day record (decoded JSON object)", boxRead, sqlRead, "µs"});

        // The same reads, decoded all the way to DailyStats, and only focusMinutes is kept.
        const double boxDay = batched(200000, [&](int i) {
            const auto j = store.readDaily(qkeys[size_t(order[size_t(i)])]).value();
            sink += size_t(DailyStats::fromJson(*j).value().focusMinutes);
        });
        const double sqlDay = batched(200000, [&](int i) {
            const QByteArray v = sqlGet(i);
            sink += size_t(
                DailyStats::fromJson(nlohmann::ordered_json::parse(v.constBegin(), v.constEnd())).value().focusMinutes);
        });
        rows.push_back({"read a day record as DailyStats", boxDay, sqlDay, "µs"});

        // The raw text only: the store's lookup against SQLite's.
        Box *daily = nullptr;
        // A separate store holds the same records as raw text, so this comparison leaves JSON out
        // on both sides.
        auto rawBox = Box::open(dir + QStringLiteral("/raw"), QStringLiteral("daily"));
        check(rawBox.ok(), "raw box");
        daily = rawBox.value().get();
        for (int d = 0; d < days; ++d)
            check(daily->put(qkeys[size_t(d)], dayRecord(d)).ok(), "raw put");
        const double boxRaw =
            batched(200000, [&](int i) { sink += daily->get(qkeys[size_t(order[size_t(i)])])->size(); });
        const double sqlRaw = batched(200000, [&](int i) { sink += size_t(sqlGet(i).size()); });
        rows.push_back({"read a day record's text", boxRaw, sqlRaw, "µs"});
        sqlite3_finalize(select);
        sqlite3_finalize(upsert);
        sqlite3_close(db);
        if (sink == 0)
            std::puts("");
    }

    // 5. Compact 10,000 live keys (each written twice: half the file is dead).
    {
        // The template holds 20000 frames: keys key-00000 to key-09999, zero-padded to five
        // digits, written in two rounds. Round two stores dayRecord(d+1), so the first frame of
        // each key is dead.
        const QString tdir = dir + QStringLiteral("/compact-template");
        QDir().mkpath(tdir);
        QByteArray file;
        for (int round = 0; round < 2; ++round)
            for (int d = 0; d < 10000; ++d) {
                const QByteArray v = dayRecord(d + round);
                file += boxframes::encode(QStringLiteral("key-%1").arg(d, 5, 10, QLatin1Char('0')), &v);
            }
        QFile f(tdir + QStringLiteral("/c.box"));
        check(f.open(QIODevice::WriteOnly) && f.write(file) == file.size(), "write template");
        f.close();

        sqlite3 *db = openSql(tdir + QStringLiteral("/c.db"));
        sql(db, "CREATE TABLE daily(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        // SQLite gets the same two rounds as upserts in one transaction, followed by a checkpoint
        // so c.db holds everything.
        sql(db, "BEGIN");
        sqlite3_stmt *upsert = prepare(
            db, "INSERT INTO daily(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value=excluded.value");
        for (int round = 0; round < 2; ++round)
            for (int d = 0; d < 10000; ++d) {
                const QByteArray k = QStringLiteral("key-%1").arg(d, 5, 10, QLatin1Char('0')).toUtf8();
                const QByteArray v = dayRecord(d + round);
                sqlite3_bind_text(upsert, 1, k.constData(), int(k.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(upsert, 2, v.constData(), int(v.size()), SQLITE_TRANSIENT);
                check(sqlite3_step(upsert) == SQLITE_DONE, "upsert");
                sqlite3_reset(upsert);
            }
        sqlite3_finalize(upsert);
        sql(db, "COMMIT");
        sql(db, "PRAGMA wal_checkpoint(TRUNCATE)");
        sqlite3_close(db);

        std::vector<double> boxT, sqlT;
        // Nine repetitions. Each copies the template into its own folder so every compaction
        // starts from the same half-dead file. Only compact() and VACUUM are timed, not the opens.
        for (int rep = 0; rep < 9; ++rep) {
            const QString rdir = dir + QStringLiteral("/compact-%1").arg(rep);
            QDir().mkpath(rdir);
            QFile::copy(tdir + QStringLiteral("/c.box"), rdir + QStringLiteral("/c.box"));
            QFile::copy(tdir + QStringLiteral("/c.db"), rdir + QStringLiteral("/c.db"));
            auto b = Box::open(rdir, QStringLiteral("c"));
            check(b.ok() && b.value()->size() == 10000, "open template");
            auto a = Clock::now();
            check(b.value()->compact().ok(), "compact");
            boxT.push_back(micros(Clock::now() - a) / 1000);

            sqlite3 *d = openSql(rdir + QStringLiteral("/c.db"));
            a = Clock::now();
            sql(d, "VACUUM");
            sqlT.push_back(micros(Clock::now() - a) / 1000);
            sqlite3_close(d);
        }
        rows.push_back(
            {"compact 10,000 live keys (SQLite: VACUUM)", summarise(boxT).median, summarise(sqlT).median, "ms"});
    }

    std::printf("SQLite %s, folder %s\n\n", sqlite3_libversion(), qPrintable(dir));
    std::printf("| operation | record store | SQLite | SQLite ÷ store |\n|---|---:|---:|---:|\n");
    // The last column is SQLite's figure divided by the store's, so a value above 1 means the
    // record store was faster.
    for (const Row &r : rows)
        std::printf("| %s | %.3f %s | %.3f %s | %.2f× |\n", r.what.c_str(), r.box, r.unit.c_str(), r.sqlite,
                    r.unit.c_str(), r.sqlite / r.box);
    return 0;
}
