/*
 * Builds the program's object graph in one call. It opens the preferences file and the record
 * store first, mends the store, then registers every service, repository and screen controller
 * with the locator in a fixed order. Singletons are built on first lookup and take their
 * dependencies from the locator, so asking for one builds whatever it needs first. Objects opened
 * here wait in shared holders captured by the factories and move into the locator on their first
 * lookup. Failing to open either store ends setup with an error before any registration, while a
 * failed repair is only logged.
 */
#include "setupservicelocator.h"

#include "servicelocator.h"

#include "core/log.h"
#include "core/route/approuter.h"
#include "data/repositories/exerciserepository.h"
#include "data/repositories/settingsrepository.h"
#include "data/repositories/statsrepository.h"
#include "data/sources/local/jsonpreferencesstore.h"
#include "data/sources/local/preferencesprovider.h"
#include "core/hostchannels.h"
#include "data/sources/local/statsdatabase.h"
#include "data/repositories/waterrepository.h"
#include "presentation/common/mirrorsender.h"
#include "presentation/features/break_session/breaksessioncubit.h"
#include "presentation/features/step_away/stepawaycubit.h"
#include "presentation/features/timer/delightpicker.h"
#include "presentation/app/externallinks.h"
#include "presentation/features/timer/timercubit.h"
#include "presentation/features/timer/timersummarycubit.h"
#include "services/greeter.h"
#include "services/approuternavigator.h"
#include "services/idleservice.h"
#include "services/meetingservice.h"
#include "services/soundservice.h"
#include "services/startupservice.h"
#include "services/timerengine.h"
#include "services/trayservice.h"
#include "services/waterprompts.h"
#include "services/windowservice.h"

#include <QtGlobal>

