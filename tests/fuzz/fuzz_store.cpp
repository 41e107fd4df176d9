// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the box reader (as raw frames and as real box files
// opened through the store), to the record readers and to the preferences file
// reader. Every input must end in a value or an error, never a crash, a hang or a
// sanitizer report.

#include "boxstore/box.h"
#include "boxstore/boxframes.h"
#include "core/localdatetime.h"
#include "data/models/breaksession.h"
#include "data/models/dailystats.h"
#include "data/repositories/settingsrepository.h"
#include "data/repositories/statsrepository.h"
#include "data/repositories/waterrepository.h"
#include "data/sources/local/jsonpreferencesstore.h"
#include "data/sources/local/statsdatabase.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>

using namespace nubo;

namespace {

QString g_dir;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void readRecords(const QByteArray &text)
{
    const auto json = StatsDatabase::parseRecord(text);
    if (!json.is_discarded()) {
        if (const auto d = DailyStats::fromJson(json); d.ok())
            (void)d->toJson().dump();
        if (const auto s = BreakSession::fromJson(json); s.ok())
            (void)BreakSession::fromJson(s->toJson());
    }
    if (text.size() < 64) {
        if (const auto t = LocalDateTime::parseIso(QString::fromUtf8(text)))
            (void)t->toIsoString();
    }
}

// The bytes as preferences.json: read, loaded as settings, and saved back over it.
void readPreferences(const uint8_t *data, size_t size)
{
    const QString path = g_dir + QStringLiteral("/preferences.json");
    for (const QString &bad : QDir(g_dir).entryList({QStringLiteral("preferences.json.bad-*")}, QDir::Files))
        QFile::remove(g_dir + u'/' + bad);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(reinterpret_cast<const char *>(data), qint64(size));
    f.close();
    auto store = JsonPreferencesStore::open(path);
    if (!store)
        return;
    PreferencesProvider prefs(std::move(store).value());
    SettingsRepository repo(prefs);
    (void)repo.save(repo.load().copyWith({.doNotDisturb = true}));
}

void writeBox(const QString &name, const uint8_t *data, size_t size)
{
    QFile::remove(g_dir + u'/' + name + QStringLiteral(".boxc"));
    // Copies of damaged boxes set aside by the last run.
    for (const QString &copy : QDir(g_dir).entryList({name + QStringLiteral(".box.damaged-*")}, QDir::Files))
        QFile::remove(g_dir + u'/' + copy);
    QFile f(g_dir + u'/' + name + QStringLiteral(".box"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(reinterpret_cast<const char *>(data), qint64(size));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    const char *base = std::getenv("NUBO_FUZZ_DIR");
    g_dir = QString::fromLocal8Bit(base ? base : "/tmp") + QStringLiteral("/nubo-fuzz-%1").arg(::getpid());
    QDir().mkpath(g_dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The frame reader on the bytes as they are.
    const auto scan = boxframes::scan(reinterpret_cast<const char *>(data), size);
    if (scan.end > size)
        std::abort();
    scan.index.forEach([](const BoxKey &, const BoxEntry &e) { readRecords(e.value); });

    // The record readers on the bytes as JSON text.
    readRecords(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));

    readPreferences(data, size);

    // The whole store over the bytes as its three box files: open (with recovery),
    // every reader, then writes and a compaction.
    for (const char *name : {"daily_stats", "break_sessions", "water_entries"})
        writeBox(QLatin1String(name), data, size);
    StatsDatabase db;
    if (!db.open(g_dir).ok())
        return 0;
    const LocalDateTime now = LocalDateTime::fromParts(2025, 3, 5, 12);
    StatsRepository repo(db, [now] { return now; });
    (void)repo.repair();
    WaterRepository water(db, [now] { return now; });
    (void)water.repair();
    (void)water.add(250);
    (void)repo.getToday();
    (void)repo.currentStreak();
    (void)repo.skippedInARow();
    (void)repo.getSessions(now);
    for (const char *day : {"2025-03-05", "2025-03-04", "a", "b", "2025-03-05:skipped"}) {
        (void)db.readDaily(QLatin1String(day));
        (void)db.readWater(QLatin1String(day));
        (void)db.readWaterSkips(QLatin1String(day));
    }
    (void)repo.addFocusMinutes(now);
    (void)repo.recordBreak(
        BreakSession{now, now + std::chrono::minutes(5), BreakOutcome::completed, BreakType::scheduled, false});
    return 0;
}
