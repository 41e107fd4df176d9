// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview.h"

#include "core/hostchannels.h"
#include "data/repositories/settingsrepository.h"
#include "data/repositories/waterrepository.h"
#include "host/channels/screenschannel.h"
#include "services/timerengine.h"
#include "services/waterreminderservice.h"
#include "services/window/windowservice.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace nubo::preview {

// The water card as the reminder raises it.
int water(const QStringList &arguments)
{
    Arguments args({QStringLiteral("out.png")});
    args.value(QStringLiteral("other"), QStringLiteral("typed"),
               QStringLiteral("the typed amount row open with this text"));
    args.value(QStringLiteral("stay"), QStringLiteral("ms"), QStringLiteral("how long the card stays up"),
               QStringLiteral("0"));
    if (!args.parse(arguments))
        return 2;
    // An empty --other leaves the typed amount row closed.
    const QString typed = args.get(QStringLiteral("other"));
    const int stay = args.get(QStringLiteral("stay")).toInt();
    QJsonObject prefs = basePreferences(args.dark());
    prefs.insert(QStringLiteral("water_enabled"), true);

    // The reminder waits a whole interval; its clock is moved on instead.
    auto ahead = std::make_shared<nubo::Duration>(nubo::Duration::zero());
    // channels and screens live in this stack frame for the whole run, including the event loop at
    // the end. The handler forwards each screens message to the local ScreensChannel.
    nubo::HostChannels channels;
    nubo::host::ScreensChannel screens;
    channels.setHandler(nubo::channel::screens,
                        [&](const QString &m, const QVariantMap &a) { return screens.handle(m, a); });
    nubo::LocatorConfig config;
    // The clock and the uptime callback both add the same shared offset, so moving ahead once
    // moves both.
    config.clock = [ahead] { return nubo::LocalDateTime::now() + *ahead; };
    // The reminders time their prompts on the uptime clock: it moves ahead too.
    config.uptime = [ahead, uptime = nubo::systemUptimeClock()] {
        nubo::Uptime u = uptime();
        u.awake += *ahead;
        u.sinceBoot += *ahead;
        return u;
    };
    config.channels = &channels;
    const auto started = startApp(prefs, std::move(config));
    if (!started)
        return 1;
    Application &app = *started->app;
    screens.setApplicationWindow(app.window());
    (void)app.locator().get<nubo::WaterRepository>().add(1250);
    // Put away, as Nubo mostly is when a reminder comes; without a tray (offscreen)
    // hiding would only minimise it, so the card replaces the popover instead.
    auto &windows = app.locator().get<nubo::WindowService>();
    if (windows.trayBounds())
        (void)windows.hide();
    app.locator().get<nubo::TimerEngine>().start();
    auto &reminders = app.locator().get<nubo::WaterReminderService>();
    // The first tick runs with a zero offset. The offset then moves one full water interval ahead
    // (with 45 minutes, the clock reads now plus 45 minutes), and the second tick should raise the
    // prompt.
    reminders.tick();
    *ahead += std::chrono::minutes(app.locator().get<nubo::SettingsRepository>().load().waterIntervalMinutes);
    reminders.tick();
    // Without a prompt the tool returns 1 before any event loop runs.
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
            // Pending events are processed after toggleOther so that the typed amount field can be
            // found before it is looked up.
            QCoreApplication::processEvents();
            if (auto *field = page->findChild<QQuickItem *>(QStringLiteral("typedAmount"))) {
                field->setProperty("text", typed);
                // The field's text and the view model are given the same string, so what is shown
                // and what the model holds agree.
                QMetaObject::invokeMethod(vm, "setTypedText", Q_ARG(QString, typed));
            }
        }
    });
    // rc stays 1 unless the grab below runs and saves the picture.
    int rc = 1;
    // The grab comes 1000 ms plus stay after this point, after the 400 ms typing step. With no
    // tray, its bounds print as an empty rectangle.
    QTimer::singleShot(1000 + stay, [&] {
        rc = window->grabWindow().save(args.out()) ? 0 : 1;
        const QRect g = window->geometry();
        const QRectF tray = windows.trayBounds().value_or(QRectF());
        std::printf("water card at %d,%d %dx%d under a tray item at %g,%g %gx%g, path %s, active %s, focus window %s\n",
                    g.x(), g.y(), g.width(), g.height(), tray.x(), tray.y(), tray.width(), tray.height(),
                    qPrintable(app.currentPath()), window->isActive() ? "yes" : "no",
                    QGuiApplication::focusWindow() ? "set" : "none");
        // quit ends the event loop that exec starts below, and rc is then returned.
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return rc;
}

} // namespace nubo::preview
