#include "setupservicelocator.h"

#include "servicelocator.h"

#include "data/repositories/settingsrepository.h"
#include "data/repositories/statsrepository.h"
#include "data/sources/local/jsonpreferencesstore.h"
#include "data/sources/local/preferencesprovider.h"
#include "data/sources/local/statsdatabase.h"

namespace nubo {

Status setupServiceLocator(ServiceLocator &locator, const LocatorConfig &config)
{
    // a. The preferences, all in memory from here on.
    const QString prefsPath =
        config.preferencesPath.isEmpty() ? JsonPreferencesStore::defaultPath() : config.preferencesPath;
    auto opened = JsonPreferencesStore::open(prefsPath);
    if (!opened)
        return Error{QStringLiteral("cannot open preferences: %1").arg(opened.error().message)};
    // Shared so the builder stays copyable; the provider takes it over on first lookup.
    auto store = std::make_shared<std::unique_ptr<PreferencesStore>>(std::move(opened).value());

    // b. The record store, open before any service can use it.
    auto stats = std::make_shared<std::unique_ptr<StatsDatabase>>(std::make_unique<StatsDatabase>());
    if (const Status st = (*stats)->open(config.dataDirectory); !st)
        return Error{QStringLiteral("cannot open the record store: %1").arg(st.error().message)};

    // c. Registrations, in their fixed order. Later services add theirs in place.
    // 1: the router (comes with the app shell).
    locator.registerLazySingleton<PreferencesProvider>(                                      // 2
        [store](ServiceLocator &) { return std::make_unique<PreferencesProvider>(std::move(*store)); });
    locator.registerLazySingleton<StatsDatabase>(                                            // 3
        [stats](ServiceLocator &) { return std::move(*stats); });
    locator.registerLazySingleton<SettingsRepository>(                                       // 4
        [](ServiceLocator &l) { return std::make_unique<SettingsRepository>(l.get<PreferencesProvider>()); });
    locator.registerLazySingleton<StatsRepository>(                                          // 5
        [clock = config.clock](ServiceLocator &l) {
            return std::make_unique<StatsRepository>(l.get<StatsDatabase>(), clock);
        });
    // 6-29: the remaining services and screen controllers.
    return ok();
}

} // namespace nubo
