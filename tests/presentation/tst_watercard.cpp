// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The water card through its view model and on screen, raised by the real
// water reminder.
#include "app/application.h"
#include "core/servicelocator.h"
#include "data/repositories/settingsrepository.h"
#include "data/repositories/waterrepository.h"
#include "presentation/features/water/watercardviewmodel.h"
#include "services/timerengine.h"
#include "services/waterreminderservice.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// Tests the water card through WaterCardViewModel and through its QML page, with the water
// reminder raising it. A World fixture writes a fresh preferences file, starts Application with a
// clock and uptime the test moves, and ticks the reminder until its prompt shows. The tests check
// the greeting, the day's total against the goal and the preset order, the accepted range of typed
// amounts, and that the Other row keeps its text. They also check that a preset or a skip settles
// the reminder only once, and the keyboard flow on screen, where Return adds and Escape skips. The
// plugin import registers the app's QML types for the page.
Q_IMPORT_QML_PLUGIN(NuboPlugin)

using namespace nubo;
using namespace std::chrono_literals;

namespace {

/// The application on a fresh preferences file and record store, with a clock
/// the test moves. raisePrompt() works until the water reminder is up.
struct World {
    // Holds the preferences file and the record store, and is removed when World goes.
    QTemporaryDir dir;
    // The clock lambda reads this field, so raisePrompt and the tests move the application's time
    // by changing it.
    LocalDateTime now = LocalDateTime::fromParts(2025, 3, 7, 9, 0);
    // Awake and since-boot time both start at one hour and are advanced together.
    Uptime uptime{std::chrono::hours(1), std::chrono::hours(1)};
    // Declared after dir, so the application is destroyed before its directory is removed. It is
    // built in the constructor body because the preferences file must exist first.
    std::unique_ptr<Application> app;

    explicit World(const QByteArray &extraPrefs = {})
    {
        QFile f(dir.filePath(QStringLiteral("preferences.json")));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write preferences");
        // extraPrefs is spliced before the closing brace, so it must begin with a comma, e.g. `,
        // "water_goal_ml": 2500`.
        f.write(R"({"onboarding_done": true, "water_enabled": true)" + extraPrefs + "}");
        f.close();
        LocatorConfig config;
        config.preferencesPath = dir.filePath(QStringLiteral("preferences.json"));
        config.dataDirectory = dir.path();
        // Both lambdas capture this, so the application always sees the fixture's current values.
        config.clock = [this] { return now; };
        config.uptime = [this] { return uptime; };
        app = std::make_unique<Application>(std::move(config));
        // qFatal aborts the whole test binary, not only the current test.
        if (!app->start().ok())
            qFatal("cannot start");
    }
    ServiceLocator &locator() { return app->locator(); }
    WaterReminderService &reminders() { return locator().get<WaterReminderService>(); }
    WaterRepository &water() { return locator().get<WaterRepository>(); }
    // Today's logged total in ml for the fixture's current day.
    int today() { return water().totalFor(now).value(); }

