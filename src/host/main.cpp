// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/desktopbus.h"
#include "host/hostsetup.h"
#include "host/log.h"
#include "host/quitonsignal.h"
#include "host/sleepmonitor.h"
#include "host/startupfailure.h"
#include "host/timezonemonitor.h"

#include "app/application.h"
#include "app/desktopactions.h"
#include "app/translations.h"
#include "core/hostchannels.h"
#include "data/export/exportcommand.h"
#include "data/sources/local/jsonpreferencesstore.h"
#include "data/sources/local/statsdatabase.h"
#include "services/timerengine.h"

#include <QQuickWindow>

#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <chrono>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(NuboPlugin)

int main(int argc, char *argv[])
{
    nubo::host::keepLogLinesPlain();
    nubo::host::prepareProcess();
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        // The history export runs without a display and never opens the store for writing.
        if (nubo::ExportCommand::requested(arguments)) {
            QCoreApplication core(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("nubo"));
            nubo::installTranslations(core);
            return nubo::ExportCommand::run(QCoreApplication::arguments());
        }
    }
    if (const auto problem = nubo::host::missingDisplay()) {
        std::fprintf(stderr, "nubo: %s\n", qPrintable(*problem));
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nubo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Nubo"));
    QApplication::setDesktopFileName(QStringLiteral("app.nubo.Nubo"));
    nubo::installTranslations(app);
    // Nubo lives in the tray; hiding its window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    // A logout or kill asks politely first: quit through the event loop so the
    // record store is flushed.
    nubo::host::QuitOnSignal quitOnSignal;

    // One Nubo per session: a second launch shows the first one's window and
    // leaves before it touches the preferences or the record store.
    const QString launchAction = nubo::host::DesktopBus::launchAction(QCoreApplication::arguments());
    nubo::host::DesktopBus desktopBus;
    switch (desktopBus.claim()) {
    case nubo::host::DesktopBus::Claim::owned: break;
    case nubo::host::DesktopBus::Claim::taken:
        if (const nubo::Status st = nubo::host::DesktopBus::activateRunning(QDBusConnection::sessionBus(), launchAction,
                                                                            std::chrono::seconds(10));
            !st) {
            std::fprintf(stderr, "nubo: asking the running Nubo failed: %s\n", qPrintable(st.error().message));
            return 1;
        }
        return 0;
    case nubo::host::DesktopBus::Claim::noBus:
        std::fprintf(stderr, "nubo: no D-Bus session bus (%s); running without the desktop's single-instance check\n",
                     qPrintable(desktopBus.problem()));
        break;
    }

    nubo::HostChannels channels;
    nubo::host::HostHandlers handlers(channels);

    nubo::LocatorConfig config;
    config.channels = &channels;
    // The first placement of the window already asks the screens channel to clamp it.
    config.windowCreated = [&handlers](QWindow *window) { handlers.screens().setApplicationWindow(window); };
    // Waiting for another Nubo to let go of the data folder ends on SIGTERM or Ctrl-C.
    config.lockPause = [&quitOnSignal](std::chrono::milliseconds time) { return quitOnSignal.pause(time); };
    nubo::Application nuboApp(std::move(config));
    if (const nubo::Status st = nuboApp.start(); !st) {
        if (quitOnSignal.interrupted())
            return 0; // asked to stop while waiting; nothing was opened or written
        return nubo::host::reportStartupFailure(
            st.error().message, {nubo::JsonPreferencesStore::defaultPath(), nubo::StatsDatabase::defaultDirectory()});
    }

    // A laptop sleeps and travels: the timer hears of the wake-up at once, and
    // local times follow the system's zone.
    nubo::DesktopActions &actions = *nuboApp.desktopActions();
    desktopBus.setHandlers([&actions] { actions.activate(); },
                           [&actions](const QString &name, const QVariantList &parameters) {
                               return actions.activateAction(name, parameters);
                           });
    if (!launchAction.isEmpty()) {
        if (const nubo::Status st = actions.activateAction(launchAction, {}); !st)
            std::fprintf(stderr, "nubo: %s\n", qPrintable(st.error().message));
    }

    auto &engine = nuboApp.locator().get<nubo::TimerEngine>();
    nubo::host::SleepMonitor sleepMonitor;
    QObject::connect(&sleepMonitor, &nubo::host::SleepMonitor::woke, &engine, [&engine] { engine.checkForSleep(); });
    nubo::host::TimeZoneMonitor timeZoneMonitor;
    QObject::connect(&timeZoneMonitor, &nubo::host::TimeZoneMonitor::changed, &engine,
                     [&engine] { engine.checkWorkingHours(); });
    return app.exec();
}
