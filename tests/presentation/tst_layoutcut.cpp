// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every page and card in a long language: no text is cut, none runs out of its
// box or its card, and in the pseudo-locale none is still in plain English (a
// missed tr). Run once at scale 1 and once at QT_SCALE_FACTOR=2 on a 1920 × 1080
// screen: scaled, the screen is 960 × 540 points, so the windows the screens
// channel clamps to it lay out smaller, and glyphs are measured at twice the
// pixel size.
#include "app/application.h"
#include "app/pseudotranslator.h"
#include "app/translations.h"
#include "core/hostchannels.h"
#include "core/route/approuter.h"
#include "core/route/routename.h"
#include "data/models/dailystats.h"
#include "data/repositories/statsrepository.h"
#include "data/repositories/waterrepository.h"
#include "data/sources/local/statsdatabase.h"
#include "host/channels/screenschannel.h"
#include "services/timerengine.h"
#include "services/waterreminderservice.h"
#include "services/window/windowservice.h"

#include <QAccessible>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <functional>
#include <memory>
#include <set>

// Links the statically built NuboPlugin and registers its QML types, so the pages load without
// looking for the plugin on disk.
Q_IMPORT_QML_PLUGIN(NuboPlugin)

using namespace nubo;
using namespace std::chrono_literals;

namespace {

// The languages every page is shown in.
enum class Language { english, pseudo, german };

// The short name used in row names, log lines and screenshot file names. The final `return {}` is
// reached only for a value outside the three enumerators.
QString languageName(Language l)
{
    switch (l) {
    case Language::english: return QStringLiteral("en");
    case Language::pseudo: return QStringLiteral("pseudo");
    case Language::german: return QStringLiteral("de");
    }
    return {};
}

/// A started Nubo with the screens channel of the host, so pages are placed,
/// clamped and put full screen as on a desktop, and clocks the test moves.
struct Rig {
    // Holds preferences.json and the data directory. Both are removed when the Rig goes away.
    QTemporaryDir dir;
    HostChannels channels;
    // Places, clamps and covers the app's windows as on a desktop. windowCreated hands it each
    // window the app makes.
    host::ScreensChannel screens;
    // A fixed afternoon late in a month: the month grid and the streaks are full.
    LocalDateTime now = LocalDateTime::fromParts(2025, 3, 27, 14, 0);
    // Both values are counted from the same hour. waterPrompt moves `awake` and `sinceBoot`
    // forward together with `now`.
    Uptime uptime{std::chrono::hours(1), std::chrono::hours(1)};
    std::unique_ptr<Application> app;

    // The preferences file is written before the Application is built, because the config points
    // at it. The screens handler is registered before the app exists, so its first channel calls
    // are answered. The clock and uptime lambdas read `now` and `uptime` on each call, so a test
    // that changes these fields moves the app's time.
    explicit Rig(const QByteArray &prefs)
    {
        QFile f(dir.filePath(QStringLiteral("preferences.json")));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write preferences");
        f.write(prefs);
        f.close();
        channels.setHandler(channel::screens,
                            [this](const QString &m, const QVariantMap &a) { return screens.handle(m, a); });
        LocatorConfig config;
        config.preferencesPath = f.fileName();
        config.dataDirectory = dir.path();
        config.channels = &channels;
        config.clock = [this] { return now; };
        config.uptime = [this] { return uptime; };
        config.windowCreated = [this](QWindow *window) { screens.setApplicationWindow(window); };
        app = std::make_unique<Application>(std::move(config));
    }
    // The destructor body runs before the members are destroyed, so the screens are uncovered
    // while `app` is still alive.
    ~Rig() { screens.uncoverScreens(); }

    ServiceLocator &locator() { return app->locator(); }
    TimerEngine &engine() { return locator().get<TimerEngine>(); }
    QQuickWindow *window() const { return app->window(); }
    // Returns null when the window has no page yet. model() checks page() for that reason, but
    // callOn and most bring-ups dereference page() directly.
    QQuickItem *page() const { return window()->property("page").value<QQuickItem *>(); }
    QObject *model() const { return page() ? page()->property("model").value<QObject *>() : nullptr; }
    // Advances the timer engine by `n` ticks without moving `now` or the uptime.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            engine().tick();
    }
    // Starts the timer and lets time pass, a second a tick, until the water prompt shows.
    bool waterPrompt()
    {
        auto &reminders = locator().get<WaterReminderService>();
        engine().start();
        // Waits at most 3600 steps, one hour of simulated seconds. Each step ticks the reminders
        // first and then moves the clock and both uptimes forward by one second. It returns false
        // if no prompt appeared by then.
        for (int i = 0; i < 3600 && !reminders.isPromptShowing(); ++i) {
            reminders.tick();
            now = now + 1s;
            uptime.awake += 1s;
            uptime.sinceBoot += 1s;
        }
        return reminders.isPromptShowing();
    }
    // Calls a method on the first object of the page of that class (a pane's own view model).
    template <typename... Args>
    bool callOn(const char *className, const char *method, Args... args)
    {
        // Acts only on the first descendant of the page whose class inherits `className`, and
        // returns the invoke's result. It returns false when no such object is found.
        for (QObject *o : page()->findChildren<QObject *>()) {
            if (o->inherits(className))
                return QMetaObject::invokeMethod(o, method, args...);
        }
        return false;
    }
    bool show(const QString &location)
    {
        // Returns whether the window service reports success in putting up the page at `location`.
        return locator().get<WindowService>().showPopover(std::nullopt, location).ok();
    }
    // Three months of breaks and drinks, so every figure of the statistics shows.
    bool addHistory()
    {
        // Writes 92 days, from 91 days back up to today, and stamps each drink on its own day.
        // `now` is moved to each drink's time because add records the drink at the current clock
        // time. It is restored afterwards, so the closing skip lands at the real time.
        auto &db = locator().get<StatsDatabase>();
        auto &water = locator().get<WaterRepository>();
        const LocalDateTime today = now.startOfDay();
        const LocalDateTime was = now;
        int streak = 0;
        for (int back = 91; back >= 0; --back) {
            const LocalDateTime day = today - std::chrono::days(back);
            // Today always has 3 breaks. A day where (back*7+3) is divisible by 9 has none and
            // resets the streak: for back=6, 45 % 9 = 0. Otherwise the count is 1+(back*5)%7: for
            // back=5, 1+4 gives 5 breaks and 5*47+5 = 240 focus minutes.
            const int breaks = back == 0 ? 3 : (back * 7 + 3) % 9 == 0 ? 0 : 1 + (back * 5) % 7;
            streak = breaks > 0 ? streak + 1 : 0;
            const auto stats = DailyStats{}
                                   .withBreaksTaken(breaks)
                                   .withFocusMinutes(breaks * 47 + back % 13)
                                   .withSkipsUsed(back % 3)
                                   .withStreak(streak);
            if (!db.writeDaily(day.dayKey(), stats.toJson()).ok())
                return false;
            // There are 2 to 7 drinks a day, from 150 to 450 ml, starting at 08:00 and 83 minutes
            // apart. For back=5 that is 2+3 = 5 drinks, and the first is 150+250 = 400 ml at
            // 08:05.
            for (int i = 0; i < 2 + (back * 3) % 6; ++i) {
                now = day + std::chrono::hours(8) + std::chrono::minutes(i * 83 + back % 11);
                (void)water.add(150 + ((back + i) * 50) % 350);
            }
        }
        // A failed daily write returns early, before this line, and leaves `now` at the last
        // drink's time. The row then fails anyway.
        now = was;
        return water.recordSkip().ok();
    }
};

