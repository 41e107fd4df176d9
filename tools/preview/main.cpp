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
//       the break screen at a moment of a break; --cover also draws the first
//       cover window with the mirror (run with two offscreen screens)
//       the application window as it starts, optionally on another page
//   nubo_preview screen <out.png> --location <path> [--dark] [--prefs <json fields>] [--skips <n>]
//                       [--call <method>=<text>]...
//       a page at its own size with extra stored settings (for example
//       '"work_minutes": 90'), n breaks skipped today, and calls on the page's
//       view model made before the picture (for example customWorkChanged=0)
//   nubo_preview timer <out.png> <state> [--dark]
//       the popover in a timer state: idle, working, warning, held, paused,
//       snoozed, break, away; "menu" (the More menu open), "shared" (after Share);
//       or "step-away" for that page with the custom tile

#include "app/application.h"
#include "presentation/common/pixelcharacter.h"
#include "presentation/common/spriteanimation.h"
#include "presentation/theme/appfonts.h"
#include "presentation/theme/apppalette.h"
#include "presentation/theme/apptheme.h"
#include "presentation/theme/theme.h"
#include "core/route/approuter.h"
#include "data/repositories/statsrepository.h"
#include "data/repositories/waterrepository.h"
#include "host/channels/coverwindow.h"
#include "host/channels/screenschannel.h"
#include "core/hostchannels.h"
#include "services/timerengine.h"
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
        "emergency_skips_per_day": %3, "break_minutes": 1, "user_name": "Sam"})")
                .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"),
                     option(QStringLiteral("--mode"), QStringLiteral("medium")),
                     option(QStringLiteral("--skips"), QStringLiteral("2")))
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
    const int seconds = view == u"completed" ? 60 : at;
    for (int i = 0; i < seconds; ++i)
        engine.tick();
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
    width: 420
    height: 420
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
        ValueSlider { width: 300; from: 0; to: 100; value: 40 }
        SegmentedButton { model: ["Easy", "Medium", "Hard"]; currentIndex: 1 }
        OutlinedTextField { width: 300; label: "Your name"; text: "Ada" }
        OutlinedTextField { width: 300; label: "Your name" }
        Row {
            spacing: 8
            IconButton { glyph: "back" }
            IconButton { glyph: "close" }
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
        theme->setAppearance(dark ? nubo::Theme::Mode::Dark : nubo::Theme::Mode::Light);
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
    if (args.size() >= 3 && args[1] == QLatin1String("break"))
        return breakScreen(args[2], args);
    if (args.size() >= 3 && args[1] == QLatin1String("controls"))
        return controls(args[2], args.contains(QStringLiteral("--dark")));
    std::fprintf(stderr, "usage: nubo_preview contact-sheet <out.png> [--size <px>]\n"
                         "       nubo_preview controls <out.png> [--dark]\n"
                         "       nubo_preview window <out.png> [--dark] [--location <path>]\n"
                         "       nubo_preview screen <out.png> --location <path> [--dark] [--prefs <fields>]\n"
                         "                           [--skips n] [--call method=text]...\n"
                         "       nubo_preview timer <out.png> <state> [--dark]\n"
                         "       nubo_preview break <out.png> [--dark] [--size WxH] [--mode m] [--skips n] [--at s]\n"
                         "                          [--view active|completed|disappointed] [--cover <cover.png>]\n");
    return 2;
}
