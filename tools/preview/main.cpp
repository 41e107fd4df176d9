// Renders Nubo's looks to PNG files without a desktop, for looking at them:
//
//   nubo_preview contact-sheet <out.png> [--size <px>]
//       every animation, frame by frame at 96 px (or the size given), on the
//       light and the dark theme
//   nubo_preview controls <out.png> [--dark]
//       every styled control
//   nubo_preview window <out.png> [--dark] [--location <path>]
//   nubo_preview break <out.png> [--dark] [--size 1280x800] [--mode easy|medium|hard] [--skips <n>]
//                      [--at <seconds>] [--view active|completed|disappointed] [--cover <cover.png>]
//                      [--name <user name>]
//       the break screen at a moment of a break; --cover also draws the first
//       cover window with the mirror (run with two offscreen screens)
//       the application window as it starts, optionally on another page
//   nubo_preview screen <out.png> --location <path> [--dark] [--prefs <json fields>] [--skips <n>]
//                       [--call <method>=<text>]... [--size WxH] [--scrolled]
//       a page at its own size (or the size given) with extra stored settings (for example
//       '"work_minutes": 90'), n breaks skipped today, and calls on the page's
//       view model made before the picture (for example customWorkChanged=0)
//   nubo_preview water <out.png> [--dark] [--other <typed>] [--stay <ms>]
//       the water card as the reminder raises it, optionally with the typed
//       amount row open; --stay keeps it up that long (to look at it on a
//       real display) and prints where it is and whether it took focus
//   nubo_preview stats <out.png> [--dark] [--history] [--scrolled] [--year] [--export|--exported] [--size 840x640]
//                      [--name <name>]
//       the statistics window, empty or with three months of generated history
//   nubo_preview timer <out.png> <state> [--dark]
//       the popover in a timer state: idle, working, warning, held, paused,
//       idle-paused, catch-up, snoozed, break, away, resting (outside working hours); "menu" (the More menu open), "shared" (after Share);
//       or "step-away" for that page with the custom tile
//   nubo_preview card <out.png> <heads-up|calm|catch-up|welcome-back> [--dark] [--chain <name>]
//                     [--step <n>] [--mode easy|medium|hard] [--name <user name>]
//       a card as the window service puts it up: the heads-up card with one
//       chain at one step (or the calm line), the catch-up card in a break
//       mode, the welcome-back card after 25 minutes away

#include "app/application.h"
#include "presentation/common/pixelcharacter.h"
#include "presentation/common/spriteanimation.h"
#include "presentation/features/heads_up/headsupviewmodel.h"
#include "presentation/features/heads_up/warningchainpicker.h"
#include "presentation/theme/appfonts.h"
#include "presentation/theme/apppalette.h"
#include "presentation/theme/apptheme.h"
#include "presentation/theme/theme.h"
#include "core/route/approuter.h"
#include "data/repositories/settingsrepository.h"
#include "data/repositories/statsrepository.h"
#include "data/repositories/waterrepository.h"
#include "data/models/dailystats.h"
#include "data/sources/local/statsdatabase.h"
#include "host/channels/coverwindow.h"
#include "host/channels/screenschannel.h"
#include "core/hostchannels.h"
#include "services/timerengine.h"
#include "services/waterreminderservice.h"
#include "services/window/windowservice.h"
#include <QQuickItem>
#include <QScreen>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(NuboPlugin)