namespace nubo {

// Either nothing is registered, because a store could not be opened and an error is returned, or
// every registration is made and ok() is returned.
Status setupServiceLocator(ServiceLocator &locator, const LocatorConfig &config)
{
    // a. The preferences, all in memory from here on.
    const QString prefsPath =
        config.preferencesPath.isEmpty() ? JsonPreferencesStore::defaultPath() : config.preferencesPath;
    // A failure here stops setup before the record store is touched, and the store's own message
    // is passed on inside the error.
    auto opened = JsonPreferencesStore::open(prefsPath);
    if (!opened)
        return Error{QStringLiteral("cannot open preferences: %1").arg(opened.error().message)};
    // Shared so the builder stays copyable; the provider takes it over on first lookup.
    auto store = std::make_shared<std::unique_ptr<PreferencesStore>>(std::move(opened).value());

    // b. The record store, open before any service can use it.
    auto stats = std::make_shared<std::unique_ptr<StatsDatabase>>(std::make_unique<StatsDatabase>());
    // An empty dataDirectory selects the default directory. No pause is passed, so nothing here
    // cuts short a wait for the folder's lock. A folder that can only be read still opens, so that
    // case does not end setup.
    if (const Status st = (*stats)->open(config.dataDirectory); !st)
        return Error{QStringLiteral("cannot open the record store: %1").arg(st.error().message)};
    // Records that cannot be read, or a day record that missed its break, are mended
    // before anything reads them; what cannot be mended stays as it was.
    if (const Status st = StatsRepository(**stats, config.clock).repair(); !st)
        logLine(QStringLiteral("StatsRepository: cannot repair the record store: %1").arg(st.error().message));

    // Without a host (tests), every channel answers as missing.
    std::shared_ptr<HostChannels> ownChannels;
    // The fallback is captured by every factory that uses channels, so the object that the raw
    // channels pointer names lives as long as those factories.
    if (!config.channels)
        ownChannels = std::make_shared<HostChannels>();
    HostChannels *channels = config.channels ? config.channels : ownChannels.get();

    // c. Registrations, in their fixed order. Later services add theirs in place.
    locator.registerLazySingleton<AppRouter>([](ServiceLocator &l) {                         // 1
        // Asked afresh on every navigation, so finishing onboarding takes effect at once.
        return AppRouter::create([&l] { return l.get<SettingsRepository>().load().onboardingDone; });
    });
    // The provider moves the preferences store out of the shared holder, leaving it empty, so this
    // factory can supply a store only once; as a lazy singleton it runs only on first lookup.
    locator.registerLazySingleton<PreferencesProvider>(                                      // 2
        [store](ServiceLocator &) { return std::make_unique<PreferencesProvider>(std::move(*store)); });
    // The record store opened and repaired above moves from its holder into the locator here, so
    // every later user shares that one open instance.
    locator.registerLazySingleton<StatsDatabase>(                                            // 3
        [stats](ServiceLocator &) { return std::move(*stats); });
    // The settings and exercise repositories both read through the single PreferencesProvider.
    locator.registerLazySingleton<SettingsRepository>(                                       // 4
        [](ServiceLocator &l) { return std::make_unique<SettingsRepository>(l.get<PreferencesProvider>()); });
    // The stats and water repositories share the one StatsDatabase and the configured clock.
    locator.registerLazySingleton<StatsRepository>(                                          // 5
        [clock = config.clock](ServiceLocator &l) {
            return std::make_unique<StatsRepository>(l.get<StatsDatabase>(), clock);
        });
    locator.registerLazySingleton<WaterRepository>(                                          // 6
        [clock = config.clock](ServiceLocator &l) {
            return std::make_unique<WaterRepository>(l.get<StatsDatabase>(), clock);
        });
    locator.registerLazySingleton<ExerciseRepository>(                                       // 7
        [](ServiceLocator &l) { return std::make_unique<ExerciseRepository>(l.get<PreferencesProvider>()); });
    // Built on first lookup of anything that needs it, which in turn builds the settings and stats
    // repositories and opens the preferences provider.
    locator.registerLazySingleton<TimerEngine>(                                              // 8
        [clock = config.clock](ServiceLocator &l) {
            return std::make_unique<TimerEngine>(l.get<SettingsRepository>(), l.get<StatsRepository>(), clock);
        });
    // The idle time source reads through the host channels, which answer as missing in tests.
    locator.registerLazySingleton<IdleService>([channels, ownChannels](ServiceLocator &l) { // 9
        return std::make_unique<IdleService>(l.get<TimerEngine>(), l.get<SettingsRepository>(),
                                             std::make_unique<PlatformIdleTimeSource>(*channels));
    });
    locator.registerLazySingleton<StartupService>([channels, ownChannels](ServiceLocator &) { // 10
        return std::make_unique<StartupService>(std::make_unique<PlatformLaunchAtLoginGateway>(*channels));
    });
    locator.registerLazySingleton<ExternalLinks>(                                            // 11
        [](ServiceLocator &) { return std::make_unique<ExternalLinks>(); });
    locator.registerLazySingleton<Greeter>(                                                  // 12
        [](ServiceLocator &l) { return std::make_unique<Greeter>(l.get<SettingsRepository>()); });
    // 13: the warning chain picker.
    locator.registerLazySingleton<DelightPicker>(                                            // 14
        [](ServiceLocator &) { return std::make_unique<DelightPicker>(); });
    // The platform chime is passed as a callable, so it is fetched from the channels only when
    // SoundService calls it, not at registration.
    locator.registerLazySingleton<SoundService>([channels, ownChannels](ServiceLocator &l) { // 15
        return std::make_unique<SoundService>(l.get<TimerEngine>(), l.get<SettingsRepository>(),
                                              [channels] { return SoundService::platformChime(*channels); });
    });
    locator.registerLazySingleton<MeetingService>([channels, ownChannels](ServiceLocator &l) { // 16
        return std::make_unique<MeetingService>(l.get<TimerEngine>(), l.get<SettingsRepository>(),
                                                std::make_unique<PlatformMediaActivitySource>(*channels));
    });
    // 17-19: water reminders, the prompt tracker, heads-up.
    // Until the water reminders arrive, the window service hears no prompts.
    auto noWater = std::make_shared<NoWaterPrompts>();
    // These are copied as raw pointers into the factories. The null check lives inside the
    // WindowService factory, so it runs only when that service is first looked up.
    WindowManager *windowManager = config.windowManager;
    MenuBarItem *menuBarItem = config.menuBarItem;
    // The service sees the router through a navigator that lives as long as the builder.
    auto navigator = std::make_shared<std::unique_ptr<AppRouterNavigator>>();
    // The navigator is made inside the factory because it needs the router from the locator. It is
    // stored in the shared holder so that it outlives this call while WindowService keeps a
    // reference to it.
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
    // Looking this up also builds WindowService, so it is subject to the same check for a window
    // manager and tray item.
    locator.registerLazySingleton<TrayService>([menuBarItem](ServiceLocator &l) {            // 21
        return std::make_unique<TrayService>(l.get<TimerEngine>(), l.get<WindowService>(), l.get<MeetingService>(),
                                             l.get<SettingsRepository>(), *menuBarItem);
    });
    // Factory registrations build a new controller on every lookup, and each new controller shares
    // the same singletons.
    locator.registerFactory<TimerCubit>(                                                     // 22
        [](ServiceLocator &l) { return std::make_unique<TimerCubit>(l.get<TimerEngine>()); });
    locator.registerFactory<TimerSummaryCubit>([clock = config.clock](ServiceLocator &l) {   // 23
        return std::make_unique<TimerSummaryCubit>(l.get<StatsRepository>(), l.get<SettingsRepository>(),
                                                   l.get<WaterRepository>(), l.get<TimerEngine>(), clock);
    });
    // 24-27: the settings, onboarding, statistics and water card controllers.
    locator.registerFactory<StepAwayCubit>(                                                  // 28
        [](ServiceLocator &l) { return std::make_unique<StepAwayCubit>(l.get<TimerEngine>()); });
    // Each break screen gets its own controller, built over the shared engine, exercise, settings
    // and stats repositories.
    locator.registerFactory<BreakSessionCubit>([](ServiceLocator &l) {                       // 29
        return std::make_unique<BreakSessionCubit>(l.get<TimerEngine>(), l.get<ExerciseRepository>(),
                                                   l.get<SettingsRepository>(), l.get<StatsRepository>());
    });
    // The break screen's mirror, one per break screen, over the host's screens channel.
    locator.registerFactory<MirrorSender>([channels, ownChannels](ServiceLocator &) {
        // A fresh sender is made for each lookup, all writing to the same host channels.
        return std::make_unique<MirrorSender>(*channels);
    });
    // Reached only after both stores opened; the repair's outcome does not change the result.
    return ok();
}

} // namespace nubo
