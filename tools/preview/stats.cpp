// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview.h"

#include "core/route/approuter.h"
#include "data/models/dailystats.h"
#include "data/repositories/waterrepository.h"
#include "data/sources/local/statsdatabase.h"

#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

namespace nubo::preview {

// The statistics window, empty or over three months of made-up history.
int stats(const QStringList &arguments)
{
    // Only the output path is positional. Every flag is off unless given, and size defaults to
    // 840x640.
    Arguments args({QStringLiteral("out.png")});
    args.flag(QStringLiteral("history"), QStringLiteral("three months of generated history"));
    args.flag(QStringLiteral("scrolled"), QStringLiteral("scrolled to the end of the page"));
    args.flag(QStringLiteral("year"), QStringLiteral("the water chart on its year range"));
    args.flag(QStringLiteral("export"), QStringLiteral("the export dialog open"));
    args.flag(QStringLiteral("exported"), QStringLiteral("after exporting into a scratch folder"));
    args.value(QStringLiteral("size"), QStringLiteral("WxH"), QStringLiteral("the window's size"),
               QStringLiteral("840x640"));
    args.value(QStringLiteral("name"), QStringLiteral("user name"), QStringLiteral("the user's name"));
    if (!args.parse(arguments))
        return 2;
    const bool history = args.isSet(QStringLiteral("history"));
    const QStringList size = args.get(QStringLiteral("size")).split(u'x');

    QJsonObject prefs = basePreferences(args.dark());
    // --history also turns on the stored water setting, so water_enabled matches whether drinks
    // are generated.
    prefs.insert(QStringLiteral("water_enabled"), history);
    prefs.insert(QStringLiteral("user_name"), args.get(QStringLiteral("name")));
    LocatorConfig config;
    // Drinks are logged at the time this clock gives.
    auto at = std::make_shared<std::optional<nubo::LocalDateTime>>();
    // While at is empty the clock returns the real time. The loop below sets it before each drink,
    // so add() is stamped with that moment. The shared_ptr is how the copied lambda and this
    // function see the same value.
    config.clock = [at] { return at->value_or(nubo::LocalDateTime::now()); };
    const auto started = startApp(prefs, std::move(config));
    if (!started)
        return 1;
    Application &app = *started->app;
    if (history) {
        auto &db = app.locator().get<nubo::StatsDatabase>();
        auto &water = app.locator().get<nubo::WaterRepository>();
        const nubo::LocalDateTime today = nubo::LocalDateTime::now().startOfDay();
        int streak = 0;
        // back runs from 91 down to 0, writing 92 days oldest first, so streak grows forward in
        // time.
        for (int back = 91; back >= 0; --back) {
            const nubo::LocalDateTime day = today - std::chrono::days(back);
            // A varied pattern: most days some breaks, a few days none.
            const int breaks = back == 0 ? 3 : (back * 7 + 3) % 9 == 0 ? 0 : 1 + (back * 5) % 7;
            // streak counts consecutive days with breaks and returns to zero on a day with none. A
            // day has none when (back*7+3) is a multiple of 9, which happens for back 6, 15, 24
            // and so on. For example, back 8 gives 1 + 40 % 7 = 6 breaks.
            streak = breaks > 0 ? streak + 1 : 0;
            const auto stats = nubo::DailyStats{}
                                   .withBreaksTaken(breaks)
                                   .withFocusMinutes(breaks * 47 + back % 13)
                                   .withSkipsUsed(back % 3)
                                   .withStreak(streak);
            // A failed daily write ends the run with 1 before the window is ever shown.
            if (!db.writeDaily(day.dayKey(), stats.toJson()).ok())
                return 1;
            // Today gets 3 drinks. Back 5 gets 2 + 15 % 6 = 5 drinks, at 8:05, 9:28, 10:51 and so
            // on, with amounts of 150 + ((5+i)*50) % 350, so the first is 400.
            const int drinks = back == 0 ? 3 : 2 + (back * 3) % 6;
            for (int i = 0; i < drinks; ++i) {
                *at = day + std::chrono::hours(8) + std::chrono::minutes(i * 83 + back % 11);
                (void)water.add(150 + ((back + i) * 50) % 350);
            }
        }
        // The clock is put back to real time before the skip, so the skip is not stamped with the
        // last drink's time. Results of add and recordSkip are dropped.
        at->reset();
        (void)water.recordSkip();
    }
    QQuickWindow *window = app.window();
    app.locator().get<nubo::AppRouter>().go(QStringLiteral("/stats"));
    // size.value returns an empty string for a missing part, so "840" alone gives a height of 0.
    window->resize(size.value(0).toInt(), size.value(1).toInt());
    window->show();

    // This runs 600 ms from here, inside the 900 ms grab delay. It captures args, window and
    // started by reference.
    QTimer::singleShot(600, [&] {
        // --scrolled: the end of the page, what the window shows after scrolling down.
        auto *page = window->property("page").value<QObject *>();
        // Each lookup tolerates a missing page, child or model and simply skips that step.
        auto *scroller = page ? page->findChild<QObject *>(QStringLiteral("statsScroller")) : nullptr;
        if (scroller && args.isSet(QStringLiteral("scrolled")))
            scroller->setProperty("contentY", std::max(0.0, scroller->property("contentHeight").toReal()
                                                                - scroller->property("height").toReal()));
        // --year: the water chart on its year range.
        if (auto *model = page ? page->property("model").value<QObject *>() : nullptr;
            model && args.isSet(QStringLiteral("year")))
            model->setProperty("waterYear", true);
        // --export: the export dialog open; --exported: after exporting into a scratch folder.
        auto *dialog = page ? page->findChild<QObject *>(QStringLiteral("exportDialog")) : nullptr;
        // --exported opens the dialog as well, then points the exporter at a folder inside the
        // run's own directory and starts the export.
        if (dialog && (args.isSet(QStringLiteral("export")) || args.isSet(QStringLiteral("exported")))) {
            QMetaObject::invokeMethod(dialog, "open");
            auto *exporter = dialog->property("model").value<QObject *>();
            if (exporter && args.isSet(QStringLiteral("exported"))) {
                exporter->setProperty("destination", started->dir.filePath(QStringLiteral("nubo-history")));
                QMetaObject::invokeMethod(exporter, "exportNow");
            }
        }
    });
    return grabAfter(window, 900, args.out());
}

} // namespace nubo::preview