    void raisePrompt()
    {
        auto &engine = locator().get<TimerEngine>();
        // The engine is started only if it is not already working, so a repeated call leaves a
        // running timer alone.
        if (!holds<TimerWorking>(engine.state()))
            engine.start();
        // At most 3600 one-second ticks, one simulated hour; each tick comes before the clock and
        // uptime move on.
        for (int i = 0; i < 3600 && !reminders().isPromptShowing(); ++i) {
            reminders().tick();
            now = now + 1s;
            uptime.awake += 1s;
            uptime.sinceBoot += 1s;
        }
        // QVERIFY inside this helper only returns from the helper: the failure is recorded, but
        // the calling test goes on.
        QVERIFY(reminders().isPromptShowing());
    }
    // Reads the window's page property; the result is null when no page is set.
    QQuickItem *page() const { return app->window()->property("page").value<QQuickItem *>(); }
    QQuickItem *item(const char *name) const
    {
        QQuickItem *p = page();
        // Looks up a descendant of the current page by objectName, and gives null when there is no
        // page or no match.
        return p ? p->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
    }
};

// QTest types strings into widgets only.
void typeText(QWindow *window, const QString &text)
{
    // Each character is sent as its own key click on the window.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

} // namespace

class TestWaterCard : public QObject {
    Q_OBJECT
private slots:
    void card_showsTodayAgainstGoalAndPresetsInOrder_data()
    {
        QTest::addColumn<QByteArray>("prefs");
        QTest::addColumn<int>("drunk");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QStringList>("presets");
        // Without a goal setting, the goal is 2,000 ml.
        QTest::newRow("nothing yet") << QByteArray(R"(, "water_presets_ml": "150,250,500")") << 0
                                     << "0 of 2,000 ml today" << QStringList{"150 ml", "250 ml", "500 ml"};
        // Presets keep their stored order rather than being sorted, and amounts of a thousand or
        // more get a group separator.
        QTest::newRow("grouped, stored order")
            << QByteArray(R"(, "water_goal_ml": 2500, "water_presets_ml": "500,100,1000")") << 1250
            << "1,250 of 2,500 ml today" << QStringList{"500 ml", "100 ml", "1,000 ml"};
    }
    void card_showsTodayAgainstGoalAndPresetsInOrder()
    {
        QFETCH(QByteArray, prefs);
        QFETCH(int, drunk);
        QFETCH(QString, today);
        QFETCH(QStringList, presets);
        World w(prefs);
        if (drunk > 0)
            QVERIFY(w.water().add(drunk));
        WaterCardViewModel vm(w.locator());
        QCOMPARE(vm.screen().greeting, QStringLiteral("Time for some water?"));
        QCOMPARE(vm.screen().todayText, today);
        QCOMPARE(vm.screen().presetLabels, presets);
        // Fixed while the card is open.
        QVERIFY(w.water().add(300));
        QCOMPARE(vm.screen().todayText, today);
    }

    void typedAmount_onlyFiftyToTwoThousandIsAdded_data()
    {
        QTest::addColumn<QString>("typed");
        // Only 50 to 2000 ml is accepted; an 11-digit entry is past the int range and is refused
        // too.
        QTest::addColumn<int>("added"); // 0: Add stays disabled and nothing is logged
        QTest::newRow("49") << "49" << 0;
        QTest::newRow("50") << "50" << 50;
        QTest::newRow("2000") << "2000" << 2000;
        QTest::newRow("2001") << "2001" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("too long for a number") << "99999999999" << 0;
    }
    void typedAmount_onlyFiftyToTwoThousandIsAdded()
    {
        QFETCH(QString, typed);
        QFETCH(int, added);
        World w;
        w.raisePrompt();
        WaterCardViewModel vm(w.locator());
        // The row first gets "7", so the empty row shows that clearing replaces earlier text.
        vm.setTypedText(QStringLiteral("7"));
        vm.setTypedText(typed);
        QCOMPARE(vm.screen().addEnabled, added > 0);
        vm.addTyped();
        QCOMPARE(w.today(), added);
        // When nothing is added, the reminder prompt stays up.
        QCOMPARE(w.reminders().isPromptShowing(), added == 0);
    }

    void otherRow_keepsTheTypedText()
    {
        World w;
        WaterCardViewModel vm(w.locator());
        QVERIFY(!vm.screen().otherOpen);
        vm.toggleOther();
        vm.setTypedText(QStringLiteral("330"));
        // Closing and reopening the Other row must keep the 330 typed before.
        vm.toggleOther();
        QVERIFY(!vm.screen().otherOpen);
        vm.toggleOther();
        QCOMPARE(vm.screen().typedText, QStringLiteral("330"));
    }

