// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/repositories/exerciserepository.h"
#include "data/repositories/settingsrepository.h"
#include "data/repositories/statsrepository.h"
#include "data/sources/local/statsdatabase.h"
#include "services/timerengine.h"
#include "support/fakepreferencesstore.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace nubo::test {

/// A file system whose disk fills on demand: every write then fails, after
/// `writesLeft` more have gone through.
struct FillingDisk : FileOps {
    bool full = false;
    int writesLeft = 0;
    ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset) override
    {
        if (full && writesLeft-- <= 0) {
            errno = ENOSPC;
            return -1;
        }
        return FileOps::pwrite(fd, buffer, count, offset);
    }
};

/// The collaborators of a break over a temporary record store, on a fixed day:
/// settings, statistics, exercise picking and a real engine.
struct BreakRig {
    QTemporaryDir dir;
    FakePreferencesStore *store = new FakePreferencesStore;
    PreferencesProvider prefs{std::unique_ptr<PreferencesStore>(store)};
    SettingsRepository settings{prefs};
    StatsDatabase db;
    Clock clock = [] { return LocalDateTime::fromParts(2025, 3, 5, 10, 0); };
    std::unique_ptr<StatsRepository> stats;
    std::unique_ptr<ExerciseRepository> exercises;
    std::unique_ptr<TimerEngine> engine;

    /// ops: the record store's file system (a test's may fail on demand).
    explicit BreakRig(const Settings &s, std::shared_ptr<FileOps> ops = {}) : db(std::move(ops))
    {
        QVERIFY(settings.save(s));
        QVERIFY(db.open(dir.path()).ok());
        stats = std::make_unique<StatsRepository>(db, clock);
        exercises = std::make_unique<ExerciseRepository>(prefs);
        engine = std::make_unique<TimerEngine>(settings, *stats, clock);
    }
    void deliver() { QCoreApplication::processEvents(); }
};

} // namespace nubo::test
