// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What mirroring the break screen costs: the CPU time of one capture-and-send at
// the host's 2880 × 1800 target (capture, conversion, the host's image and its
// repaint of the cover), and the process's CPU share over a running break with
// two screens. A small harness: the capture completes on the event loop.
//
//   bench_mirror [seconds of break to measure, default 20]

#include "app/application.h"
#include "core/hostchannels.h"
#include "core/route/approuter.h"
#include "host/channels/coverwindow.h"
#include "host/channels/screenschannel.h"
#include "presentation/features/break/screenmirror.h"
#include "services/timerengine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

// Imports the QML plugin named NuboPlugin so that the window the application builds can load that
// module's types in this binary.
Q_IMPORT_QML_PLUGIN(NuboPlugin)

namespace {

// Returns the CPU time used by the whole process, every thread included, in milliseconds, so
// render work on other threads counts too. For example, tv_sec 2 and tv_nsec 500000000 give 2500
// ms. Only the difference of two reads is meaningful.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

// Waits by running a nested event loop rather than sleeping, so timers, grabs and repaints keep
// being processed during the wait.
void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // The break screen on a 1280 × 800 display, a 1440 × 900 display at scale 2 beside it.
    QTemporaryDir dir;
    // The screen layout is written to a file before QApplication exists, because the offscreen
    // platform reads its configfile only when the platform is created.
    const QString screensFile = dir.filePath(QStringLiteral("screens.json"));
    {
        QFile f(screensFile);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(R"({"screens": [
          {"name": "main", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
          {"name": "second", "x": 1280, "y": 0, "width": 1440, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
    }
    // Must run before the QApplication constructor, which picks the platform plugin from this
    // variable.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screensFile).toLocal8Bit());
    // Chosen before any window exists so that every window renders with the software scene graph.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication qapp(argc, argv);
    // A non-numeric argument makes atoi return 0, which is then raised to 1 second.
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    const QString prefs = dir.filePath(QStringLiteral("preferences.json"));
    {
        QFile f(prefs);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        // Marks onboarding done. Read as minutes, the five-minute break outlasts the default
        // 20-second measurement.
        f.write(R"({"onboarding_done": true, "break_minutes": 5})");
    }
    nubo::HostChannels channels;
    nubo::host::ScreensChannel screens;
    // Screen requests from the application reach the ScreensChannel through this handler. The
    // lambda holds `screens` by reference, so it only works while main's locals are alive.
    channels.setHandler(nubo::channel::screens,
                        [&](const QString &m, const QVariantMap &a) { return screens.handle(m, a); });
    nubo::LocatorConfig config;
    config.preferencesPath = prefs;
    config.dataDirectory = dir.path();
    config.channels = &channels;
    nubo::Application app(std::move(config));
    if (!app.start().ok())
        return 1;
    QQuickWindow *window = app.window();
    screens.setApplicationWindow(window);
    // The window takes the primary screen's geometry, which is the 1280 × 800 "main" screen from
    // the layout file.
    window->setGeometry(QGuiApplication::primaryScreen()->geometry());
    window->show();
    // Start the timer, force a break, show the break route and cover the second screen. The 1.5 s
    // spin gives the page and the cover time to appear before the checks below.
    auto &engine = app.locator().get<nubo::TimerEngine>();
    engine.start();
    engine.takeBreakNow();
    app.locator().get<nubo::AppRouter>().go(QStringLiteral("/break"));
    screens.coverOtherScreens();
    spin(1500);

    // The break page is reached through the window's "page" property, and the mirror is found by
    // its object name. Without either one, or without a cover, nothing can be measured.
    auto *page = window->property("page").value<QQuickItem *>();
    auto *mirror = page ? page->findChild<nubo::ScreenMirror *>(QStringLiteral("screenMirror")) : nullptr;
    if (!mirror || screens.covers().empty()) {
        std::fprintf(stderr, "bench_mirror: no break page or no cover\n");
        return 1;
    }

    // 1. One capture and send at a time, driven by hand.
    mirror->ticker().stop();
    std::vector<double> costs;
    for (int i = 0; i < 40; ++i) {
        // The short spin before each sample lets leftover events finish so that they are not
        // counted in the next frame.
        spin(20);
        const double before = cpuMs();
        QEventLoop loop;
        // Either signal ends the wait, so a frame identical to the last one does not leave the
        // loop hanging. Both connections are dropped each round so they do not build up.
        auto c = QObject::connect(mirror, &nubo::ScreenMirror::sent, &loop, &QEventLoop::quit);
        auto u = QObject::connect(mirror, &nubo::ScreenMirror::unchanged, &loop, &QEventLoop::quit);
        mirror->send();
        loop.exec();
        QObject::disconnect(c);
        QObject::disconnect(u);
        QCoreApplication::processEvents(); // the cover's repaint
        costs.push_back(cpuMs() - before);
    }
    // The target size comes from the mirror's sender and is truncated to whole pixels for the
    // grabs below.
    const QSize target(int(mirror->sender()->targetSize().width()), int(mirror->sender()->targetSize().height()));
    std::sort(costs.begin(), costs.end());
    // With 40 sorted samples, the median is costs[20] and p90 is costs[36].
    std::printf("mirror frame at %dx%d: median %.1f ms CPU, p90 %.1f ms, min %.1f ms (%zu frames)\n", target.width(),
                target.height(), costs[costs.size() / 2], costs[costs.size() * 9 / 10], costs.front(), costs.size());

    // The pieces of one frame: the render, the conversion, the host's side.
    {
        std::vector<double> grab, convert, host;
        for (int i = 0; i < 10; ++i) {
            double t = cpuMs();
            // The grab completes asynchronously, so a local loop waits for ready before the image
            // is read.
            auto result = mirror->grabToImage(target);
            QEventLoop loop;
            QObject::connect(result.data(), &QQuickItemGrabResult::ready, &loop, &QEventLoop::quit);
            loop.exec();
            const QImage image = result->image();
            grab.push_back(cpuMs() - t);
            t = cpuMs();
            const QByteArray bytes = nubo::ScreenMirror::rgbaBytes(image);
            convert.push_back(cpuMs() - t);
            // The host side is timed by calling updateMirror directly with the pixels, width and
            // height keys. The following processEvents brings the cover's repaint into the
            // measurement.
            t = cpuMs();
            (void)screens.updateMirror({{QStringLiteral("pixels"), bytes},
                                        {QStringLiteral("width"), qint64(image.width())},
                                        {QStringLiteral("height"), qint64(image.height())}});
            QCoreApplication::processEvents();
            host.push_back(cpuMs() - t);
        }
        for (auto *v : {&grab, &convert, &host})
            std::sort(v->begin(), v->end());
        // Ten sorted samples each, so index 5 is the upper of the two middle values.
        std::printf("  of which: render %.1f ms, RGBA bytes %.1f ms, host image and repaint %.1f ms (medians)\n",
                    grab[5], convert[5], host[5]);
    }

    // 2. The break as it runs: the engine's ticker, the clip, the mirror every 500 ms.
    mirror->ticker().start();
    // The CPU share is CPU time divided by wall time. For example, 2000 ms of CPU over 20000 ms of
    // wall time prints 10%. Because every thread counts, the share can go above 100%.
    QElapsedTimer wall;
    wall.start();
    const double before = cpuMs();
    int sent = 0;
    int unchanged = 0;
    QObject::connect(mirror, &nubo::ScreenMirror::sent, [&] { ++sent; });
    QObject::connect(mirror, &nubo::ScreenMirror::unchanged, [&] { ++unchanged; });
    spin(seconds * 1000);
    const double used = cpuMs() - before;
    std::printf("break with two screens: %.1f%% of one core over %d s (%d mirror frames sent, %d unchanged)\n",
                100.0 * used / double(wall.elapsed()), seconds, sent, unchanged);
    // The covers are taken down before returning.
    screens.uncoverScreens();
    return 0;
}