/// One page in one state: the stored settings it starts from and how it is brought up.
struct PageCase {
    // Used as the data row's name, as the failure message when bringUp returns false, and in
    // screenshot file names.
    QByteArray name;
    QByteArray prefs;
    // Runs after the app has started. It returns false when the state or page it aims for could
    // not be reached.
    std::function<bool(Rig &)> bringUp;
};

// Every case except onboarding starts past onboarding, with the user name "Sam". The allow list
// accepts that name in the pseudo-locale.
const QByteArray done = R"("onboarding_done": true, "user_name": "Sam")";

// prefsWith() gives {done}, and prefsWith(R"("a": 1)") gives {done, "a": 1}. `more` must be bare
// JSON members without braces.
QByteArray prefsWith(const QByteArray &more = {})
{
    return "{" + done + (more.isEmpty() ? QByteArray() : ", " + more) + "}";
}

std::vector<PageCase> pageCases()
{
    std::vector<PageCase> out;
    // The timer popover, at rest, counting, paused, with its menu open.
    out.push_back({"timer", prefsWith(), [](Rig &r) { return r.show(QStringLiteral("/")); }});
    out.push_back({"timer working", prefsWith(R"("water_enabled": true)"), [](Rig &r) {
                       (void)r.locator().get<WaterRepository>().add(1250);
                       r.engine().start();
                       r.ticks(90);
                       return r.show(QStringLiteral("/"));
                   }});
    out.push_back({"timer paused", prefsWith(), [](Rig &r) {
                       r.engine().start();
                       r.ticks(30);
                       r.engine().pause();
                       return r.show(QStringLiteral("/"));
                   }});
    out.push_back({"timer menu", prefsWith(), [](Rig &r) {
                       if (!r.show(QStringLiteral("/")))
                           return false;
                       // The menu is looked up by object name. The row fails if the page has no
                       // "moreMenu" or if the menu cannot be opened.
                       auto *menu = r.page()->findChild<QObject *>(QStringLiteral("moreMenu"));
                       return menu && QMetaObject::invokeMethod(menu, "open");
                   }});
    out.push_back({"timer shared", prefsWith(), [](Rig &r) {
                       return r.show(QStringLiteral("/"))
                              && QMetaObject::invokeMethod(r.model(), "share", Q_ARG(QRectF, QRectF()));
                   }});
    out.push_back({"timer away", prefsWith(), [](Rig &r) {
                       r.engine().start();
                       r.engine().stepAway(30min);
                       r.ticks(5);
                       return r.show(QStringLiteral("/"));
                   }});
    out.push_back({"timer warning", prefsWith(R"("work_minutes": 2, "notifications_enabled": false)"), [](Rig &r) {
                       r.engine().start();
                       r.ticks(90);
                       return r.show(QStringLiteral("/"));
                   }});
    out.push_back({"timer snoozed", prefsWith(R"("work_minutes": 2)"), [](Rig &r) {
                       r.engine().start();
                       r.ticks(90);
                       r.engine().snooze();
                       r.ticks(20);
                       return r.show(QStringLiteral("/"));
                   }});
    out.push_back({"timer held", prefsWith(R"("work_minutes": 2)"), [](Rig &r) {
                       r.engine().start();
                       r.engine().setBreakHold(true);
                       r.ticks(120);
                       return r.show(QStringLiteral("/"));
                   }});
    out.push_back({"timer idle-paused", prefsWith(), [](Rig &r) {
                       r.engine().start();
                       r.engine().pauseForIdle(7min);
                       return r.show(QStringLiteral("/"));
                   }});
    // Onboarding, every card.
    for (const char *step : {"0", "1", "2", "3", "4"}) {
        // These rows use "{}" preferences, so onboarding is not done. After the page is shown, the
        // router jumps to the card. The captured `step` points at a string literal, so it stays
        // valid whenever the lambda runs.
        out.push_back({QByteArray("onboarding step=") + step, "{}", [step](Rig &r) {
                           if (!r.show(QStringLiteral("/onboarding")))
                               return false;
                           r.locator().get<AppRouter>().go(QStringLiteral("/onboarding?step=") + QLatin1String(step));
                           return true;
                       }});
    }
    // The cards the window service puts up by itself.
    out.push_back({"heads-up", prefsWith(R"("work_minutes": 2)"), [](Rig &r) {
                       // No show call here or in the next three rows: the engine's own ticks make
                       // the window service put up the card, and the test then waits for the
                       // window to become visible.
                       r.engine().start();
                       r.ticks(60 + 13);
                       return true;
                   }});
    out.push_back({"heads-up calm", prefsWith(R"("work_minutes": 2, "prompt_ignored_heads_up": 3)"), [](Rig &r) {
                       r.engine().start();
                       r.ticks(60 + 13);
                       return true;
                   }});
    // The break comes due while the hold is on, and is released after 120 ticks. The five ticks
    // after the release let the card come up.
    out.push_back({"catch-up", prefsWith(R"("work_minutes": 2, "break_mode": "medium")"), [](Rig &r) {
                       r.engine().start();
                       r.engine().setBreakHold(true);
                       r.ticks(120);
                       r.engine().setBreakHold(false);
                       r.ticks(5);
                       return true;
                   }});
    out.push_back({"welcome-back", prefsWith(), [](Rig &r) {
                       r.engine().start();
                       r.engine().pauseForIdle(25min);
                       r.engine().resumeFromIdle();
                       return true;
                   }});
    out.push_back({"water", prefsWith(R"("water_enabled": true)"), [](Rig &r) { return r.waterPrompt(); }});
    out.push_back({"water typed", prefsWith(R"("water_enabled": true)"), [](Rig &r) {
                       if (!r.waterPrompt())
                           return false;
                       QObject *vm = nullptr;
                       // The card can appear after bringUp's first look, so this polls up to 200 ×
                       // 10 ms = 2 s until the page's model is the water card's view model. The
                       // assignment inside the condition keeps the last model seen.
                       for (int i = 0; i < 200 && !((vm = r.model()) && vm->inherits("nubo::WaterCardViewModel")); ++i)
                           QTest::qWait(10);
                       // An amount out of range: the error line shows.
                       return vm && QMetaObject::invokeMethod(vm, "toggleOther")
                              && QMetaObject::invokeMethod(vm, "setTypedText", Q_ARG(QString, QStringLiteral("5000")));
                   }});
    // The break, under way in each mode, completed, and after the emergency skips.
    const QByteArray breakPrefs = prefsWith(R"("break_minutes": 2, "break_mode": "medium")");
    out.push_back({"break", breakPrefs, [](Rig &r) {
                       r.engine().start();
                       r.engine().takeBreakNow();
                       r.ticks(12);
                       return true;
                   }});
    for (const char *mode : {"easy", "hard"}) {
        out.push_back({QByteArray("break ") + mode,
                       prefsWith(R"("break_minutes": 2, "break_mode": ")" + QByteArray(mode) + "\""), [](Rig &r) {
                           r.engine().start();
                           r.engine().takeBreakNow();
                           r.ticks(12);
                           return true;
                       }});
    }
    out.push_back({"break completed", breakPrefs, [](Rig &r) {
                       r.engine().start();
                       r.engine().takeBreakNow();
                       // Ticks until the engine reports a completed break, at most 3600 times. The
                       // row's result says whether it got there.
                       for (int i = 0; i < 3600 && !std::holds_alternative<TimerBreakComplete>(r.engine().state()); ++i)
                           r.engine().tick();
                       return std::holds_alternative<TimerBreakComplete>(r.engine().state());
                   }});
    out.push_back({"break disappointed", breakPrefs, [](Rig &r) {
                       r.engine().start();
                       r.engine().takeBreakNow();
                       r.ticks(12);
                       QObject *vm = nullptr;
                       // This uses the same two-second poll as the water card, for the break
                       // session's view model. Skip is tapped twice.
                       for (int i = 0; i < 200 && !((vm = r.model()) && vm->inherits("nubo::BreakSessionViewModel"));
                            ++i)
                           QTest::qWait(10);
                       return vm && QMetaObject::invokeMethod(vm, "tapEmergencySkip")
                              && QMetaObject::invokeMethod(vm, "tapEmergencySkip");
                   }});
    // The main windows: every settings pane, the statistics, stepping away.
    for (const char *pane : {"timer", "breakMode", "exercises", "water", "smartPausing", "general"}) {
        out.push_back({QByteArray("settings pane=") + pane, prefsWith(R"("water_enabled": true)"),
                       [pane](Rig &r) { return r.show(QStringLiteral("/settings?pane=") + QLatin1String(pane)); }});
    }
    // 37 work minutes, with working hours turned on through the pane's own view model found by
    // class name.
    out.push_back({"settings pane=timer custom hours", prefsWith(R"("work_minutes": 37)"), [](Rig &r) {
                       return r.show(QStringLiteral("/settings?pane=timer"))
                              && r.callOn("nubo::WorkingHoursViewModel", "setEnabled", Q_ARG(bool, true));
                   }});
    out.push_back({"settings pane=breakMode hard", prefsWith(R"("break_mode": "hard")"),
                   [](Rig &r) { return r.show(QStringLiteral("/settings?pane=breakMode")); }});
    out.push_back({"settings pane=breakMode easy", prefsWith(R"("break_mode": "easy")"),
                   [](Rig &r) { return r.show(QStringLiteral("/settings?pane=breakMode")); }});
    // Adds an always-hold rule for Firefox. Firefox is on the allow list, so the app name is not
    // reported as English in the pseudo-locale.
    out.push_back({"settings pane=smartPausing rules", prefsWith(), [](Rig &r) {
                       return r.show(QStringLiteral("/settings?pane=smartPausing"))
                              && r.callOn("nubo::FullScreenHoldViewModel", "setRule",
                                          Q_ARG(QString, QStringLiteral("Firefox")), Q_ARG(bool, true));
                   }});
    out.push_back({"stats", prefsWith(), [](Rig &r) { return r.show(QStringLiteral("/stats")); }});
    out.push_back({"stats history", prefsWith(R"("water_enabled": true)"),
                   [](Rig &r) { return r.addHistory() && r.show(QStringLiteral("/stats")); }});
    // setProperty returns false if the model has no such property, and the row then fails. A page
    // without a model dereferences null here.
    out.push_back({"stats history year", prefsWith(R"("water_enabled": true)"), [](Rig &r) {
                       return r.addHistory() && r.show(QStringLiteral("/stats"))
                              && r.model()->setProperty("waterYear", true);
                   }});
    out.push_back({"stats export", prefsWith(), [](Rig &r) {
                       if (!r.show(QStringLiteral("/stats")))
                           return false;
                       auto *dialog = r.page()->findChild<QObject *>(QStringLiteral("exportDialog"));
                       return dialog && QMetaObject::invokeMethod(dialog, "open");
                   }});
    out.push_back({"step-away", prefsWith(), [](Rig &r) {
                       r.engine().start();
                       if (!r.show(QStringLiteral("/step-away")))
                           return false;
                       // Starts the timer first so the step-away page opens while the timer is
                       // counting, then selects option 3 on its model.
                       return QMetaObject::invokeMethod(r.model(), "select", Q_ARG(int, 3));
                   }});
    return out;
}

