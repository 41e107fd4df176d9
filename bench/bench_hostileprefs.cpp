// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preferences files that no version of Nubo writes but a user or a tool might:
// many keys Nubo does not know, and a very long user name. Times the open of the
// file and one settings load (the water and meeting services load every second).
// Results: docs/benchmarks.md.
//   bench_hostileprefs [folder to work in, default /tmp]

#include "data/repositories/settingsrepository.h"
#include "data/sources/local/jsonpreferencesstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

using namespace nubo;
using SteadyClock = std::chrono::steady_clock;

namespace {

double millis(SteadyClock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// Opens the file, then loads the settings `loads` times; prints both times.
bool measure(const char *what, const QString &path, int loads)
{
    const auto t0 = SteadyClock::now();
    auto opened = JsonPreferencesStore::open(path);
    const auto t1 = SteadyClock::now();
    if (!opened) {
        std::fprintf(stderr, "bench_hostileprefs: %s\n", qPrintable(opened.error().message));
        return false;
    }
    PreferencesProvider prefs(std::move(opened).value());
    SettingsRepository repo(prefs);
    qsizetype nameLength = 0;
    const auto t2 = SteadyClock::now();
    for (int i = 0; i < loads; ++i)
        nameLength += repo.load().userName.size();
    const auto t3 = SteadyClock::now();
    std::printf("%-32s open %9.1f ms   load %8.3f ms (mean of %d)   name %lld\n", what, millis(t1 - t0),
                millis(t3 - t2) / loads, loads, static_cast<long long>(nameLength / loads));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QTemporaryDir dir(base + QStringLiteral("/bench_hostileprefs-XXXXXX"));
    if (!dir.isValid())
        return 1;
    const QString path = dir.filePath(QStringLiteral("preferences.json"));

    for (const int keys : {200000, 400000}) {
        QByteArray text = "{";
        for (int i = 0; i < keys; ++i)
            text += "\"unknown_" + QByteArray::number(i) + "\": " + QByteArray::number(i) + ",";
        text += "\"work_minutes\": 25}";
        if (!writeText(path, text) || !measure(qPrintable(QStringLiteral("%1 unknown keys").arg(keys)), path, 20))
            return 1;
    }
    const QByteArray name(10 * 1024 * 1024, 'a');
    if (!writeText(path, "{\"user_name\": \"" + name + "\"}") || !measure("10 MB user_name", path, 20))
        return 1;
    return 0;
}
