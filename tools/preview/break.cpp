// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview.h"

#include "core/hostchannels.h"
#include "core/route/approuter.h"
#include "host/channels/coverwindow.h"
#include "host/channels/screenschannel.h"
#include "services/timerengine.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <variant>

namespace nubo::preview {

// The break screen at a moment of a break.
int breakScreen(const QStringList &arguments)
{
    // The command name counts as the parser's first positional, so the one name given here, the
    // picture path, is what args.out() later reads.
    Arguments args({QStringLiteral("out.png")});
    args.value(QStringLiteral("size"), QStringLiteral("WxH"), QStringLiteral("the screen's size"),
               QStringLiteral("1280x800"));
    args.value(QStringLiteral("mode"), QStringLiteral("easy|medium|hard"), QStringLiteral("the break mode"),
               QStringLiteral("medium"));
    args.value(QStringLiteral("skips"), QStringLiteral("n"), QStringLiteral("emergency skips a day"),
               QStringLiteral("2"));
    args.value(QStringLiteral("at"), QStringLiteral("seconds"), QStringLiteral("how far into the break"),
               QStringLiteral("12"));
    args.value(QStringLiteral("view"), QStringLiteral("active|completed|disappointed"), QStringLiteral("the view"),
               QStringLiteral("active"));
    // No fallback, so this stays empty unless given; an empty value means no cover picture is
    // saved and no second screen is needed.
    args.value(QStringLiteral("cover"), QStringLiteral("cover.png"),
               QStringLiteral("also the first cover window with the mirror (two offscreen screens)"));
    args.value(QStringLiteral("name"), QStringLiteral("user name"), QStringLiteral("the user's name"),
               QStringLiteral("Sam"));
    if (!args.parse(arguments))
        return 2;
    // "1280x800" splits into "1280" and "800"; a value without an x leaves part 1 missing, which
    // value(1) and toInt() turn into a height of 0.
    const QStringList size = args.get(QStringLiteral("size")).split(u'x');
    const QString view = args.get(QStringLiteral("view"));
    const QString cover = args.get(QStringLiteral("cover"));
    const int at = args.get(QStringLiteral("at")).toInt();
    QJsonObject prefs = basePreferences(args.dark());
    prefs.insert(QStringLiteral("break_mode"), args.get(QStringLiteral("mode")));
    prefs.insert(QStringLiteral("emergency_skips_per_day"), args.get(QStringLiteral("skips")).toInt());
    prefs.insert(QStringLiteral("break_minutes"), 2);
    prefs.insert(QStringLiteral("user_name"), args.get(QStringLiteral("name")));

    nubo::HostChannels channels;
    nubo::host::ScreensChannel screens;
    // The handler captures screens by reference, so screens must stay alive as long as channels
    // can call it; both are locals that outlive the application started below.
    channels.setHandler(nubo::channel::screens,
                        [&](const QString &m, const QVariantMap &a) { return screens.handle(m, a); });
    nubo::LocatorConfig config;
    config.channels = &channels;
    // config is moved into startApp, which still fills in the preferences path and data folder
    // inside its own temporary folder.
    const auto started = startApp(prefs, std::move(config));
    if (!started)
        return 1;
    Application &app = *started->app;
    QQuickWindow *window = app.window();
    // The channel needs the application window before coverOtherScreens() below can put covers up.
    screens.setApplicationWindow(window);
    window->setScreen(QGuiApplication::primaryScreen());
    // Places the window at the primary screen's top-left at the requested size, for example 1280 ×
    // 800.
    window->setGeometry(QRect(QGuiApplication::primaryScreen()->geometry().topLeft(),
                              QSize(size.value(0).toInt(), size.value(1).toInt())));
    window->show();
    auto &engine = app.locator().get<nubo::TimerEngine>();
    engine.start();
    // The engine is started and the break forced at once, so the ticks below count from the
    // break's start rather than from a work period.
    engine.takeBreakNow();
    app.locator().get<nubo::AppRouter>().go(QStringLiteral("/break"));
    // With only one screen no cover is made, which the --cover check at grab time reports as an
    // error.
    screens.coverOtherScreens();
    if (view == u"completed") {
        // Ticks until the engine reports the break complete, capped at 3600 ticks so a break that
        // never completes cannot loop forever.
        for (int i = 0; i < 3600 && !std::holds_alternative<nubo::TimerBreakComplete>(engine.state()); ++i)
            engine.tick();
    } else {
        // A negative or non-numeric --at gives 0 here, so the picture shows the break's first
        // moment.
        for (int i = 0; i < at; ++i)
            engine.tick();
    }
    // Lets queued work from the ticks and the route change run before the timers below are armed.
    QCoreApplication::processEvents();

    int rc = 1;
    // At 300 ms the disappointed view taps the emergency skip twice through the meta-object
    // system; without a page or a model nothing happens and the picture shows the active view.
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
        // The grab runs at 1800 ms, after the 300 ms taps have been handled.
        rc = window->grabWindow().save(args.out()) ? 0 : 1;
        if (!cover.isEmpty()) {
            // Missing covers fail the run even when the main picture was saved.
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
    // Runs after the event loop has returned, once both pictures are written or have failed.
    screens.uncoverScreens();
    return rc;
}

} // namespace nubo::preview