// Texts that are right in any language: figures, times, the user's own words,
// and names the locale spells (never a catalogue's), each with why.
struct Allowed {
    // Matched against a whole text. Each pattern is anchored at both ends.
    QRegularExpression text;
    const char *why;
};

const std::vector<Allowed> &allowList()
{
    // Built once. The path pattern accepts an optional "~" followed by "/" and no spaces, for
    // example "~/Documents".
    static const std::vector<Allowed> list = {
        {QRegularExpression(QStringLiteral("^Sam$")), "the user's name, typed in"},
        {QRegularExpression(QStringLiteral("^Nubo$")), "the app's name"},
        {QRegularExpression(QStringLiteral("^Firefox$")), "an application's name, from the desktop"},
        {QRegularExpression(QStringLiteral("^~?/\\S*$")), "a path: the user's folders are named on disk"},
    };
    return list;
}

// Whether a text, or the English left in it, is on the allow list.
bool isAllowed(const QString &text, const QString &english)
{
    // Tests both the whole text and the English left after brackets are removed. So "Sam" passes
    // alone, and an allowed name next to translated words passes through its leftover.
    return std::any_of(allowList().begin(), allowList().end(), [&](const Allowed &a) {
        return a.text.match(text).hasMatch() || a.text.match(english).hasMatch();
    });
}