    void presetAndSkip_settleTheReminder_data()
    {
        QTest::addColumn<bool>("preset");
        QTest::newRow("preset") << true;
        QTest::newRow("skip") << false;
    }
    void presetAndSkip_settleTheReminder()
    {
        QFETCH(bool, preset);
        World w(R"(, "water_presets_ml": "150,250,500")");
        w.raisePrompt();
        WaterCardViewModel vm(w.locator());
        // Preset index 1 of "150,250,500" is 250 ml.
        preset ? vm.answerPreset(1) : vm.skip();
        QVERIFY(!w.reminders().isPromptShowing());
        QCOMPARE(w.today(), preset ? 250 : 0);
        QCOMPARE(w.water().skippedOn(w.now), preset ? 0 : 1);
        // A second press, after the reminder went down, stores nothing.
        preset ? vm.answerPreset(2) : vm.skip();
        QCOMPARE(w.today(), preset ? 250 : 0);
        QCOMPARE(w.water().skippedOn(w.now), preset ? 0 : 1);
    }

    void cardOnScreen_typedRowFocusedAndEnterAdds()
    {
        World w;
        // Started with the application; here the test gives the ticks.
        QVERIFY(w.reminders().isTicking());
        w.raisePrompt();
        // The route changes through queued events, so these checks retry until they hold.
        QTRY_COMPARE(w.app->currentPath(), QStringLiteral("/water"));
        QTRY_VERIFY(w.app->window()->isVisible());
        QCOMPARE(w.app->window()->size(), QSize(360, 310));
        for (const char *name : {"greeting", "todayText", "presets", "otherButton", "skipButton"})
            QVERIFY2(w.item(name), name);
        QCOMPARE(w.item("greeting")->property("text").toString(), QStringLiteral("Time for some water?"));
        QCOMPARE(w.item("todayText")->property("text").toString(), QStringLiteral("0 of 2,000 ml today"));
        QStringList presets;
        // Only children whose objectName starts with "preset" are counted, so other items in the
        // row are left out.
        for (QQuickItem *button : w.item("presets")->childItems()) {
            if (button->objectName().startsWith(QLatin1String("preset")))
                presets << button->property("text").toString();
        }
        // Without a preset setting, the presets are 100, 250 and 500 ml.
        QCOMPARE(presets, (QStringList{"100 ml", "250 ml", "500 ml"}));
        // The typed-amount field does not exist until Other is opened.
        QVERIFY(!w.item("typedAmount"));

        // Emits the button's clicked signal directly rather than simulating a mouse press.
        QVERIFY(QMetaObject::invokeMethod(w.item("otherButton"), "clicked"));
        QQuickItem *field = nullptr;
        QTRY_VERIFY((field = w.item("typedAmount")));
        QVERIFY(field->hasActiveFocus());
        QQuickItem *add = w.item("addButton");

        // The field rejects "x", so it reads 2001, which is over 2000: Add is disabled and Return
        // adds nothing.
        typeText(w.app->window(), QStringLiteral("2x001"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("2001"));
        QVERIFY(!add->isEnabled());
        QTest::keyClick(w.app->window(), Qt::Key_Return);
        QCOMPARE(w.today(), 0);
        QVERIFY(w.reminders().isPromptShowing());

        // Backspace leaves 200, which is in range, so Add is enabled and Return logs 200 ml.
        QTest::keyClick(w.app->window(), Qt::Key_Backspace);
        QVERIFY(add->isEnabled());
        QTest::keyClick(w.app->window(), Qt::Key_Return);
        QCOMPARE(w.today(), 200);
        QVERIFY(!w.reminders().isPromptShowing());
        // The prompt is down: the window service puts the card away and brings
        // back the popover it covered.
        QTRY_COMPARE(w.app->currentPath(), QStringLiteral("/"));
    }

    void cardOnScreen_escapeSkips()
    {
        World w;
        w.raisePrompt();
        QTRY_COMPARE(w.app->currentPath(), QStringLiteral("/water"));
        // Escape acts as a skip: the prompt goes down and one skip is recorded for today.
        QTest::keyClick(w.app->window(), Qt::Key_Escape);
        QVERIFY(!w.reminders().isPromptShowing());
        QCOMPARE(w.water().skippedOn(w.now), 1);
    }
};

QTEST_MAIN(TestWaterCard)
#include "tst_watercard.moc"