namespace {

constexpr int gap = 8;
constexpr int labelWidth = 120;

int contactSheet(const QString &out, int cell)
{
    nubo::AppFonts::install();
    int maxFrames = 0;
    for (int i = 0; i < nubo::SpriteAnimations::count; ++i)
        maxFrames = std::max(maxFrames, nubo::SpriteAnimations::sheet(nubo::SpriteAnimations::at(i)).frameCount);

    const int half = labelWidth + maxFrames * (cell + gap) + gap;
    const int rowH = cell + gap;
    QImage image(half * 2, gap + nubo::SpriteAnimations::count * rowH, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    const nubo::AppPalette themes[] = {nubo::AppPalette::light(), nubo::AppPalette::dark()};
    for (int t = 0; t < 2; ++t) {
        const nubo::AppPalette &pal = themes[t];
        const int x0 = t * half;
        p.fillRect(x0, 0, half, image.height(), pal.surface);
        for (int i = 0; i < nubo::SpriteAnimations::count; ++i) {
            const auto animation = nubo::SpriteAnimations::at(i);
            const auto &sheet = nubo::SpriteAnimations::sheet(animation);
            const int y = gap + i * rowH;
            p.setPen(pal.textMuted);
            p.setFont(nubo::AppTheme::font(13, QFont::DemiBold));
            p.drawText(QRect(x0 + gap, y, labelWidth - gap, cell), Qt::AlignVCenter | Qt::TextWordWrap,
                       nubo::SpriteAnimations::name(animation));

            nubo::PixelCharacter character;
            character.setAnimation(animation);
            character.setSide(cell);
            // Outside a QML engine the halo does not follow Theme by itself.
            if (t == 1)
                character.setHalo(nubo::DarkColors::characterHalo);
            for (int f = 0; f < sheet.frameCount; ++f) {
                const int x = x0 + labelWidth + f * (cell + gap);
                p.fillRect(x, y, cell, cell, pal.surfaceMuted);
                p.save();
                p.translate(x, y);
                character.paint(&p);
                p.restore();
                character.advance();
            }
        }
    }
    p.end();
    if (!image.save(out)) {
        std::fprintf(stderr, "nubo_preview: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

// Puts the engine (and a little history) into a state worth looking at.
bool drive(nubo::Application &app, const QString &state)
{
    auto &engine = app.locator().get<nubo::TimerEngine>();
    const auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i)
            engine.tick();
    };
    if (state != QLatin1String("idle")) {
        // One finished break and a drink, so the strip has figures.
        (void)app.locator().get<nubo::WaterRepository>().add(1250);
        engine.start();
        engine.takeBreakNow();
        ticks(300 + nubo::TimerEngine::breakCompleteLingerTicks);
        ticks(25 * 60);
    }
    if (state == QLatin1String("idle") || state == QLatin1String("working") || state == QLatin1String("step-away")
        || state == QLatin1String("menu") || state == QLatin1String("shared"))
        return true;
    if (state == QLatin1String("warning")) {
        ticks(25 * 60 - 42);
        return true;
    }
    if (state == QLatin1String("held")) {
        engine.setBreakHold(true);
        ticks(25 * 60);
        return true;
    }
    if (state == QLatin1String("paused")) {
        engine.pause();
        return true;
    }
    if (state == QLatin1String("idle-paused")) {
        engine.pauseForIdle(std::chrono::minutes(7));
        return true;
    }
    if (state == QLatin1String("catch-up")) {
        engine.setBreakHold(true);
        ticks(25 * 60);
        engine.setBreakHold(false);
        ticks(12);
        return true;
    }
    if (state == QLatin1String("snoozed")) {
        ticks(25 * 60 - 30);
        engine.snooze();
        ticks(150);
        return true;
    }
    if (state == QLatin1String("break")) {
        engine.takeBreakNow();
        ticks(90);
        return true;
    }
    if (state == QLatin1String("away")) {
        engine.stepAway(std::chrono::minutes(30));
        ticks(5);
        return true;
    }
    if (state == QLatin1String("resting")) {
        // An hour's range every day, starting two hours from now on the half hour.
        const nubo::LocalDateTime now = nubo::LocalDateTime::now();
        const int minute = int(std::chrono::duration_cast<std::chrono::minutes>(now - now.startOfDay()).count());
        const int start = ((minute + 120) / 30 * 30) % nubo::WorkingHours::minutesPerDay;
        nubo::WorkingHours hours;
        hours.enabled = true;
        for (auto &day : hours.days)
            day = {{start, (start + 60) % nubo::WorkingHours::minutesPerDay}};
        engine.setWorkingHours(hours);
        return true;
    }
    return false;
}

int window(const QString &out, bool dark, const QString &location, const QString &timerState = QString())
{
    QTemporaryDir dir;
    const QString prefs = dir.filePath(QStringLiteral("preferences.json"));
    QFile f(prefs);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(QStringLiteral(R"({"onboarding_done": true, "appearance": "%1"%2})")
                .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"),
                     timerState.isEmpty() ? QString() : QStringLiteral(R"(, "water_enabled": true, "user_name": "Sam")"))
                .toUtf8());
    f.close();

    nubo::LocatorConfig config;
    config.preferencesPath = prefs;
    config.dataDirectory = dir.path();
    nubo::Application app(std::move(config));
    if (const nubo::Status st = app.start(); !st) {
        std::fprintf(stderr, "nubo_preview: %s\n", qPrintable(st.error().message));
        return 1;
    }
    if (!timerState.isEmpty() && !drive(app, timerState)) {
        std::fprintf(stderr, "nubo_preview: unknown state %s\n", qPrintable(timerState));
        return 2;
    }
    if (!location.isEmpty())
        app.locator().get<nubo::AppRouter>().go(location);
    if (auto *page = app.window()->property("page").value<QObject *>()) {
        if (timerState == QLatin1String("menu")
            && !QMetaObject::invokeMethod(page->findChild<QObject *>(QStringLiteral("moreMenu")), "open"))
            std::fprintf(stderr, "nubo_preview: no More menu\n");
        if (timerState == QLatin1String("shared"))
            QMetaObject::invokeMethod(page->property("model").value<QObject *>(), "share", Q_ARG(QRectF, QRectF()));
    }
    if (timerState == QLatin1String("step-away")) {
        app.locator().get<nubo::AppRouter>().go(QStringLiteral("/step-away"));
        if (auto *page = app.window()->property("page").value<QObject *>())
            QMetaObject::invokeMethod(page->property("model").value<QObject *>(), "select", Q_ARG(int, 3));
    }

    int rc = 1;
    QTimer::singleShot(600, [&] {
        const QImage shot = app.window()->grabWindow();
        rc = shot.save(out) ? 0 : 1;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return rc;
}

int card(const QString &out, const QString &which, const QStringList &args)
{
    const auto option = [&](const QString &name, const QString &fallback) {
        const int at = args.indexOf(name);
        return at > 0 && at + 1 < args.size() ? args[at + 1] : fallback;
    };
    const bool dark = args.contains(QStringLiteral("--dark"));
    QTemporaryDir dir;
    const QString prefs = dir.filePath(QStringLiteral("preferences.json"));
    QFile f(prefs);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(QStringLiteral(R"({"onboarding_done": true, "appearance": "%1", "work_minutes": 2, "break_minutes": 2,
        "break_mode": "%2", "user_name": "%3", "prompt_ignored_heads_up": %4})")
                .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"),
                     option(QStringLiteral("--mode"), QStringLiteral("medium")),
                     option(QStringLiteral("--name"), QString()),
                     which == u"calm" ? QStringLiteral("3") : QStringLiteral("0"))
                .toUtf8());
    f.close();

    nubo::LocatorConfig config;
    config.preferencesPath = prefs;
    config.dataDirectory = dir.path();
    nubo::Application app(std::move(config));
    if (const nubo::Status st = app.start(); !st) {
        std::fprintf(stderr, "nubo_preview: %s\n", qPrintable(st.error().message));
        return 1;
    }
    // In the afternoon every chain may come; the draw is the wanted chain's place.
    const QString chain = option(QStringLiteral("--chain"), QStringLiteral("yawn-tap"));
    int place = 0;
    for (std::size_t i = 0; i < nubo::WarningChain::all().size(); ++i) {
        if (nubo::WarningChain::all()[i].name == chain)
            place = int(i);
    }
    app.locator().registerLazySingleton<nubo::WarningChainPicker>([place](nubo::ServiceLocator &) {
        return std::make_unique<nubo::WarningChainPicker>(
            [place](int) { return place; }, [] { return nubo::LocalDateTime::fromParts(2025, 3, 7, 14, 0); });
    });

    auto &engine = app.locator().get<nubo::TimerEngine>();
    const auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i)
            engine.tick();
    };
    engine.start();
    if (which == u"heads-up" || which == u"calm") {
        ticks(60 + 13);
    } else if (which == u"catch-up") {
        engine.setBreakHold(true);
        ticks(120);
        engine.setBreakHold(false);
        ticks(5);
    } else if (which == u"welcome-back") {
        engine.pauseForIdle(std::chrono::minutes(25));
        engine.resumeFromIdle();
    } else {
        std::fprintf(stderr, "nubo_preview: unknown card %s\n", qPrintable(which));
        return 2;
    }
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    if (auto *page = app.window()->property("page").value<QObject *>()) {
        if (auto *vm = qobject_cast<nubo::HeadsUpViewModel *>(page->property("model").value<QObject *>())) {
            for (int i = option(QStringLiteral("--step"), QStringLiteral("0")).toInt(); i > 0; --i)
                vm->advance();
        }
    }