// What the locale names itself (weekdays, months): right in any catalogue.
bool isLocaleName(const QString &text)
{
    // Filled once, from the default QLocale as it is on the first call. It holds every weekday and
    // month name in long, short and narrow forms, both formatted and standalone.
    static const std::set<QString> names = [] {
        std::set<QString> out;
        const QLocale l;
        for (int d = 1; d <= 7; ++d) {
            for (const auto f : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat}) {
                out.insert(l.dayName(d, f));
                out.insert(l.standaloneDayName(d, f));
            }
        }
        for (int m = 1; m <= 12; ++m) {
            for (const auto f : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat}) {
                out.insert(l.monthName(m, f));
                out.insert(l.standaloneMonthName(m, f));
            }
        }
        return out;
    }();
    return names.count(text) > 0;
}

// The words of a pseudo-locale text left outside its brackets: English that no
// tr() reached. Tags, figures and signs are not words.
QString untranslatedPart(const QString &text)
{
    // Tags go first, so markup such as <b> is not taken for English words.
    static const QRegularExpression tags(QStringLiteral("<[^<>]*>"));
    static const QRegularExpression bracketed(QStringLiteral(R"(\[[^\[\]]*\])"));
    QString rest = text;
    rest.remove(tags);
    // Brackets inside brackets (a translated text with a translated argument) go from the inside out.
    for (qsizetype before = -1; before != rest.size();) {
        before = rest.size();
        rest.remove(bracketed);
    }
    // Only runs of two or more ASCII letters count. Single letters, accented letters, digits and
    // signs are not words, so "[Štárt~~] now" leaves "now".
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList words;
    for (auto it = word.globalMatch(rest); it.hasNext();) {
        const QString w = it.next().captured();
        if (!isLocaleName(w))
            words << w;
    }
    return words.join(u' ');
}

// An item is hidden when it or any ancestor is invisible or has opacity at or below 0.01. Opacity
// is read per item, not multiplied down the chain.
bool effectivelyShown(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0.01)
            return false;
    }
    return true;
}

// Strips the "_QML…" suffix that QML-made subclasses carry and the "QQuick" prefix, so
// "QQuickText" becomes "Text".
QString typeName(const QObject *o)
{
    QString name = QString::fromLatin1(o->metaObject()->className());
    name = name.section(QStringLiteral("_QML"), 0, 0);
    if (name.startsWith(u"QQuick"))
        name = name.mid(6);
    return name;
}

// Where an item is: the named ancestors (and the item's own type) from the page down.
QString pathOf(const QQuickItem *item, const QQuickItem *root)
{
    // Climbs until `root`, which is not included, or the top. Only named ancestors are listed,
    // plus the item's type if the item itself is unnamed. An unnamed Text under "header" gives
    // "header/Text".
    QStringList parts;
    for (const QQuickItem *i = item; i && i != root; i = i->parentItem()) {
        if (!i->objectName().isEmpty())
            parts.prepend(i->objectName());
        else if (i == item)
            parts.prepend(typeName(i));
    }
    return parts.join(u'/');
}

