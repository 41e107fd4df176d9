#include "host/hostsetup.h"
#include "host/quitonsignal.h"
#include "host/sleepmonitor.h"
#include "host/startupfailure.h"
#include "host/timezonemonitor.h"

#include "app/application.h"
#include "data/sources/local/jsonpreferencesstore.h"
#include "data/sources/local/statsdatabase.h"
#include "core/hostchannels.h"
#include "services/timerengine.h"

#include <QQuickWindow>

#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(NuboPlugin)

int main(int argc, char *argv[])
{
    nubo::host::prepareProcess();
    if (const auto problem = nubo::host::missingDisplay()) {
        std::fprintf(stderr, "nubo: %s\n", qPrintable(*problem));
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nubo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Nubo"));
    QApplication::setDesktopFileName(QStringLiteral("app.nubo.Nubo"));
    // Nubo lives in the tray; hiding its window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    nubo::HostChannels channels;
    nubo::host::HostHandlers handlers(channels);

    // A logout or kill asks politely first: quit through the event loop so the
    // record store is flushed.
    nubo::host::QuitOnSignal quitOnSignal;

    nubo::LocatorConfig config;
    config.channels = &channels;
    // The first placement of the window already asks the screens channel to clamp it.
    config.windowCreated = [&handlers](QWindow *window) { handlers.screens().setApplicationWindow(window); };
    nubo::Application nuboApp(std::move(config));
    if (const nubo::Status st = nuboApp.start(); !st) {
        return nubo::host::reportStartupFailure(
            st.error().message, {nubo::JsonPreferencesStore::defaultPath(), nubo::StatsDatabase::defaultDirectory()});
    }

    // A laptop sleeps and travels: the timer hears of the wake-up at once, and
    // local times follow the system's zone.
    auto &engine = nuboApp.locator().get<nubo::TimerEngine>();
    nubo::host::SleepMonitor sleepMonitor;
    QObject::connect(&sleepMonitor, &nubo::host::SleepMonitor::woke, &engine, [&engine] { engine.checkForSleep(); });
    nubo::host::TimeZoneMonitor timeZoneMonitor;
    return app.exec();
}
