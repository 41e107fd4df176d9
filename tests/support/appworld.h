// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/setupservicelocator.h"
#include "core/route/approuter.h"
#include "core/servicelocator.h"
#include "data/repositories/settingsrepository.h"
#include "services/timerengine.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace nubo::test {

/// A locator over a fresh preferences file and record store. A test that needs
/// fakes in the locator (host channels, a window manager, a tray item, a clock
/// it moves) passes a hook that sets them in the configuration; fakes the locator
/// uses belong in a base listed before World, so that they outlive it.
struct World {
    using Configure = std::function<void(LocatorConfig &)>;

    QTemporaryDir dir;
    ServiceLocator locator;

    explicit World(const QByteArray &prefs = R"({"onboarding_done": true})", Clock clock = systemClock())
        : World(prefs, [&clock](LocatorConfig &config) { config.clock = std::move(clock); })
    {
    }
    World(const QByteArray &prefs, const Configure &configure)
    {
        QFile f(prefsPath());
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write preferences");
        f.write(prefs);
        f.close();
        LocatorConfig config;
        config.preferencesPath = prefsPath();
        config.dataDirectory = dir.path();
        if (configure)
            configure(config);
        if (!setupServiceLocator(locator, config).ok())
            qFatal("cannot set up the locator");
    }
    World(const World &) = delete;
    World &operator=(const World &) = delete;

    QString prefsPath() const { return dir.filePath(QStringLiteral("preferences.json")); }
    QByteArray prefsFile() const
    {
        QFile f(prefsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    TimerEngine &engine() { return locator.get<TimerEngine>(); }
    SettingsRepository &settings() { return locator.get<SettingsRepository>(); }
    Settings stored() { return settings().load(); }
    AppRouter &router() { return locator.get<AppRouter>(); }
};

} // namespace nubo::test
