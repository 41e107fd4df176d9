#include "hostsetup.h"
#include "quitonsignal.h"
#include "startupfailure.h"

#include "core/hostchannels.h"
#include "presentation/app/application.h"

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
    nubo::Application nuboApp(std::move(config));
    if (const nubo::Status st = nuboApp.start(); !st)
        return nubo::host::reportStartupFailure(st.error().message);
    handlers.screens().setApplicationWindow(nuboApp.window());
    return app.exec();
}