// A tool tip beside or just above the text that shows it whole: an elided text
// the user can still read.
bool hasFullTextToolTip(const QQuickItem *item, const QString &text)
{
    // The control's own, perhaps made by a loader only once the text is cut.
    int level = 0;
    // Looks in the item and up to two of its ancestors (levels 0 to 2), searching all their
    // descendants. A tool tip counts only if its text equals the shown text exactly.
    for (const QQuickItem *i = item; i && level < 3; i = i->parentItem(), ++level) {
        for (const QObject *child : i->findChildren<QObject *>()) {
            if (child->inherits("QQuickToolTip") && child->property("text").toString() == text)
                return true;
        }
    }
    return false;
}

QRectF sceneRect(const QQuickItem *item, const QRectF &local)
{
    return item->mapRectToScene(local);
}

// Returns 0 when the item has no "border" property, so items other than Rectangles never count as
// bordered.
qreal borderWidth(const QQuickItem *rectangle)
{
    const auto *border = rectangle->property("border").value<QObject *>();
    return border ? border->property("width").toReal() : 0;
}

// What every untranslated finding says.
const QString missedTr = QStringLiteral("(a missed tr)");

struct Finding {
    QString path;
    QString text;
    QString what;
};

// Differences of up to one unit are ignored, so sub-pixel rounding of sizes and positions raises
// no finding.
constexpr qreal tolerance = 1.0;

// Checks one text item; what it finds goes to `out`.
void checkText(QQuickItem *item, const QQuickItem *root, bool pseudo, std::vector<Finding> &out)
{
    const QString text = item->property("text").toString();
    // Blank texts draw nothing and are left out of every check, including the overlap lists built
    // in walk.
    if (text.trimmed().isEmpty())
        return;
    const auto report = [&](const QString &what) { out.push_back({pathOf(item, root), text, what}); };
    const qreal width = item->width();
    const qreal height = item->height();
    const qreal implicitWidth = item->implicitWidth();
    const qreal contentWidth = item->property("contentWidth").toReal();
    const qreal contentHeight = item->property("contentHeight").toReal();
    const bool elides = item->property("elide").toInt() != 0;
    const bool wraps = item->property("wrapMode").toInt() != 0;
    const bool clips = item->clip();

    // Cutting a text short is accepted only when a nearby tool tip shows the whole text.
    if (item->property("truncated").toBool() && !hasFullTextToolTip(item, text))
        report(QStringLiteral("truncated (width %1, needs %2), no tool tip with the whole text")
                   .arg(width)
                   .arg(implicitWidth));
    // Through the `else`, a text already reported as too wide is not reported again for its
    // content width. contentWidth goes past the width when wrapping cannot break a single long
    // word.
    if (!elides && !wraps && implicitWidth > width + tolerance)
        report(QStringLiteral("wider than its box without elide or wrap: implicitWidth %1 > width %2")
                   .arg(implicitWidth)
                   .arg(width));
    else if (contentWidth > width + tolerance && !clips)
        report(QStringLiteral("a word wider than its box: contentWidth %1 > width %2").arg(contentWidth).arg(width));
    // Truncated texts are reported above, so their height is not checked again.
    if (contentHeight > height + tolerance && !clips && !item->property("truncated").toBool())
        report(QStringLiteral("taller than its box: contentHeight %1 > height %2").arg(contentHeight).arg(height));

    // The text as drawn stays inside every ancestor that clips or draws a card
    // round it; a flickable's axes that scroll may hold more than they show.
    const QRectF drawn = sceneRect(item, item->boundingRect()).intersected(sceneRect(item, item->clipRect()));
    // Walks up from the parent. The loop stops at the first ancestor the text runs out of, or at
    // the first flickable, so ancestors above a flickable are never checked.
    for (const QQuickItem *a = item->parentItem(); a; a = a->parentItem()) {
        const bool flickable = a->inherits("QQuickFlickable");
        // A control draws its card as its background, beside its content rather than round it.
        const auto *background =
            a->inherits("QQuickControl") ? a->property("background").value<QQuickItem *>() : nullptr;
        // A control's visible background stands in for the control when judging whether a card is
        // drawn and where its edges are.
        const QQuickItem *shape = background && background->isVisible() ? background : a;
        // A card is a rectangle with a colour that is not fully transparent, or with a border. The
        // page root never counts, so the page's own backdrop is not a card.
        const bool card = shape->inherits("QQuickRectangle") && a != root
                          && (shape->property("color").value<QColor>().alpha() > 0 || borderWidth(shape) > 0);
        // The window itself ends where its content item does.
        const bool window = !a->parentItem();
        if (!a->clip() && !card && !flickable && !window)
            continue;
        // Shapes with no area are skipped, because every text would seem to run out of them.
        if (shape->width() <= 0 || shape->height() <= 0)
            continue;
        const QRectF box = sceneRect(shape, QRectF(0, 0, shape->width(), shape->height()));
        // An axis with more content than view scrolls, and the text may lie beyond it. A
        // flickable's vertical axis is never checked, so text below the fold passes.
        const bool scrollsY = flickable && a->property("contentHeight").toReal() > a->height() + tolerance;
        const bool scrollsX = flickable && a->property("contentWidth").toReal() > a->width() + tolerance;
        const bool outX =
            !scrollsX && (drawn.left() < box.left() - tolerance || drawn.right() > box.right() + tolerance);
        const bool outY = !scrollsY && !flickable
                          && (drawn.top() < box.top() - tolerance || drawn.bottom() > box.bottom() + tolerance);
        if (outX || outY) {
            report(QStringLiteral("runs out of %1 %2: text %3,%4 %5×%6, box %7,%8 %9×%10")
                       .arg(a->clip() ? QStringLiteral("clipping")
                            : window  ? QStringLiteral("the window")
                                      : QStringLiteral("card"),
                            pathOf(a, root))
                       .arg(drawn.x())
                       .arg(drawn.y())
                       .arg(drawn.width())
                       .arg(drawn.height())
                       .arg(box.x())
                       .arg(box.y())
                       .arg(box.width())
                       .arg(box.height()));
            // Only the innermost box the text leaves is reported.
            break;
        }
        if (flickable)
            break;
    }

    if (pseudo) {
        const QString english = untranslatedPart(text);
        if (!english.isEmpty()) {
            // A finding is made only when some English is left and neither the text nor that
            // leftover matches the allow list.
            const bool allowed = isAllowed(text, english);
            if (!allowed)
                report(QStringLiteral("plain English in the pseudo-locale %1: \"%2\"").arg(missedTr, english));
        }
    }
}

