// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview.h"

#include "presentation/features/heads_up/headsupviewmodel.h"
#include "presentation/features/heads_up/warningchainpicker.h"
#include "services/timerengine.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <cstdio>

namespace nubo::preview {

// A card as the window service puts it up.
int card(const QStringList &arguments)
{
    // Two positional names: positional(0) is the picture path and positional(1) is the card kind.
    Arguments args({QStringLiteral("out.png"), QStringLiteral("card")});
    args.value(QStringLiteral("chain"), QStringLiteral("name"), QStringLiteral("the heads-up card's chain"),
               QStringLiteral("yawn-tap"));
    args.value(QStringLiteral("step"), QStringLiteral("n"), QStringLiteral("the chain's step"), QStringLiteral("0"));
    args.value(QStringLiteral("mode"), QStringLiteral("easy|medium|hard"), QStringLiteral("the break mode"),
               QStringLiteral("medium"));
    // No fallback, so the stored user name is empty unless --name is given.
    args.value(QStringLiteral("name"), QStringLiteral("user name"), QStringLiteral("the user's name"));
    if (!args.parse(arguments))
        return 2;
    const QString which = args.positional(1);
    QJsonObject prefs = basePreferences(args.dark());
    // Work and break are both two minutes, so the tick counts below reach the card's moment
    // quickly.
    prefs.insert(QStringLiteral("work_minutes"), 2);
    prefs.insert(QStringLiteral("break_minutes"), 2);
    prefs.insert(QStringLiteral("break_mode"), args.get(QStringLiteral("mode")));
    prefs.insert(QStringLiteral("user_name"), args.get(QStringLiteral("name")));
    // Only "calm" stores 3 ignored heads-ups; every other card starts from 0.
    prefs.insert(QStringLiteral("prompt_ignored_heads_up"), which == u"calm" ? 3 : 0);
    const auto started = startApp(prefs);
    if (!started)
        return 1;
    Application &app = *started->app;
    // In the afternoon every chain may come; the draw is the wanted chain's place.
    const QString chain = args.get(QStringLiteral("chain"));
    // An unknown chain name leaves place at 0, the first chain; if two chains shared a name, the
    // later one would win.
    int place = 0;
    for (std::size_t i = 0; i < nubo::WarningChain::all().size(); ++i) {
        if (nubo::WarningChain::all()[i].name == chain)
            place = int(i);
    }
    // Replaces the picker with one whose draw always returns place and whose clock always reads
    // 14:00, so the wanted chain is picked every time.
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
        // 73 ticks into the two-minute work period.
        ticks(60 + 13);
    } else if (which == u"catch-up") {
        // The break is held through 120 ticks and then released, followed by 5 more ticks.
        engine.setBreakHold(true);
        ticks(120);
        engine.setBreakHold(false);
        ticks(5);
    } else if (which == u"welcome-back") {
        // Pauses for 25 minutes of idle and resumes at once, which shows the welcome-back card.
        engine.pauseForIdle(std::chrono::minutes(25));
        engine.resumeFromIdle();
    } else {
        // Returns 2, like an argument error; the already started application is destroyed on
        // return.
        std::fprintf(stderr, "nubo_preview: unknown card %s\n", qPrintable(which));
        return 2;
    }
    // Twenty rounds of event processing let the card's window and page come up before its model is
    // stepped.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    if (auto *page = app.window()->property("page").value<QObject *>()) {
        // Only a heads-up view model is stepped; other cards ignore --step, and a step of 0, below
        // 0 or non-numeric calls advance() not at all.
        if (auto *vm = qobject_cast<nubo::HeadsUpViewModel *>(page->property("model").value<QObject *>())) {
            for (int i = args.get(QStringLiteral("step")).toInt(); i > 0; --i)
                vm->advance();
        }
    }

    return grabAfter(app.window(), 600, args.out());
}

} // namespace nubo::preview
