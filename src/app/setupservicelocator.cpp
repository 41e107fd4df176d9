// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/setupservicelocator.h"

#include "core/servicelocator.h"

#include "app/log.h"
#include "core/hostchannels.h"
#include "core/route/approuter.h"
#include "data/repositories/exerciserepository.h"
#include "data/repositories/fullscreenholdrepository.h"
#include "data/repositories/settingsrepository.h"
#include "data/repositories/statsrepository.h"
#include "data/repositories/waterrepository.h"
#include "data/repositories/workinghoursrepository.h"
#include "data/sources/local/jsonpreferencesstore.h"
#include "data/sources/local/preferencesprovider.h"
#include "data/sources/local/statsdatabase.h"
#include "presentation/features/break/breaksessioncontroller.h"
#include "presentation/features/break/mirrorsender.h"
#include "presentation/features/heads_up/warningchainpicker.h"
#include "presentation/features/onboarding/onboardingcontroller.h"
#include "presentation/features/settings/settingscontroller.h"
#include "presentation/features/stats/statscontroller.h"
#include "presentation/features/step_away/stepawaycontroller.h"
#include "presentation/features/timer/delightpicker.h"
#include "presentation/features/timer/timersummarycontroller.h"
#include "presentation/features/water/watercardcontroller.h"
#include "presentation/shell/externallinks.h"
#include "services/greeter.h"
#include "services/headsupwatcher.h"
#include "services/idleservice.h"
#include "services/meetingservice.h"
#include "services/motionpreference.h"
#include "services/prompttracker.h"
#include "services/soundservice.h"
#include "services/startupservice.h"
#include "services/timerengine.h"
#include "services/tray/trayservice.h"
#include "services/waterreminderservice.h"
#include "services/window/screensgateway.h"
#include "services/window/windowservice.h"

#include <QtGlobal>

