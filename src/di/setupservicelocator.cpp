#include "setupservicelocator.h"

#include "servicelocator.h"

#include "core/route/approuter.h"
#include "data/repositories/exerciserepository.h"
#include "data/repositories/settingsrepository.h"
#include "data/sources/local/jsonpreferencesstore.h"
#include "data/sources/local/preferencesprovider.h"
#include "core/hostchannels.h"
#include "services/greeter.h"
#include "services/approuternavigator.h"
#include "services/meetingservice.h"
#include "services/startupservice.h"
#include "services/timerengine.h"
#include "services/trayservice.h"
#include "services/waterprompts.h"
#include "services/windowservice.h"

#include <QtGlobal>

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

    // Without a host (tests), every channel answers as missing.
    std::shared_ptr<HostChannels> ownChannels;
    if (!config.channels)
        ownChannels = std::make_shared<HostChannels>();
    HostChannels *channels = config.channels ? config.channels : ownChannels.get();

    // c. Registrations, in their fixed order. Later services add theirs in place.
    locator.registerLazySingleton<AppRouter>([](ServiceLocator &l) {                         // 1
        // Asked afresh on every navigation, so finishing onboarding takes effect at once.
        return AppRouter::create([&l] { return l.get<SettingsRepository>().load().onboardingDone; });
    });
    locator.registerLazySingleton<PreferencesProvider>(                                      // 2
        [store](ServiceLocator &) { return std::make_unique<PreferencesProvider>(std::move(*store)); });
    // 3: StatsDatabase (comes with the record store).
    locator.registerLazySingleton<SettingsRepository>(                                       // 4
        [](ServiceLocator &l) { return std::make_unique<SettingsRepository>(l.get<PreferencesProvider>()); });
    // 5, 6: the stats and water repositories.
    locator.registerLazySingleton<ExerciseRepository>(                                       // 7
        [](ServiceLocator &l) { return std::make_unique<ExerciseRepository>(l.get<PreferencesProvider>()); });
    // 8, 9: the timer engine and the idle service.
    locator.registerLazySingleton<StartupService>([channels, ownChannels](ServiceLocator &) { // 10
        return std::make_unique<StartupService>(std::make_unique<PlatformLaunchAtLoginGateway>(*channels));
    });
    // 11: external links.
    locator.registerLazySingleton<Greeter>(                                                  // 12
        [](ServiceLocator &l) { return std::make_unique<Greeter>(l.get<SettingsRepository>()); });
    // 13-19: pickers, sound, meeting, water reminders, prompts, heads-up.
    // Until the water reminders arrive, the window service hears no prompts.
    auto noWater = std::make_shared<NoWaterPrompts>();
    WindowManager *windowManager = config.windowManager;
    MenuBarItem *menuBarItem = config.menuBarItem;
    // The service sees the router through a navigator that lives as long as the builder.
    auto navigator = std::make_shared<std::unique_ptr<AppRouterNavigator>>();
    locator.registerLazySingleton<WindowService>(                                            // 20
        [channels, ownChannels, noWater, navigator, windowManager, menuBarItem,
         clock = config.clock](ServiceLocator &l) {
            if (!windowManager || !menuBarItem)
                qFatal("WindowService: no window manager or tray item was given");
            *navigator = std::make_unique<AppRouterNavigator>(l.get<AppRouter>());
            return std::make_unique<WindowService>(l.get<TimerEngine>(), **navigator,
                                                   l.get<SettingsRepository>(), *noWater, *windowManager,
                                                   *menuBarItem, *channels, clock);
        });
    locator.registerLazySingleton<TrayService>([menuBarItem](ServiceLocator &l) {            // 21
        return std::make_unique<TrayService>(l.get<TimerEngine>(), l.get<WindowService>(), l.get<MeetingService>(),
                                             l.get<SettingsRepository>(), *menuBarItem);
    });
    // 22-29: the screen controllers.
    return ok();
}

} // namespace nubo
