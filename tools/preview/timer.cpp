// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview.h"

#include "core/route/approuter.h"
#include "data/repositories/waterrepository.h"
#include "services/timerengine.h"

#include <QQuickWindow>
#include <QRectF>

#include <cstdio>

namespace nubo::preview {

namespace {

// Puts the engine (and a little history) into a state worth looking at.
bool drive(nubo::Application &app, const QString &state)
{
    // drive returns false only for a state name it does not know; every state it handles returns
    // true.
    auto &engine = app.locator().get<nubo::TimerEngine>();
    // ticks(n) calls tick() n times in a row; every state below is reached by counted ticks from
    // the shared starting point.
    const auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i)
            engine.tick();
    };
    if (state != QLatin1String("idle")) {
        // One finished break and a drink, so the strip has figures.
        (void)app.locator().get<nubo::WaterRepository>().add(1250);
        engine.start();
        engine.takeBreakNow();
        // The break taken at once is ticked through 300 ticks plus its linger, then 25*60 more
        // ticks follow. The states below build on that point.
        ticks(300 + nubo::TimerEngine::breakCompleteLingerTicks);
        ticks(25 * 60);
    }
    // These states need nothing beyond the shared history. menu, shared and step-away are finished
    // by showWindow after routing.
    if (state == QLatin1String("idle") || state == QLatin1String("working") || state == QLatin1String("step-away")
        || state == QLatin1String("menu") || state == QLatin1String("shared"))
        return true;
    if (state == QLatin1String("warning")) {
        // A further 25*60 - 42 = 1458 ticks.
        ticks(25 * 60 - 42);
        return true;
    }
    if (state == QLatin1String("held")) {
        // With the hold on, another 25*60 ticks run. catch-up below does the same, then releases
        // the hold and runs 12 more.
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
        // 1470 ticks, then a snooze, then 150 more ticks.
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
        // The start is rounded down to the half hour after adding 120 minutes. At 14:10, minute
        // 850 becomes 970 and then 960, which is 16:00, and the range is 16:00 to 17:00. At 23:00,
        // 1380 + 120 = 1500 wraps to 60, which is 01:00; the end wraps the same way.
        const int start = ((minute + 120) / 30 * 30) % nubo::WorkingHours::minutesPerDay;
        nubo::WorkingHours hours;
        hours.enabled = true;
        for (auto &day : hours.days)
            day = {{start, (start + 60) % nubo::WorkingHours::minutesPerDay}};
        engine.setWorkingHours(hours);
        return true;
    }
    // An unknown name falls through every check to false.
    return false;
}

} // namespace

int showWindow(const QString &out, bool dark, const QString &location, const QString &timerState)
{
    QJsonObject prefs = basePreferences(dark);
    // The water setting and user name are stored only when a timer state is given.
    if (!timerState.isEmpty()) {
        prefs.insert(QStringLiteral("water_enabled"), true);
        prefs.insert(QStringLiteral("user_name"), QStringLiteral("Sam"));
    }
    const auto started = startApp(prefs);
    if (!started)
        return 1;
    Application &app = *started->app;
    // An unknown state returns 2, like an argument error, before any routing.
    if (!timerState.isEmpty() && !drive(app, timerState)) {
        std::fprintf(stderr, "nubo_preview: unknown state %s\n", qPrintable(timerState));
        return 2;
    }
    if (!location.isEmpty())
        app.locator().get<nubo::AppRouter>().go(location);
    if (auto *page = app.window()->property("page").value<QObject *>()) {
        // If open cannot be invoked on the More menu, the message goes to stderr and the picture
        // is still taken.
        if (timerState == QLatin1String("menu")
            && !QMetaObject::invokeMethod(page->findChild<QObject *>(QStringLiteral("moreMenu")), "open"))
            std::fprintf(stderr, "nubo_preview: no More menu\n");
        if (timerState == QLatin1String("shared"))
            QMetaObject::invokeMethod(page->property("model").value<QObject *>(), "share", Q_ARG(QRectF, QRectF()));
    }
    if (timerState == QLatin1String("step-away")) {
        // step-away routes to its own page after any location and invokes select with 3 on that
        // page's model.
        app.locator().get<nubo::AppRouter>().go(QStringLiteral("/step-away"));
        if (auto *page = app.window()->property("page").value<QObject *>())
            QMetaObject::invokeMethod(page->property("model").value<QObject *>(), "select", Q_ARG(int, 3));
    }

    return grabAfter(app.window(), 600, out);
}

// The popover in a timer state.
int timer(const QStringList &arguments)
{
    Arguments args({QStringLiteral("out.png"), QStringLiteral("state")});
    if (!args.parse(arguments))
        return 2;
    // timer passes an empty location, so the page shown is the one the app starts on.
    return showWindow(args.out(), args.dark(), QString(), args.positional(1));
}

} // namespace nubo::preview
