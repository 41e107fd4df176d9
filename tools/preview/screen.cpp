// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview.h"

#include "core/route/approuter.h"
#include "data/repositories/statsrepository.h"
#include "previewprefs.h"
#include "services/window/windowservice.h"

#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace nubo::preview {

// A page at its own size, with extra stored settings and calls on its view model.
int screen(const QStringList &arguments)
{
    // The only positional argument is the output path, and "call" is read with all(), so it can be
    // given several times and the calls run in the order given.
    Arguments args({QStringLiteral("out.png")});
    args.value(QStringLiteral("location"), QStringLiteral("path"), QStringLiteral("the page"));
    args.value(QStringLiteral("prefs"), QStringLiteral("json fields"),
               QStringLiteral("more stored settings, for example '\"work_minutes\": 90'"));
    args.value(QStringLiteral("skips"), QStringLiteral("n"), QStringLiteral("breaks skipped today"),
               QStringLiteral("0"));
    args.value(QStringLiteral("call"), QStringLiteral("method=text"),
               QStringLiteral("a call on the page's view model before the picture"));
    args.value(QStringLiteral("size"), QStringLiteral("WxH"), QStringLiteral("the window's size"));
    args.flag(QStringLiteral("scrolled"), QStringLiteral("a settings pane scrolled to its end"));
    if (!args.parse(arguments))
        return 2;
    // Later fields win, so the extra ones can undo onboarding.
    const auto prefs = withFields(basePreferences(args.dark()), args.get(QStringLiteral("prefs")));
    // A malformed members string stops here with its error message, before any app is started.
    if (!prefs)
        return fail(prefs.error().message);
    // The app starts with the merged fields, and if it cannot start the tool exits with 1.
    const auto started = startApp(prefs.value());
    if (!started)
        return 1;
    Application &app = *started->app;
    // skips defaults to "0", so the loop below records nothing unless it is set.
    const int skips = args.get(QStringLiteral("skips")).toInt();
    for (int i = 0; i < skips; ++i) {
        // The skipped breaks are spaced ten minutes apart and the last one starts ten minutes ago.
        // With skips 3, the starts are now minus 30, 20 and 10 minutes, and each break is one
        // minute long. The result of recordBreak is dropped.
        const auto start = nubo::LocalDateTime::now() + std::chrono::seconds(-600 * (skips - i));
        (void)app.locator().get<nubo::StatsRepository>().recordBreak(
            nubo::BreakSession{start, start + std::chrono::seconds(60), nubo::BreakOutcome::skipped});
    }
    // Shown first at the page's own size; then the exact location (onboarding's step).
    const QString location = args.get(QStringLiteral("location"));
    // If the popover cannot be shown, the tool returns 1 before routing, so no picture is written.
    if (!app.locator().get<nubo::WindowService>().showPopover(std::nullopt, location)) {
        std::fprintf(stderr, "nubo_preview: cannot show %s\n", qPrintable(location));
        return 1;
    }
    app.locator().get<nubo::AppRouter>().go(location);
    auto *page = app.window()->property("page").value<QObject *>();
    // page or model may be null, and then no call can run, so each requested call is reported on
    // stderr.
    QObject *model = page ? page->property("model").value<QObject *>() : nullptr;
    for (const QString &call : args.all(QStringLiteral("call"))) {
        // For "select=3", method is "select" and text is "3". section(1) keeps everything after
        // the first '=', so the text may contain '='. Without any '=' the text is empty and the
        // method is called with no argument.
        const QString method = call.section(u'=', 0, 0);
        const QString text = call.section(u'=', 1);
        bool called = false;
        // The argument type is chosen in this order: a method named choose… or select… gets an
        // int, "true" or "false" gets a bool, empty text gets no argument, and anything else gets
        // a QString. So "setName=true" passes a bool, not the text.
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
    const QStringList size = args.get(QStringLiteral("size")).split(u'x');
    // Anything but exactly two parts, such as an empty value or "800", leaves the window at its
    // own size. The resize is queued for 300 ms from here.
    if (size.size() == 2)
        QTimer::singleShot(300, [&] { app.window()->resize(size[0].toInt(), size[1].toInt()); });

    // --scrolled: a settings pane scrolled to its end.
    if (args.isSet(QStringLiteral("scrolled"))) {
        // contentY becomes contentHeight minus height, floored at zero, so a pane shorter than its
        // view stays at its top.
        QTimer::singleShot(500, [&] {
            if (auto *scroller = app.window()->findChild<QObject *>(QStringLiteral("paneScroll")))
                scroller->setProperty("contentY", std::max(0.0, scroller->property("contentHeight").toReal()
                                                                    - scroller->property("height").toReal()));
        });
    }
    // The 800 ms grab delay is longer than both queued timers above (300 and 500 ms).
    return grabAfter(app.window(), 800, args.out());
}

} // namespace nubo::preview
