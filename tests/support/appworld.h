#pragma once

#include "app/setupservicelocator.h"
#include "core/route/approuter.h"
#include "core/servicelocator.h"
#include "data/repositories/settingsrepository.h"
#include "services/timerengine.h"

#include <QFile>
#include <QTemporaryDir>

namespace nubo::test {

/// A locator over a fresh preferences file and record store.
struct World {
    QTemporaryDir dir;
    ServiceLocator locator;

    explicit World(const QByteArray &prefs = R"({"onboarding_done": true})", Clock clock = systemClock())
    {
        QFile f(dir.filePath(QStringLiteral("preferences.json")));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write preferences");
        f.write(prefs);
        f.close();
        LocatorConfig config;
        config.preferencesPath = dir.filePath(QStringLiteral("preferences.json"));
        config.dataDirectory = dir.path();
        config.clock = std::move(clock);
        if (!setupServiceLocator(locator, config).ok())
            qFatal("cannot set up the locator");
    }
    TimerEngine &engine() { return locator.get<TimerEngine>(); }
    SettingsRepository &settings() { return locator.get<SettingsRepository>(); }
    AppRouter &router() { return locator.get<AppRouter>(); }
};

} // namespace nubo::test
