// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
//       idle-paused, catch-up, snoozed, break, away, resting (outside working hours); "menu" (the More menu open),
//       "shared" (after Share); or "step-away" for that page with the custom tile
//   nubo_preview card <out.png> <heads-up|calm|catch-up|welcome-back> [--dark] [--chain <name>]
//                     [--step <n>] [--mode easy|medium|hard] [--name <user name>]
//       a card as the window service puts it up: the heads-up card with one
//       chain at one step (or the calm line), the catch-up card in a break
//       mode, the welcome-back card after 25 minutes away

#include "preview.h"

#include "app/translations.h"

#include <QApplication>
#include <QLocale>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <map>

Q_IMPORT_QML_PLUGIN(NuboPlugin)

int main(int argc, char *argv[])
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication qapp(argc, argv);
    // Renders in the language of LANG, as Nubo itself does.
    nubo::installTranslations(qapp);
    QLocale::setDefault(nubo::translationLocale());
    // One file a command, each with its own options.
    using Command = int (*)(const QStringList &);
    const std::map<QString, Command> commands{
        {QStringLiteral("contact-sheet"), nubo::preview::contactSheet},
        {QStringLiteral("controls"), nubo::preview::controls},
        {QStringLiteral("window"), nubo::preview::window},
        {QStringLiteral("screen"), nubo::preview::screen},
        {QStringLiteral("timer"), nubo::preview::timer},
        {QStringLiteral("stats"), nubo::preview::stats},
        {QStringLiteral("card"), nubo::preview::card},
        {QStringLiteral("break"), nubo::preview::breakScreen},
        {QStringLiteral("water"), nubo::preview::water},
    };
    const QStringList args = QCoreApplication::arguments();
    if (const auto command = commands.find(args.value(1)); command != commands.end())
        return command->second(args);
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