// The words a shown item says without showing them (its tool tip, its name and
// description for a screen reader) are translated as well.
void checkUnseenTexts(QQuickItem *item, const QQuickItem *root, std::vector<Finding> &out)
{
    // Works like the pseudo check in checkText, but labels the finding with where the text lives.
    const auto check = [&](const QString &text, const char *what) {
        const QString english = untranslatedPart(text);
        if (english.isEmpty())
            return;
        const bool allowed = isAllowed(text, english);
        if (!allowed)
            out.push_back({pathOf(item, root), text,
                           QStringLiteral("%1 in plain English in the pseudo-locale %2: \"%3\"")
                               .arg(QLatin1String(what), missedTr, english)});
    };
    // Reads an item's own "toolTipText" property. Items without one give an empty string and so no
    // finding.
    check(item->property("toolTipText").toString(), "tool tip");
    // Only items with a valid accessible interface are checked here.
    if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(item); a && a->isValid()) {
        // A text item's name is its text, checked with it.
        if (!item->inherits("QQuickText"))
            check(a->text(QAccessible::Name), "accessible name");
        check(a->text(QAccessible::Description), "accessible description");
    }
}

// What of an item can be seen: its box within every clipping ancestor.
QRectF visibleRect(const QQuickItem *item, QRectF rect)
{
    // A text or control that is wholly clipped away gets an empty rectangle, which never overlaps
    // anything.
    rect = item->mapRectToScene(rect);
    for (const QQuickItem *a = item->parentItem(); a; a = a->parentItem()) {
        if (a->clip())
            rect = rect.intersected(a->mapRectToScene(QRectF(0, 0, a->width(), a->height())));
    }
    return rect;
}

// Counts the item itself as under itself.
bool isUnder(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (i == ancestor)
            return true;
    }
    return false;
}

// A dimmed layer over the page (a dialog): its first child a see-through
// rectangle as large as itself.
bool isScrimLayer(const QQuickItem *item)
{
    // A scrim has an alpha strictly between 0 and 255 and covers at least the parent's size. Fully
    // transparent and opaque first children do not count.
    const auto children = item->childItems();
    if (children.isEmpty() || !children.front()->inherits("QQuickRectangle"))
        return false;
    const QQuickItem *scrim = children.front();
    const int alpha = scrim->property("color").value<QColor>().alpha();
    return alpha > 0 && alpha < 255 && scrim->width() >= item->width() && scrim->height() >= item->height();
}

// Pop-ups on the overlay and dimmed dialogs stand above the page: they may cover it.
const QQuickItem *layerOf(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        // Returns the nearest ancestor that is an overlay, a popup or a dimmed layer, or null for
        // items on the page itself. Items in different layers may cover one another.
        if (i->inherits("QQuickOverlay") || i->inherits("QQuickPopupItem") || isScrimLayer(i))
            return i;
    }
    return nullptr;
}

// Starts from the parent, so a control is not in itself.
bool isInControl(const QQuickItem *item)
{
    for (const QQuickItem *i = item->parentItem(); i; i = i->parentItem()) {
        if (i->inherits("QQuickControl"))
            return true;
    }
    return false;
}

struct Shown {
    QQuickItem *item;
    QRectF rect;
};

// A subtree that is not shown is skipped as a whole. Text items are checked as they are met.
// Non-blank texts and controls with an area are collected with their visible boxes for the overlap
// pass that runs after the walk.
void walk(QQuickItem *item, const QQuickItem *root, bool pseudo, std::vector<Finding> &out, std::vector<Shown> &texts,
          std::vector<Shown> &controls)
{
    if (!effectivelyShown(item))
        return;
    if (item->inherits("QQuickText")) {
        checkText(item, root, pseudo, out);
        if (!item->property("text").toString().trimmed().isEmpty())
            texts.push_back({item, visibleRect(item, item->boundingRect())});
    }
    // Controls, and fields (a text field is a text input, not a control).
    const bool control =
        item->inherits("QQuickControl") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    if (control && item->width() > 0 && item->height() > 0)
        controls.push_back({item, visibleRect(item, QRectF(0, 0, item->width(), item->height()))});
    if (pseudo)
        checkUnseenTexts(item, root, out);
    for (QQuickItem *child : item->childItems())
        walk(child, root, pseudo, out, texts, controls);
}