    int rc = 1;
    QTimer::singleShot(600, [&] {
        rc = app.window()->grabWindow().save(out) ? 0 : 1;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return rc;
}

// The statistics window, empty or over three months of made-up history.
int statsWindow(const QString &out, const QStringList &args)
{
    const auto option = [&](const QString &name, const QString &fallback) {
        const int at = args.indexOf(name);
        return at > 0 && at + 1 < args.size() ? args[at + 1] : fallback;
    };
    const bool dark = args.contains(QStringLiteral("--dark"));
    const bool history = args.contains(QStringLiteral("--history"));
    const QStringList size = option(QStringLiteral("--size"), QStringLiteral("840x640")).split(u'x');

    QTemporaryDir dir;
    const QString prefs = dir.filePath(QStringLiteral("preferences.json"));
    QFile f(prefs);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(QStringLiteral(R"({"onboarding_done": true, "appearance": "%1", "water_enabled": %2, "user_name": "%3"})")
                .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"),
                     history ? QStringLiteral("true") : QStringLiteral("false"),
                     option(QStringLiteral("--name"), QString()))
                .toUtf8());
    f.close();

    nubo::LocatorConfig config;
    config.preferencesPath = prefs;
    config.dataDirectory = dir.path();
    // Drinks are logged at the time this clock gives.
    auto at = std::make_shared<std::optional<nubo::LocalDateTime>>();
    config.clock = [at] { return at->value_or(nubo::LocalDateTime::now()); };
    nubo::Application app(std::move(config));
    if (const nubo::Status st = app.start(); !st) {
        std::fprintf(stderr, "nubo_preview: %s\n", qPrintable(st.error().message));
        return 1;
    }
    if (history) {
        auto &db = app.locator().get<nubo::StatsDatabase>();
        auto &water = app.locator().get<nubo::WaterRepository>();
        const nubo::LocalDateTime today = nubo::LocalDateTime::now().startOfDay();
        int streak = 0;
        for (int back = 91; back >= 0; --back) {
            const nubo::LocalDateTime day = today - std::chrono::days(back);
            // A varied pattern: most days some breaks, a few days none.
            const int breaks = back == 0 ? 3 : (back * 7 + 3) % 9 == 0 ? 0 : 1 + (back * 5) % 7;
            streak = breaks > 0 ? streak + 1 : 0;
            const auto stats = nubo::DailyStats{}.withBreaksTaken(breaks).withFocusMinutes(breaks * 47 + back % 13)
                                   .withSkipsUsed(back % 3).withStreak(streak);
            if (!db.writeDaily(day.dayKey(), stats.toJson()).ok())
                return 1;
            const int drinks = back == 0 ? 3 : 2 + (back * 3) % 6;
            for (int i = 0; i < drinks; ++i) {
                *at = day + std::chrono::hours(8) + std::chrono::minutes(i * 83 + back % 11);
                (void)water.add(150 + ((back + i) * 50) % 350);
            }
        }
        at->reset();
        (void)water.recordSkip();
    }
    QQuickWindow *window = app.window();
    app.locator().get<nubo::AppRouter>().go(QStringLiteral("/stats"));
    window->resize(size.value(0).toInt(), size.value(1).toInt());
    window->show();

    int rc = 1;
    QTimer::singleShot(600, [&] {
        // --scrolled: the end of the page, what the window shows after scrolling down.
        auto *page = window->property("page").value<QObject *>();
        auto *scroller = page ? page->findChild<QObject *>(QStringLiteral("statsScroller")) : nullptr;
        if (scroller && args.contains(QStringLiteral("--scrolled")))
            scroller->setProperty("contentY", std::max(0.0, scroller->property("contentHeight").toReal()
                                                                - scroller->property("height").toReal()));
        // --year: the water chart on its year range.
        if (auto *model = page ? page->property("model").value<QObject *>() : nullptr; model && args.contains(QStringLiteral("--year")))
            model->setProperty("waterYear", true);        // --export: the export dialog open; --exported: after exporting into a scratch folder.
        auto *dialog = page ? page->findChild<QObject *>(QStringLiteral("exportDialog")) : nullptr;
        if (dialog && (args.contains(QStringLiteral("--export")) || args.contains(QStringLiteral("--exported")))) {
            QMetaObject::invokeMethod(dialog, "open");
            auto *exporter = dialog->property("model").value<QObject *>();
            if (exporter && args.contains(QStringLiteral("--exported"))) {
                exporter->setProperty("destination", dir.filePath(QStringLiteral("nubo-history")));
                QMetaObject::invokeMethod(exporter, "exportNow");
            }
        }
    });
    QTimer::singleShot(900, [&] {
        rc = window->grabWindow().save(out) ? 0 : 1;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return rc;
}

int waterCard(const QString &out, const QStringList &args)
{
    const auto option = [&](const QString &name, const QString &fallback) {
        const int at = args.indexOf(name);
        return at > 0 && at + 1 < args.size() ? args[at + 1] : fallback;
    };
    const bool dark = args.contains(QStringLiteral("--dark"));
    const QString typed = option(QStringLiteral("--other"), QString());
    const int stay = option(QStringLiteral("--stay"), QStringLiteral("0")).toInt();

    QTemporaryDir dir;
    const QString prefs = dir.filePath(QStringLiteral("preferences.json"));
    QFile f(prefs);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(QStringLiteral(R"({"onboarding_done": true, "appearance": "%1", "water_enabled": true})")
                .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))
                .toUtf8());
    f.close();

    // The reminder waits a whole interval; its clock is moved on instead.
    auto ahead = std::make_shared<nubo::Duration>(nubo::Duration::zero());
    nubo::HostChannels channels;
    nubo::host::ScreensChannel screens;
    channels.setHandler(nubo::channel::screens, [&](const QString &m, const QVariantMap &a) { return screens.handle(m, a); });
    nubo::LocatorConfig config;
    config.preferencesPath = prefs;
    config.dataDirectory = dir.path();
    config.clock = [ahead] { return nubo::LocalDateTime::now() + *ahead; };
    // The reminders time their prompts on the uptime clock: it moves ahead too.
    config.uptime = [ahead, uptime = nubo::systemUptimeClock()] {
        nubo::Uptime u = uptime();
        u.awake += *ahead;
        u.sinceBoot += *ahead;
        return u;
    };
    config.channels = &channels;
    nubo::Application app(std::move(config));
    if (const nubo::Status st = app.start(); !st) {
        std::fprintf(stderr, "nubo_preview: %s\n", qPrintable(st.error().message));
        return 1;
    }
    screens.setApplicationWindow(app.window());
    (void)app.locator().get<nubo::WaterRepository>().add(1250);
    // Put away, as Nubo mostly is when a reminder comes; without a tray (offscreen)
    // hiding would only minimise it, so the card replaces the popover instead.
    auto &windows = app.locator().get<nubo::WindowService>();
    if (windows.trayBounds())
        (void)windows.hide();
    app.locator().get<nubo::TimerEngine>().start();
    auto &reminders = app.locator().get<nubo::WaterReminderService>();
    reminders.tick();
    *ahead += std::chrono::minutes(app.locator().get<nubo::SettingsRepository>().load().waterIntervalMinutes);
    reminders.tick();
    if (!reminders.isPromptShowing()) {
        std::fprintf(stderr, "nubo_preview: the water reminder did not come up\n");
        return 1;
    }

    QQuickWindow *window = app.window();
    QTimer::singleShot(400, [&] {
        auto *page = window->property("page").value<QQuickItem *>();
        auto *vm = page ? page->property("model").value<QObject *>() : nullptr;
        if (!typed.isEmpty() && vm) {
            QMetaObject::invokeMethod(vm, "toggleOther");
            QCoreApplication::processEvents();
            if (auto *field = page->findChild<QQuickItem *>(QStringLiteral("typedAmount"))) {
                field->setProperty("text", typed);
                QMetaObject::invokeMethod(vm, "setTypedText", Q_ARG(QString, typed));
            }
        }
    });
    int rc = 1;
    QTimer::singleShot(1000 + stay, [&] {
        rc = window->grabWindow().save(out) ? 0 : 1;
        const QRect g = window->geometry();
        const QRectF tray = windows.trayBounds().value_or(QRectF());
        std::printf("water card at %d,%d %dx%d under a tray item at %g,%g %gx%g, path %s, active %s, focus window %s\n",
                    g.x(), g.y(), g.width(), g.height(), tray.x(), tray.y(), tray.width(), tray.height(),
                    qPrintable(app.currentPath()), window->isActive() ? "yes" : "no",
                    QGuiApplication::focusWindow() ? "set" : "none");
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return rc;
}

int screen(const QString &out, const QStringList &args)
{
    const auto option = [&](const QString &name) {
        const int at = args.indexOf(name);
        return at > 0 && at + 1 < args.size() ? args[at + 1] : QString();
    };
    const bool dark = args.contains(QStringLiteral("--dark"));
    const QString extra = option(QStringLiteral("--prefs"));
    QTemporaryDir dir;
    const QString prefs = dir.filePath(QStringLiteral("preferences.json"));
    QFile f(prefs);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    // Later keys win, so the extra fields can undo onboarding.
    f.write(QStringLiteral(R"({"onboarding_done": true, "appearance": "%1"%2})")
                .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"),
                     extra.isEmpty() ? QString() : QStringLiteral(", ") + extra)
                .toUtf8());
    f.close();

    nubo::LocatorConfig config;
    config.preferencesPath = prefs;
    config.dataDirectory = dir.path();
    nubo::Application app(std::move(config));
    const int skips = option(QStringLiteral("--skips")).toInt();
    if (const nubo::Status st = app.start(); !st) {
        std::fprintf(stderr, "nubo_preview: %s\n", qPrintable(st.error().message));
        return 1;
    }
    for (int i = 0; i < skips; ++i) {
        const auto start = nubo::LocalDateTime::now() + std::chrono::seconds(-600 * (skips - i));
        (void)app.locator().get<nubo::StatsRepository>().recordBreak(
            nubo::BreakSession{start, start + std::chrono::seconds(60), nubo::BreakOutcome::skipped});
    }
    // Shown first at the page's own size; then the exact location (onboarding's step).
    const QString location = option(QStringLiteral("--location"));
    if (!app.locator().get<nubo::WindowService>().showPopover(std::nullopt, location)) {
        std::fprintf(stderr, "nubo_preview: cannot show %s\n", qPrintable(location));
        return 1;
    }
    app.locator().get<nubo::AppRouter>().go(location);
    auto *page = app.window()->property("page").value<QObject *>();
    QObject *model = page ? page->property("model").value<QObject *>() : nullptr;
    for (int i = 0; i < args.size() - 1; ++i) {
        if (args[i] != QLatin1String("--call"))
            continue;
        const QString call = args[i + 1];
        const QString method = call.section(u'=', 0, 0);
        const QString text = call.section(u'=', 1);
        bool called = false;
        if (model && (method.startsWith(QLatin1String("choose")) || method.startsWith(QLatin1String("select"))))
            called = QMetaObject::invokeMethod(model, qPrintable(method), Q_ARG(int, text.toInt()));
        else if (model && (text == QLatin1String("true") || text == QLatin1String("false")))
            called = QMetaObject::invokeMethod(model, qPrintable(method), Q_ARG(bool, text == QLatin1String("true")));
        else if (model && text.isEmpty())
            called = QMetaObject::invokeMethod(model, qPrintable(method));
        else if (model)
            called = QMetaObject::invokeMethod(model, qPrintable(method), Q_ARG(QString, text));
        if (!called)
            std::fprintf(stderr, "nubo_preview: cannot call %s\n", qPrintable(call));
    }

    // A window the screen's clamp or the user made smaller (or larger).
    const QStringList size = option(QStringLiteral("--size")).split(u'x');
    if (size.size() == 2)
        QTimer::singleShot(300, [&] { app.window()->resize(size[0].toInt(), size[1].toInt()); });

    // --scrolled: a settings pane scrolled to its end.
    if (args.contains(QStringLiteral("--scrolled"))) {
        QTimer::singleShot(500, [&] {
            if (auto *scroller = app.window()->findChild<QObject *>(QStringLiteral("paneScroll")))
                scroller->setProperty("contentY", std::max(0.0, scroller->property("contentHeight").toReal()
                                                                    - scroller->property("height").toReal()));
        });
    }
    int rc = 1;
    QTimer::singleShot(800, [&] {
        rc = app.window()->grabWindow().save(out) ? 0 : 1;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return rc;
}

int breakScreen(const QString &out, const QStringList &args)
{
    const auto option = [&](const QString &name, const QString &fallback) {
        const int at = args.indexOf(name);
        return at > 0 && at + 1 < args.size() ? args[at + 1] : fallback;
    };
    const bool dark = args.contains(QStringLiteral("--dark"));
    const QStringList size = option(QStringLiteral("--size"), QStringLiteral("1280x800")).split(u'x');
    const QString view = option(QStringLiteral("--view"), QStringLiteral("active"));
    const QString cover = option(QStringLiteral("--cover"), QString());
    const int at = option(QStringLiteral("--at"), QStringLiteral("12")).toInt();

    QTemporaryDir dir;
    const QString prefs = dir.filePath(QStringLiteral("preferences.json"));
    QFile f(prefs);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(QStringLiteral(R"({"onboarding_done": true, "appearance": "%1", "break_mode": "%2",
        "emergency_skips_per_day": %3, "break_minutes": 2, "user_name": "%4"})")
                .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"),
                     option(QStringLiteral("--mode"), QStringLiteral("medium")),
                     option(QStringLiteral("--skips"), QStringLiteral("2")),
                     option(QStringLiteral("--name"), QStringLiteral("Sam")))
                .toUtf8());
    f.close();

    nubo::HostChannels channels;
    nubo::host::ScreensChannel screens;
    channels.setHandler(nubo::channel::screens, [&](const QString &m, const QVariantMap &a) { return screens.handle(m, a); });
    nubo::LocatorConfig config;
    config.preferencesPath = prefs;
    config.dataDirectory = dir.path();
    config.channels = &channels;
    nubo::Application app(std::move(config));
    if (const nubo::Status st = app.start(); !st) {
        std::fprintf(stderr, "nubo_preview: %s\n", qPrintable(st.error().message));
        return 1;
    }
    QQuickWindow *window = app.window();
    screens.setApplicationWindow(window);
    window->setScreen(QGuiApplication::primaryScreen());
    window->setGeometry(QRect(QGuiApplication::primaryScreen()->geometry().topLeft(),
                              QSize(size.value(0).toInt(), size.value(1).toInt())));
    window->show();
    auto &engine = app.locator().get<nubo::TimerEngine>();
    engine.start();
    engine.takeBreakNow();
    app.locator().get<nubo::AppRouter>().go(QStringLiteral("/break"));
    screens.coverOtherScreens();
    if (view == u"completed") {
        for (int i = 0; i < 3600 && !std::holds_alternative<nubo::TimerBreakComplete>(engine.state()); ++i)
            engine.tick();
    } else {
        for (int i = 0; i < at; ++i)
            engine.tick();
    }
    QCoreApplication::processEvents();

    int rc = 1;
    QTimer::singleShot(300, [&] {
        if (view == u"disappointed") {
            auto *page = window->property("page").value<QQuickItem *>();
            auto *vm = page ? page->property("model").value<QObject *>() : nullptr;
            if (vm) {
                QMetaObject::invokeMethod(vm, "tapEmergencySkip");
                QMetaObject::invokeMethod(vm, "tapEmergencySkip");
            }
        }
    });
    // Long enough for the clip's first frames and two mirror images.
    QTimer::singleShot(1800, [&] {
        rc = window->grabWindow().save(out) ? 0 : 1;
        if (!cover.isEmpty()) {
            if (screens.covers().empty()) {
                std::fprintf(stderr, "nubo_preview: no second screen to cover\n");
                rc = 1;
            } else if (!screens.covers().front()->render().save(cover)) {
                rc = 1;
            }
        }
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    screens.uncoverScreens();
    return rc;
}

// Every styled control once, in both states where they have two.
const char *const gallery = R"(
import QtQuick
import Nubo

Window {
    width: 560
    height: 620
    color: Theme.surface
    Column {
        x: 16
        y: 16
        spacing: 12
        Row {
            spacing: 8
            FilledButton { text: "Start" }
            OutlinedButton { text: "Skip" }
            OutlinedButton { text: "Small"; small: true }
            TextButton { text: "Later" }
        }
        Row {
            spacing: 16
            ToggleSwitch { checked: true }
            ToggleSwitch { checked: false }
            FilledButton { text: "Disabled"; enabled: false }
        }
        Row {
            spacing: 8
            OutlinedButton { text: "Skip"; enabled: false }
            TextButton { text: "Later"; enabled: false }
            ToggleSwitch { checked: true; enabled: false }
        }
        ValueSlider { width: 300; from: 0; to: 100; value: 40 }
        SegmentedButton { model: ["Easy", "Medium", "Hard"]; currentIndex: 1 }
        SegmentedButton { model: ["Easy", "Medium", "Hard"]; currentIndex: 1; enabled: false }
        OutlinedTextField { width: 300; label: "Your name"; text: "Ada" }
        OutlinedTextField { width: 300; label: "Your name" }
        Row {
            spacing: 12
            AmountField { amount: 250 }
            AmountField { amount: 30; Component.onCompleted: field.textEdited() }
        }
        Row {
            spacing: 8
            IconButton { glyph: "back" }
            IconButton { glyph: "close" }
            Repeater {
                model: ["gear", "dots", "info", "share", "power", "flame", "coffee", "plate", "sun", "clock"]
                LineIcon { required property string modelData; glyph: modelData }
            }
            Text { text: "Caption, muted"; font: Theme.captionFont; color: Theme.textMuted }
            Text { text: "Title"; font: Theme.titleFont; color: Theme.text }
        }
    }
}
)";

int controls(const QString &out, bool dark)
{
    nubo::AppFonts::install();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(gallery, QUrl(QStringLiteral("qrc:/preview/Gallery.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        std::fprintf(stderr, "nubo_preview: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    // The module is registered once the gallery has imported it.
    if (auto *theme = engine.singletonInstance<nubo::Theme *>(qmlTypeId("Nubo", 1, 0, "Theme")))
        theme->setAppearance(dark ? nubo::Appearance::dark : nubo::Appearance::light);
    window->show();
    int rc = 1;
    QTimer::singleShot(300, [&] {
        rc = window->grabWindow().save(out) ? 0 : 1;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return rc;
}

} // namespace

int main(int argc, char *argv[])
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication qapp(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("contact-sheet")) {
        const int at = args.indexOf(QStringLiteral("--size"));
        const int size = at > 0 && at + 1 < args.size() ? args[at + 1].toInt() : 96;
        return contactSheet(args[2], size > 0 ? size : 96);
    }
    if (args.size() >= 3 && args[1] == QLatin1String("window")) {
        const int at = args.indexOf(QStringLiteral("--location"));
        return window(args[2], args.contains(QStringLiteral("--dark")), at > 0 && at + 1 < args.size() ? args[at + 1] : QString());
    }
    if (args.size() >= 3 && args[1] == QLatin1String("screen"))
        return screen(args[2], args);
    if (args.size() >= 4 && args[1] == QLatin1String("timer"))
        return window(args[2], args.contains(QStringLiteral("--dark")), QString(), args[3]);
    if (args.size() >= 3 && args[1] == QLatin1String("stats"))
        return statsWindow(args[2], args);
    if (args.size() >= 4 && args[1] == QLatin1String("card"))
        return card(args[2], args[3], args);
    if (args.size() >= 3 && args[1] == QLatin1String("break"))
        return breakScreen(args[2], args);
    if (args.size() >= 3 && args[1] == QLatin1String("water"))
        return waterCard(args[2], args);
    if (args.size() >= 3 && args[1] == QLatin1String("controls"))
        return controls(args[2], args.contains(QStringLiteral("--dark")));
    std::fprintf(stderr, "usage: nubo_preview contact-sheet <out.png> [--size <px>]\n"
                         "       nubo_preview controls <out.png> [--dark]\n"
                         "       nubo_preview stats <out.png> [--dark] [--history] [--scrolled] [--year] [--size WxH]\n"
                         "                          [--name n]\n"
                         "       nubo_preview window <out.png> [--dark] [--location <path>]\n"
                         "       nubo_preview screen <out.png> --location <path> [--dark] [--prefs <fields>]\n"
                         "                           [--skips n] [--call method=text]... [--size WxH]\n"
                         "       nubo_preview timer <out.png> <state> [--dark]\n"
                         "       nubo_preview water <out.png> [--dark] [--other <typed>] [--stay <ms>]\n"
                         "       nubo_preview card <out.png> <heads-up|calm|catch-up|welcome-back> [--dark]\n"
                         "                         [--chain name] [--step n] [--mode m] [--name user]\n"
                         "       nubo_preview break <out.png> [--dark] [--size WxH] [--mode m] [--skips n] [--at s]\n"
                         "                          [--view active|completed|disappointed] [--cover <cover.png>]\n");
    return 2;
}
