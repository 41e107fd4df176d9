// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the open popover costs while the timer works: the process's CPU time over
// a stretch of real ticking, with the window shown on the software scene graph.
//
//   bench_popover [seconds]     (default 60; run with QT_QPA_PLATFORM=offscreen)
//
// Prints the CPU time used while ticking and the same per minute. A line
// "bench_popover: ticking" on stderr marks where ticking starts, so a syscall
// trace can be cut there.

#include "app/application.h"
#include "services/timerengine.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <sys/resource.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(NuboPlugin)

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication qapp(argc, argv);
    const int seconds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 60;

    QTemporaryDir dir;
    QFile prefs(dir.filePath(QStringLiteral("preferences.json")));
    if (!prefs.open(QIODevice::WriteOnly))
        return 1;
    prefs.write(R"({"onboarding_done": true, "water_enabled": true})");
    prefs.close();

    nubo::LocatorConfig config;
    config.preferencesPath = prefs.fileName();
    config.dataDirectory = dir.path();
    nubo::Application app(std::move(config));
    if (const nubo::Status st = app.start(); !st) {
        std::fprintf(stderr, "bench_popover: %s\n", qPrintable(st.error().message));
        return 1;
    }
    app.window()->show();

    double startCpu = 0;
    // Let the window settle, then press Start and measure.
    QTimer::singleShot(2000, [&] {
        app.locator().get<nubo::TimerEngine>().start();
        std::fprintf(stderr, "bench_popover: ticking\n");
        startCpu = cpuSeconds();
        QTimer::singleShot(seconds * 1000, [&] {
            const double used = cpuSeconds() - startCpu;
            std::printf(
                "popover open, timer working: %.3f s CPU in %d s of ticking, %.3f s per minute (%.2f %% of one core)\n",
                used, seconds, used * 60.0 / seconds, used * 100.0 / seconds);
            QCoreApplication::quit();
        });
    });
    return QCoreApplication::exec();
}