// A text or a control that another control or text stands over (or under): a
// layout that ran out of room, as a page too short for what it holds.
void checkOverlaps(const QQuickItem *root, const std::vector<Shown> &texts, const std::vector<Shown> &controls,
                   std::vector<Finding> &out)
{
    // The overlap must be more than one unit in both width and height, so boxes that touch or
    // share an edge do not count.
    const auto overlap = [](const QRectF &a, const QRectF &b) {
        const QRectF both = a.intersected(b);
        return both.width() > tolerance && both.height() > tolerance;
    };
    // Pairs where one item is inside the other are never reported, and neither are pairs in
    // different layers. A menu over the page and a button's own content are therefore left alone.
    const auto related = [](const QQuickItem *a, const QQuickItem *b) {
        return isUnder(a, b) || isUnder(b, a) || layerOf(a) != layerOf(b);
    };
    // A control's own label is checked with its control.
    for (const Shown &t : texts) {
        if (isInControl(t.item))
            continue;
        for (const Shown &c : controls) {
            if (!related(t.item, c.item) && overlap(t.rect, c.rect))
                out.push_back({pathOf(t.item, root), t.item->property("text").toString(),
                               QStringLiteral("overlaps the control %1").arg(pathOf(c.item, root))});
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Shown &a = texts[i];
            const Shown &b = texts[j];
            if (!related(a.item, b.item) && overlap(a.rect, b.rect))
                out.push_back({pathOf(a.item, root), a.item->property("text").toString(),
                               QStringLiteral("overlaps the text %1 \"%2\"")
                                   .arg(pathOf(b.item, root), b.item->property("text").toString())});
        }
    }
    // Two sibling controls whose boxes overlap are reported. For a control with no "text" property
    // the finding's text is empty.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Shown &a = controls[i];
            const Shown &b = controls[j];
            if (!related(a.item, b.item) && overlap(a.rect, b.rect))
                out.push_back({pathOf(a.item, root), a.item->property("text").toString(),
                               QStringLiteral("overlaps the control %1").arg(pathOf(b.item, root))});
        }
    }
}

// Collects all shown texts and controls first and then compares them, so overlaps are found across
// the whole tree under `item`.
void walk(QQuickItem *item, const QQuickItem *root, bool pseudo, std::vector<Finding> &out)
{
    std::vector<Shown> texts;
    std::vector<Shown> controls;
    walk(item, root, pseudo, out, texts, controls);
    checkOverlaps(root, texts, controls, out);
}

} // namespace