namespace nubo {

Status setupServiceLocator(ServiceLocator &locator, const LocatorConfig &config)
{
    // The record store first: its lock says this process is the one Nubo on the
    // data, so preferences read after it cannot be stale ones that a Nubo quitting
    // meanwhile has since replaced.
    auto stats = std::make_shared<std::unique_ptr<StatsDatabase>>(std::make_unique<StatsDatabase>());
    if (const Status st = (*stats)->open(config.dataDirectory, config.lockPause); !st)
        return Error{QStringLiteral("cannot open the record store: %1").arg(st.error().message)};
    // The preferences, all in memory from here on.
    const QString prefsPath =
        config.preferencesPath.isEmpty() ? JsonPreferencesStore::defaultPath() : config.preferencesPath;
    // A long read still ends on SIGTERM or Ctrl-C, as the wait for the lock does.
    std::function<bool()> keepGoing;
    if (config.lockPause)
        keepGoing = [pause = config.lockPause] { return pause(std::chrono::milliseconds(0)); };
    auto opened = JsonPreferencesStore::open(prefsPath, {}, keepGoing);
    if (!opened)
        return Error{QStringLiteral("cannot open preferences: %1").arg(opened.error().message)};
    // Shared so the builder stays copyable; the provider takes it over on first lookup.
    auto store = std::make_shared<std::unique_ptr<PreferencesStore>>(std::move(opened).value());

    // Records that cannot be read, or a day record that missed its break, are mended
    // before anything reads them; what cannot be mended stays as it was. A streak
    // mended here passes over the days without working hours, as later ones do.
    const auto storedHours = [&store] {
        const auto text = (*store)->getString(WorkingHoursRepository::key);
        return text ? WorkingHours::fromText(*text).value_or(WorkingHours::defaults()) : WorkingHours::defaults();
    };
    if (const Status st = StatsRepository(**stats, config.clock, storedHours).repair(); !st)
        qCWarning(lcApp).noquote()
            << QStringLiteral("StatsRepository: cannot repair the record store: %1").arg(st.error().message);
    if (const Status st = WaterRepository(**stats, config.clock).repair(); !st)
        qCWarning(lcApp).noquote()
            << QStringLiteral("WaterRepository: cannot repair the water log: %1").arg(st.error().message);

    // Without a host (tests), every channel answers as missing.
    std::shared_ptr<HostChannels> ownChannels;
    if (!config.channels)
        ownChannels = std::make_shared<HostChannels>();
    HostChannels *channels = config.channels ? config.channels : ownChannels.get();

    // Registrations, in their fixed order.
    // The router, the stores and the repositories over them.
    locator.registerLazySingleton<AppRouter>([](ServiceLocator &l) {
        // Asked afresh on every navigation, so finishing onboarding takes effect at once.
        return AppRouter::create([&l] { return l.get<SettingsRepository>().load().onboardingDone; });
    });
    locator.registerLazySingleton<PreferencesProvider>(
        [store](ServiceLocator &) { return std::make_unique<PreferencesProvider>(std::move(*store)); });
    locator.registerLazySingleton<StatsDatabase>([stats](ServiceLocator &) { return std::move(*stats); });
    locator.registerLazySingleton<SettingsRepository>(
        [](ServiceLocator &l) { return std::make_unique<SettingsRepository>(l.get<PreferencesProvider>()); });
    locator.registerLazySingleton<StatsRepository>([clock = config.clock](ServiceLocator &l) {
        // Asked at each question, so a change of the hours shows at once.
        return std::make_unique<StatsRepository>(l.get<StatsDatabase>(), clock,
                                                 [&l] { return l.get<WorkingHoursRepository>().load(); });
    });
    locator.registerLazySingleton<WaterRepository>([clock = config.clock](ServiceLocator &l) {
        return std::make_unique<WaterRepository>(l.get<StatsDatabase>(), clock);
    });
    locator.registerLazySingleton<ExerciseRepository>(
        [](ServiceLocator &l) { return std::make_unique<ExerciseRepository>(l.get<PreferencesProvider>()); });
    locator.registerLazySingleton<FullScreenHoldRepository>(
        [](ServiceLocator &l) { return std::make_unique<FullScreenHoldRepository>(l.get<PreferencesProvider>()); });
    locator.registerLazySingleton<WorkingHoursRepository>(
        [](ServiceLocator &l) { return std::make_unique<WorkingHoursRepository>(l.get<PreferencesProvider>()); });
    // The timer and the background services around it.
    locator.registerLazySingleton<TimerEngine>([clock = config.clock, uptime = config.uptime](ServiceLocator &l) {
        auto engine =
            std::make_unique<TimerEngine>(l.get<SettingsRepository>(), l.get<StatsRepository>(), clock, uptime);
        engine->followWorkingHours(l.get<WorkingHoursRepository>());
        return engine;
    });
    locator.registerLazySingleton<IdleService>([channels, ownChannels](ServiceLocator &l) {
        return std::make_unique<IdleService>(l.get<TimerEngine>(), l.get<SettingsRepository>(),
                                             std::make_unique<PlatformIdleTimeSource>(*channels));
    });
    locator.registerLazySingleton<StartupService>([channels, ownChannels](ServiceLocator &) {
        return std::make_unique<StartupService>(std::make_unique<PlatformLaunchAtLoginGateway>(*channels));
    });
    locator.registerLazySingleton<ExternalLinks>([](ServiceLocator &) { return std::make_unique<ExternalLinks>(); });
    locator.registerLazySingleton<Greeter>(
        [](ServiceLocator &l) { return std::make_unique<Greeter>(l.get<SettingsRepository>()); });
    locator.registerLazySingleton<WarningChainPicker>([clock = config.clock](ServiceLocator &) {
        return std::make_unique<WarningChainPicker>(unseededRandom(), clock);
    });
    locator.registerLazySingleton<DelightPicker>([](ServiceLocator &) { return std::make_unique<DelightPicker>(); });
    locator.registerLazySingleton<SoundService>([channels, ownChannels](ServiceLocator &l) {
        return std::make_unique<SoundService>(l.get<TimerEngine>(), l.get<SettingsRepository>(),
                                              [channels] { return SoundService::platformChime(*channels); });
    });
    locator.registerLazySingleton<MeetingService>([channels, ownChannels](ServiceLocator &l) {
        auto meeting = std::make_unique<MeetingService>(l.get<TimerEngine>(), l.get<SettingsRepository>(),
                                                        std::make_unique<PlatformMediaActivitySource>(*channels));
        meeting->watchFrontWindow(l.get<FullScreenHoldRepository>(),
                                  std::make_unique<PlatformFrontWindowSource>(*channels));
        return meeting;
    });
    locator.registerLazySingleton<WaterReminderService>([uptime = config.uptime](ServiceLocator &l) {
        return std::make_unique<WaterReminderService>(l.get<TimerEngine>(), l.get<MeetingService>(),
                                                      l.get<PromptTracker>(), l.get<SettingsRepository>(),
                                                      l.get<WaterRepository>(), uptime);
    });
    locator.registerLazySingleton<PromptTracker>(
        [](ServiceLocator &l) { return std::make_unique<PromptTracker>(l.get<PreferencesProvider>()); });
    locator.registerLazySingleton<HeadsUpWatcher>([](ServiceLocator &l) {
        return std::make_unique<HeadsUpWatcher>(l.get<TimerEngine>(), l.get<PromptTracker>());
    });
    // The user's or the desktop's wish for less motion, which the tray and the theme follow.
    locator.registerLazySingleton<MotionPreference>([channels, ownChannels](ServiceLocator &l) {
        return std::make_unique<MotionPreference>(l.get<SettingsRepository>(), *channels);
    });
    // The one window and the tray item.
    WindowManager *windowManager = config.windowManager;
    MenuBarItem *menuBarItem = config.menuBarItem;
    locator.registerLazySingleton<WindowService>(
        [channels, ownChannels, windowManager, menuBarItem, uptime = config.uptime](ServiceLocator &l) {
            if (!windowManager || !menuBarItem)
                qFatal("WindowService: no window manager or tray item was given");
            auto window = std::make_unique<WindowService>(
                l.get<TimerEngine>(), l.get<AppRouter>(), l.get<SettingsRepository>(), l.get<WaterReminderService>(),
                *windowManager, *menuBarItem, std::make_unique<PlatformScreensGateway>(*channels), uptime);
            // No heads-up card over a full-screen video, game or slides.
            window->setHeadsUpWithheld([&meeting = l.get<MeetingService>()] { return meeting.status().appInFront; });
            return window;
        });
    locator.registerLazySingleton<TrayService>([menuBarItem](ServiceLocator &l) {
        auto tray = std::make_unique<TrayService>(l.get<TimerEngine>(), l.get<WindowService>(), l.get<MeetingService>(),
                                                  l.get<SettingsRepository>(), *menuBarItem);
        auto &motion = l.get<MotionPreference>();
        tray->setStill(motion.reduced());
        QObject::connect(&motion, &MotionPreference::reducedChanged, tray.get(), &TrayService::setStill);
        return tray;
    });
    // Screen controllers, a fresh one for each screen.
    locator.registerFactory<TimerSummaryController>([clock = config.clock](ServiceLocator &l) {
        return std::make_unique<TimerSummaryController>(l.get<StatsRepository>(), l.get<SettingsRepository>(),
                                                        l.get<WaterRepository>(), l.get<TimerEngine>(), clock);
    });
    locator.registerFactory<SettingsController>([](ServiceLocator &l) {
        // A record that cannot be read offers no suggestion rather than failing the screen.
        const auto skipped = l.get<StatsRepository>().skippedInARow();
        if (!skipped)
            qCWarning(lcApp).noquote() << QStringLiteral("SettingsController: cannot count skipped breaks: ")
                                              + skipped.error().message;
        return std::make_unique<SettingsController>(l.get<SettingsRepository>(), l.get<StartupService>(),
                                                    l.get<MeetingService>(), skipped ? skipped.value() : 0, nullptr,
                                                    l.get<MotionPreference>().desktopReduces());
    });
    locator.registerFactory<OnboardingController>([](ServiceLocator &l) {
        return std::make_unique<OnboardingController>(l.get<TimerEngine>(), l.get<SettingsRepository>(),
                                                      l.get<StartupService>());
    });
    locator.registerFactory<StatsController>([clock = config.clock](ServiceLocator &l) {
        return std::make_unique<StatsController>(l.get<TimerEngine>(), l.get<SettingsRepository>(),
                                                 l.get<StatsRepository>(), l.get<WaterRepository>(), clock);
    });
    locator.registerFactory<WaterCardController>([clock = config.clock](ServiceLocator &l) {
        return std::make_unique<WaterCardController>(l.get<WaterReminderService>(), l.get<SettingsRepository>(),
                                                     l.get<WaterRepository>(), clock);
    });
    locator.registerFactory<StepAwayController>(
        [](ServiceLocator &l) { return std::make_unique<StepAwayController>(l.get<TimerEngine>()); });
    locator.registerFactory<BreakSessionController>([](ServiceLocator &l) {
        return std::make_unique<BreakSessionController>(l.get<TimerEngine>(), l.get<ExerciseRepository>(),
                                                        l.get<SettingsRepository>(), l.get<StatsRepository>());
    });
    // The break screen's mirror, one per break screen, over the host's screens channel.
    locator.registerFactory<MirrorSender>(
        [channels, ownChannels](ServiceLocator &) { return std::make_unique<MirrorSender>(*channels); });
    return ok();
}

} // namespace nubo