class TestLayoutCut : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The screen the windows are placed and clamped on.
        QScreen *screen = QGuiApplication::primaryScreen();
        // Logged so that the runs at scale 1 and scale 2 can be told apart in the output.
        qInfo("screen %dx%d points, device pixel ratio %g", screen->geometry().width(), screen->geometry().height(),
              screen->devicePixelRatio());
    }

    // The checks themselves, on texts made to fail (and two that must pass).
    void checks_findEachFault_data()
    {
        // Each row is a QML snippet and a piece of the expected finding. An empty piece means the
        // snippet must produce no finding at all.
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits") << QByteArray(R"(Text { text: "[Štárt~~]"; width: 200 })") << QString();
        QTest::newRow("too wide") << QByteArray(R"(Text { text: "[Á łöñg líñé öf téxt~~~~]"; width: 40 })")
                                  << QStringLiteral("wider than its box");
        QTest::newRow("elided") << QByteArray(
            R"(Text { text: "[Á łöñg líñé öf téxt~~~~]"; width: 40; elide: Text.ElideRight })")
                                << QStringLiteral("truncated");
        QTest::newRow("elided, tool tip") << QByteArray(R"(Text {
            id: t; text: "[Á łöñg líñé öf téxt~~~~]"; width: 40; elide: Text.ElideRight
            ToolTip { text: t.text } })") << QString();
        QTest::newRow("long word wrapped")
            << QByteArray(R"(Text { text: "[Dónáúdámpfšçhíffáhrt~~~~~~~~]"; width: 40; wrapMode: Text.WordWrap })")
            << QStringLiteral("a word wider than its box");
        QTest::newRow("taller than its box")
            << QByteArray(R"(Text { text: "[Á łöñg líñé öf téxt~~~~]"; width: 40; height: 20; wrapMode: Text.Wrap })")
            << QStringLiteral("taller than its box");
        QTest::newRow("out of its card") << QByteArray(R"(Rectangle { color: "white"; width: 60; height: 30
            Text { x: 30; text: "[Štárt~~]" } })")
                                         << QStringLiteral("runs out of card");
        QTest::newRow("out of its control's card") << QByteArray(R"(Button { width: 60; height: 30
            background: Rectangle { color: "white" }
            contentItem: Item { Text { x: 30; text: "[Štárt~~]" } } })")
                                                   << QStringLiteral("runs out of card");
        QTest::newRow("clipped") << QByteArray(R"(Item { clip: true; width: 60; height: 30
            Text { y: 20; text: "[Štárt~~]" } })")
                                 << QStringLiteral("runs out of clipping");
        QTest::newRow("below the fold") << QByteArray(
            R"(Flickable { width: 200; height: 30; contentHeight: 100; clip: true
            Text { y: 60; text: "[Štárt~~]" } })")
                                        << QString();
        QTest::newRow("missed tr") << QByteArray(R"(Text { text: "[Štárt~~] now" })")
                                   << QStringLiteral("missed tr): \"now\"");
        QTest::newRow("figures and the user's name") << QByteArray(R"(Text { text: "12:30 · Sam" })") << QString();
        QTest::newRow("accessible name") << QByteArray(
            R"(Rectangle { width: 20; height: 20; Accessible.role: Accessible.Button; Accessible.name: "Start" })")
                                         << QStringLiteral("accessible name in plain English");
        QTest::newRow("accessible name translated") << QByteArray(
            R"(Rectangle { width: 20; height: 20; Accessible.role: Accessible.Button; Accessible.name: "[Štárt~~]"; Accessible.description: "[Štárt~~] [ñöw~~]" })")
                                                    << QString();
        QTest::newRow("overlapping controls") << QByteArray(R"(Item { width: 200; height: 100
            Button { width: 100; height: 40; text: "[Öñé~~]" }
            Button { y: 20; width: 100; height: 40; text: "[Twö~~]" } })")
                                              << QStringLiteral("overlaps the control");
        QTest::newRow("overlapping texts") << QByteArray(R"(Column { width: 100
            Item { width: 100; height: 16; Text { width: 100; wrapMode: Text.Wrap; text: "[Á łöñg líñé öf téxt~~~~]" } }
            Text { text: "[Štárt~~]" } })") << QStringLiteral("overlaps the text");
        QTest::newRow("hidden") << QByteArray(R"(Text { visible: false; text: "Start"; width: 2 })") << QString();
    }
    void checks_findEachFault()
    {
        QFETCH(QByteArray, item);
        QFETCH(QString, expected);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The snippet is placed inside a 400 × 300 Item, with QtQuick and the Basic controls
        // imported.
        component.setData("import QtQuick\nimport QtQuick.Controls.Basic\nItem { width: 400; height: 300\n" + item
                              + "\n}",
                          QUrl(QStringLiteral("qrc:/test/Checks.qml")));
        std::unique_ptr<QObject> made(component.create());
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *root = qobject_cast<QQuickItem *>(made.get());
        QQuickWindow window;
        // The snippet is put in a window that is shown and exposed, so sizes, layout and
        // accessibility exist when the walk runs.
        root->setParentItem(window.contentItem());
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        std::vector<Finding> found;
        // The wrapper is both the start and the root, so it is never a card. The pseudo-locale
        // checks always run, which is why the snippets use bracketed text.
        walk(root, root, true, found);
        QStringList whats;
        for (const Finding &f : found)
            whats << f.what;
        // When a finding is expected, each finding must contain it. For example, the "too wide"
        // row fails if it also reports running out of a card.
        if (expected.isEmpty())
            QVERIFY2(found.empty(), qPrintable(whats.join(u'\n')));
        else
            QVERIFY2(!found.empty() && whats.filter(expected).size() == whats.size(), qPrintable(whats.join(u'\n')));
    }

    // One row for each case in each language, named like "timer paused de". page() rebuilds the
    // cases and picks by index, so pageCases must list them in the same order on every call.
    void page_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("index");
        const auto cases = pageCases();
        for (const Language l : {Language::english, Language::german, Language::pseudo}) {
            for (std::size_t i = 0; i < cases.size(); ++i) {
                QTest::addRow("%s %s", cases[i].name.constData(), qPrintable(languageName(l))) << int(l) << int(i);
            }
        }
    }

    void page()
    {
        QFETCH(int, language);
        QFETCH(int, index);
        const PageCase page = pageCases()[std::size_t(index)];
        const bool pseudo = Language(language) == Language::pseudo;
        // The language as Nubo's start finds it: the session's languages, or the pseudo-locale asked for.
        const auto restore = qScopeGuard([] {
            removeTranslations();
            qunsetenv(PseudoTranslator::environmentVariable);
        });
        // Set before the Rig and the app are built, so the app's start sees it.
        if (pseudo)
            qputenv(PseudoTranslator::environmentVariable, "1");
        // Whatever the session running the test speaks.
        const bool german = Language(language) == Language::german;
        // The pseudo-locale run installs English, and the pseudo-locale is asked for through the
        // environment instead.
        installTranslations(*qApp, {german ? QStringLiteral("de-DE") : QStringLiteral("en-US")});
        QCOMPARE(translationLocale().language(), german ? QLocale::German : QLocale::English);

        Rig rig(page.prefs);
        QVERIFY(rig.app->start().ok());
        QVERIFY2(page.bringUp(rig), page.name.constData());
        QQuickWindow *window = rig.window();
        QTRY_VERIFY(window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Loaders, layouts and the first frame settle.
        QTest::qWait(400);
        QVERIFY(rig.page());

        // NUBO_LAYOUT_SHOTS=<folder>: each page saved as a picture, to look at.
        if (const QString shots = qEnvironmentVariable("NUBO_LAYOUT_SHOTS"); !shots.isEmpty()) {
            const QString file = QStringLiteral("%1/%2-%3-scale%4.png")
                                     .arg(shots,
                                          QString::fromLatin1(page.name).replace(
                                              QRegularExpression(QStringLiteral("[ =]")), QStringLiteral("-")),
                                          languageName(Language(language)))
                                     .arg(window->devicePixelRatio());
            QVERIFY(window->grabWindow().save(file));
        }
        std::vector<Finding> found;
        // Pop-ups (the menu, the export dialog) are on the window's overlay, under its content item.
        walk(window->contentItem(), rig.page(), pseudo, found);
        const QSize size = window->size();
        qsizetype cut = 0;
        // Every finding is logged before any check fails, so one failing run lists all its faults.
        for (const Finding &f : found) {
            qInfo().noquote()
                << QStringLiteral("%1 | %2 | \"%3\" | %4").arg(QString::fromLatin1(page.name), f.path, f.text, f.what);
            cut += f.what.contains(missedTr) ? 0 : 1;
        }
        const auto summary = [&](const char *what, qsizetype count) {
            return QStringLiteral("%1 (%2, window %3×%4): %5 texts %6, listed above")
                .arg(QString::fromLatin1(page.name), languageName(Language(language)))
                .arg(size.width())
                .arg(size.height())
                .arg(count)
                .arg(QLatin1String(what));
        };
        // Layout faults fail first. Untranslated text is everything that remains, and only the
        // pseudo-locale run can produce it.
        QVERIFY2(cut == 0, qPrintable(summary("cut, out of their box or covered", cut)));
        QVERIFY2(qsizetype(found.size()) == cut, qPrintable(summary("untranslated", qsizetype(found.size()) - cut)));
    }
};

QTEST_MAIN(TestLayoutCut)
#include "tst_layoutcut.moc"
