// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings controller over the real repository, meeting service and launch
// at login (through a fake host channel), and the settings window's view model.
#include "app/application.h"
#include "app/setupservicelocator.h"
#include "core/hostchannels.h"
#include "core/route/approuter.h"
#include "core/servicelocator.h"
#include "data/models/exercise.h"
#include "data/repositories/settingsrepository.h"
#include "data/repositories/statsrepository.h"
#include "presentation/common/breakmodechoices.h"
#include "presentation/features/settings/settingscontroller.h"
#include "presentation/features/settings/settingsviewmodel.h"
#include "services/meetingservice.h"
#include "services/startupservice.h"
#include "support/appworld.h"
#include "support/fakelaunchatlogin.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <functional>
#include <memory>

// Pulls in the statically linked QML module, so the tests that start the full Application can load
// their QML pages.
Q_IMPORT_QML_PLUGIN(NuboPlugin)

using namespace nubo;
using namespace std::chrono_literals;

// Lets BreakMode and an optional BreakMode serve as QTest data columns that modeSuggestion reads
// back with QFETCH.
Q_DECLARE_METATYPE(nubo::BreakMode)
Q_DECLARE_METATYPE(std::optional<nubo::BreakMode>)

namespace {

// The located clock always returns this noon, so no result depends on the real time of day.
const LocalDateTime today = LocalDateTime::fromParts(2025, 3, 5, 12, 0);

/// A locator over fresh preferences and a record store, with the host's launch
/// at login played by a fake.
struct FakeLaunch {
    HostChannels channels;
    test::FakeLaunchAtLogin launch;
};

struct World : FakeLaunch, test::World {
    // By default the preferences only mark onboarding as done. systemLaunch is what the fake host
    // reports as the current launch-at-login state.
    explicit World(const QByteArray &prefs = R"({"onboarding_done": true})", bool systemLaunch = false)
        : test::World(prefs, [this, systemLaunch](LocatorConfig &config) {
              launch.enabled = systemLaunch;
              launch.install(channels);
              config.clock = [] { return today; };
              config.channels = &channels;
          })
    {
    }

    // Loads what is stored, applies the patch and saves it back through the repository, failing
    // the test if that save does not succeed.
    void store(const SettingsPatch &patch) { QVERIFY(settings().save(stored().copyWith(patch)).ok()); }

    // Each controller is built over the same repository and located services as the rest of the
    // World. skippedInARow goes straight in and is what the controller's mode suggestion is judged
    // on.
    std::unique_ptr<SettingsController> controller(int skippedInARow = 0)
    {
        return std::make_unique<SettingsController>(settings(), locator.get<StartupService>(),
                                                    locator.get<MeetingService>(), skippedInARow);
    }
    // Records count skipped five-minute breaks an hour apart from 9:00 on the clock's day. For
    // example, count 3 gives breaks at 9:00, 10:00 and 11:00, all before the clock's noon.
    void skipBreaks(int count)
    {
        for (int i = 0; i < count; ++i) {
            const auto start = LocalDateTime::fromParts(2025, 3, 5, 9 + i, 0);
            QVERIFY(locator.get<StatsRepository>()
                        .recordBreak(BreakSession{start, start + 5min, BreakOutcome::skipped})
                        .ok());
        }
    }
    // Lets queued announcements, such as a save made outside the controller, reach the controller
    // before the next check.
    void deliver() { QCoreApplication::processEvents(); }
};

} // namespace

class TestSettingsScreen : public QObject {
    Q_OBJECT
private slots:
    // --- the controller ---

    void customWork_data()
    {
        // Each row is the committed text, the work minutes expected in store and state afterwards,
        // and whether the field is marked invalid. Rows that save nothing expect 50, the stored
        // value before any save.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("invalid");
        QTest::newRow("empty clears the error, saves nothing") << "" << 50 << false;
        QTest::newRow("blanks only") << "   " << 50 << false;
        QTest::newRow("zero") << "0" << 50 << true;
        QTest::newRow("above 240") << "241" << 50 << true;
        QTest::newRow("not a number") << "12a" << 50 << true;
        // A sign makes the text invalid even though its number is in range. Blanks around a
        // number, as in the " 90 " row, are allowed.
        QTest::newRow("signed") << "+5" << 50 << true;
        QTest::newRow("blanks around 90") << " 90 " << 90 << false;
        QTest::newRow("240") << "240" << 240 << false;
    }
    void customWork()
    {
        QFETCH(QString, text);
        QFETCH(int, stored);
        QFETCH(bool, invalid);
        World w;
        auto controller = w.controller();
        // Starts every row from an invalid field, so the empty and blank rows show that they clear
        // the error while saving nothing.
        controller->customWorkChanged(QStringLiteral("999")); // an earlier bad entry
        QVERIFY(controller->state().customWorkInvalid);
        controller->customWorkChanged(text);
        QCOMPARE(controller->state().customWorkInvalid, invalid);
        QCOMPARE(w.stored().workMinutes, stored);
        QCOMPARE(controller->state().settings.workMinutes, stored);
    }

    void modeSuggestion_data()
    {
        QTest::addColumn<BreakMode>("mode");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<std::optional<BreakMode>>("suggested");
        // Per these rows, hard or medium with three or more skips suggests one mode easier. Two
        // skips, easy mode or an already handled suggestion gives none.
        QTest::newRow("hard, 3 skipped") << BreakMode::hard << 3 << false << std::optional(BreakMode::medium);
        QTest::newRow("medium, 4 skipped") << BreakMode::medium << 4 << false << std::optional(BreakMode::easy);
        QTest::newRow("hard, 2 skipped") << BreakMode::hard << 2 << false << std::optional<BreakMode>();
        QTest::newRow("easy, 5 skipped") << BreakMode::easy << 5 << false << std::optional<BreakMode>();
        QTest::newRow("hard, already handled") << BreakMode::hard << 3 << true << std::optional<BreakMode>();
    }
    void modeSuggestion()
    {
        QFETCH(BreakMode, mode);
        QFETCH(int, skipped);
        QFETCH(bool, handled);
        QFETCH(std::optional<BreakMode>, suggested);
        World w;
        w.store({.breakMode = mode, .modeSuggestionHandled = handled});
        auto controller = w.controller(skipped);
        QCOMPARE(controller->state().modeSuggestion(), suggested);

        // Dismissing marks it handled only where there is something to dismiss.
        controller->dismissModeSuggestion();
        // For example, "hard, 2 skipped" had no suggestion and was not handled, so it stays false.
        // "hard, 3 skipped" becomes true.
        QCOMPARE(w.stored().modeSuggestionHandled, handled || suggested.has_value());
        QCOMPARE(w.stored().breakMode, mode);
    }

    void acceptModeSuggestion_switchesAndNeverOffersAgain()
    {
        World w;
        w.store({.breakMode = BreakMode::hard});
        auto controller = w.controller(3);
        controller->acceptModeSuggestion();
        QCOMPARE(w.stored().breakMode, BreakMode::medium);
        QVERIFY(w.stored().modeSuggestionHandled);
        QVERIFY(!controller->state().modeSuggestion());

        // Without a suggestion, accepting changes nothing.
        controller->acceptModeSuggestion();
        QCOMPARE(w.stored().breakMode, BreakMode::medium);
        // A fresh controller with five skips offers nothing, because the handled flag was stored
        // by the accept above.
        QVERIFY(!w.controller(5)->state().modeSuggestion());
    }

    void setExerciseEnabled_lastEnabledStaysOn()
    {
        World w;
        const auto &catalogue = exerciseCatalogue();
        std::set<QString> allButLast;
        // Disables every exercise but the last one.
        for (std::size_t i = 0; i + 1 < catalogue.size(); ++i)
            allButLast.insert(catalogue[i].id);
        w.store({.disabledExerciseIds = allButLast});
        auto controller = w.controller();
        QSignalSpy spy(controller.get(), &StateHolderBase::stateChanged);

        // Turning off the only enabled exercise is refused: the stored set is unchanged and no
        // stateChanged is emitted.
        controller->setExerciseEnabled(catalogue.back().id, false);
        QCOMPARE(w.stored().disabledExerciseIds, allButLast);
        QCOMPARE(spy.count(), 0);

        // Once the first exercise is on again, the last one can be turned off.
        controller->setExerciseEnabled(catalogue.front().id, true);
        controller->setExerciseEnabled(catalogue.back().id, false);
        QVERIFY(w.stored().disabledExerciseIds.contains(catalogue.back().id));
        QVERIFY(!w.stored().disabledExerciseIds.contains(catalogue.front().id));
    }

    void setWaterPreset_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("ml");
        QTest::addColumn<QList<int>>("stored");
        // The presets before any save. The rows show that only positions 0 to 2 and amounts from
        // 50 to 2000 ml are accepted, both ends included.
        const QList<int> unchanged{100, 250, 500};
        QTest::newRow("position 3 of three") << 3 << 300 << unchanged;
        QTest::newRow("negative position") << -1 << 300 << unchanged;
        QTest::newRow("40 ml") << 1 << 40 << unchanged;
        QTest::newRow("2001 ml") << 1 << 2001 << unchanged;
        QTest::newRow("second, 300 ml") << 1 << 300 << QList<int>{100, 300, 500};
        QTest::newRow("third, 2000 ml") << 2 << 2000 << QList<int>{100, 250, 2000};
        QTest::newRow("first, 50 ml") << 0 << 50 << QList<int>{50, 250, 500};
    }
    void setWaterPreset()
    {
        QFETCH(int, position);
        QFETCH(int, ml);
        QFETCH(QList<int>, stored);
        World w;
        w.controller()->setWaterPreset(position, ml);
        const auto presets = w.stored().waterPresetsMl;
        // The stored presets are copied into a QList so they can be compared with the row's list.
        QCOMPARE(QList<int>(presets.begin(), presets.end()), stored);
    }

    void launchAtLogin_systemStateWinsAtOpen_data()
    {
        QTest::addColumn<bool>("system");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QByteArray>("prefs");
        QTest::addColumn<bool>("stored");
        // At open, the state the host reports replaces the stored flag. When the host state cannot
        // be read, the stored flag stays.
        QTest::newRow("system on, stored off") << true << false << QByteArray("{}") << true;
        QTest::newRow("system off, stored on") << false << false << QByteArray(R"({"launch_at_login": true})") << false;
        QTest::newRow("unreadable keeps stored") << false << true << QByteArray(R"({"launch_at_login": true})") << true;
    }
    void launchAtLogin_systemStateWinsAtOpen()
    {
        QFETCH(bool, system);
        QFETCH(bool, unreadable);
        QFETCH(QByteArray, prefs);
        QFETCH(bool, stored);
        World w(prefs, system);
        // Set after the World is built but before the controller, which is when the host state is
        // read in this test.
        w.launch.unreadable = unreadable;
        auto controller = w.controller();
        QCOMPARE(w.stored().launchAtLogin, stored);
        QCOMPARE(controller->state().settings.launchAtLogin, stored);
    }

    void launchAtLogin_refusedKeepsSwitchAndMessageUntilNextSave()
    {
        World w;
        auto controller = w.controller();
        // Saving goes through the host first: the fake is enabled and the flag is stored.
        controller->setLaunchAtLogin(true);
        QVERIFY(w.launch.enabled);
        QVERIFY(w.stored().launchAtLogin);

        w.launch.refuse = true;
        controller->setLaunchAtLogin(false);
        // Delivers anything queued, so the checks below see the settled state after the refusal.
        w.deliver();
        // A refused change raises the failure flag, and both the switch and the stored value stay
        // on.
        QVERIFY(controller->state().launchAtLoginFailed);
        QVERIFY(controller->state().settings.launchAtLogin);
        QVERIFY(w.stored().launchAtLogin);

        // An announcement keeps the flag; a save of its own clears it.
        w.store({.workMinutes = 45});
        w.deliver();
        QVERIFY(controller->state().launchAtLoginFailed);
        controller->setSounds(true);
        QVERIFY(!controller->state().launchAtLoginFailed);
        QVERIFY(controller->state().settings.launchAtLogin);
    }

    void announcements_followedUntilClose()
    {
        World w;
        auto controller = w.controller();
        // "0" marks the custom field invalid. The following outside save of 90 updates the shown
        // settings but leaves the invalid flag set.
        controller->customWorkChanged(QStringLiteral("0"));
        w.store({.workMinutes = 90});
        w.deliver();
        QCOMPARE(controller->state().settings.workMinutes, 90);
        QVERIFY(controller->state().customWorkInvalid);

        QSignalSpy spy(controller.get(), &StateHolderBase::stateChanged);
        // This save happens before close, yet its delivery comes after it. No stateChanged at all
        // shows that close drops even announcements already queued, and the state stays at 90.
        w.store({.workMinutes = 25});
        controller->close();
        w.deliver();
        w.store({.workMinutes = 30});
        w.deliver();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(controller->state().settings.workMinutes, 90);
    }

    void setDoNotDisturb_throughTheMeetingService()
    {
        World w;
        auto controller = w.controller();
        // The change goes through the meeting service, which stores it. The controller's own state
        // follows only once the announcement is delivered.
        controller->setDoNotDisturb(true);
        QVERIFY(w.locator.get<MeetingService>().status().doNotDisturb);
        QVERIFY(w.stored().doNotDisturb);
        w.deliver();
        QVERIFY(controller->state().settings.doNotDisturb);
    }

    void saves_areNormalisedByTheRepository()
    {
        World w;
        auto controller = w.controller();
        // The repository trims the name and caps the percentage (95 is stored as 90). The
        // controller shows the trimmed value at once.
        controller->setUserName(QStringLiteral("  Ann "));
        QCOMPARE(controller->state().settings.userName, QStringLiteral("Ann"));
        controller->setSkipUnlockPercent(95);
        QCOMPARE(w.stored().skipUnlockPercent, 90);
    }

    // --- the view model ---

    void pane_fromRoute_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("pane");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        // The pane query parameter picks the pane by its index in paneLabels. An unknown or
        // missing pane opens Timer, index 0.
        QTest::newRow("water") << "/settings?pane=water" << 3 << "Water"
                               << "A small card now and then asks how much you drank.";
        QTest::newRow("smart pausing") << "/settings?pane=smartPausing" << 4 << "Smart pausing"
                                       << "Your buddy won't nag you when you're already away or busy.";
        QTest::newRow("unknown") << "/settings?pane=colours" << 0 << "Timer"
                                 << "How long you focus before each stretch break.";
        QTest::newRow("missing") << "/settings" << 0 << "Timer"
                                 << "How long you focus before each stretch break.";
    }
    void pane_fromRoute()
    {
        QFETCH(QString, location);
        QFETCH(int, pane);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        World w;
        // The route is set before the view model exists, so the pane is read when the view model
        // is built.
        w.locator.get<AppRouter>().go(location);
        SettingsViewModel vm(w.locator);
        QCOMPARE(vm.screen().paneIndex, pane);
        QCOMPARE(vm.screen().paneTitle, title);
        QCOMPARE(vm.screen().paneSubtitle, subtitle);
    }

    void pane_followsRouteWhileShown()
    {
        World w;
        auto &router = w.locator.get<AppRouter>();
        router.go(QStringLiteral("/settings"));
        SettingsViewModel vm(w.locator);
        // This order fixes the pane indices 0 to 5 used across these tests, such as Water 3 and
        // General 5.
        QCOMPARE(vm.screen().paneLabels,
                 QStringList({"Timer", "Break mode", "Exercises", "Water", "Smart pausing", "General"}));
        router.go(QStringLiteral("/settings?pane=general"));
        QCOMPARE(vm.pane(), SettingsPane::general);
        // While the view model is shown, a route without a pane or with an unknown one keeps the
        // current pane instead of falling back to Timer.
        router.go(QStringLiteral("/settings"));
        QCOMPARE(vm.pane(), SettingsPane::general);
        router.go(QStringLiteral("/settings?pane=nothing"));
        QCOMPARE(vm.pane(), SettingsPane::general);
    }

    void timerPane_customField()
    {
        // A stored length that is no chip opens the field, prefilled.
        {
            // 90 is not among the chips 25, 45, 50 and 60, so Custom, the last chip at index 4, is
            // selected.
            World w(R"({"onboarding_done": true, "work_minutes": 90})");
            SettingsViewModel vm(w.locator);
            QVERIFY(vm.screen().customOpen);
            QCOMPARE(vm.screen().customText, QStringLiteral("90"));
            QCOMPARE(vm.screen().workIndex, 4);
            QCOMPARE(vm.screen().workLabels, QStringList({"25 min", "45 min", "50 min", "60 min", "Custom"}));

            // Choosing a chip saves its length and closes the field.
            vm.chooseWork(0);
            QVERIFY(!vm.screen().customOpen);
            QCOMPARE(vm.screen().workIndex, 0);
            QCOMPARE(w.stored().workMinutes, 25);
        }
        // A chip's length: "Custom" opens the field empty and saves nothing.
        World w(R"({"onboarding_done": true, "work_minutes": 45})");
        SettingsViewModel vm(w.locator);
        QVERIFY(!vm.screen().customOpen);
        QCOMPARE(vm.screen().workIndex, 1);
        vm.chooseWork(4);
        QVERIFY(vm.screen().customOpen);
        QCOMPARE(vm.screen().workIndex, 4);
        QCOMPARE(vm.screen().customText, QString());
        // Opening Custom saved nothing: the stored 45 stays.
        QCOMPARE(w.stored().workMinutes, 45);

        // Typing shows the error at once but saves nothing; only the committed text counts.
        for (const QString &typed : {QStringLiteral("3"), QStringLiteral("30"), QStringLiteral("300")})
            vm.customWorkTyped(typed);
        QCOMPARE(vm.screen().customError, QStringLiteral("Enter 1 to 240"));
        QCOMPARE(w.stored().workMinutes, 45);
        // Emptying the typed text clears the hint.
        vm.customWorkTyped(QStringLiteral(""));
        QCOMPARE(vm.screen().customError, QString());
        // customWorkChanged is the commit. 300 and 0 are rejected and nothing is saved; 25 is
        // saved.
        vm.customWorkChanged(QStringLiteral("300"));
        QCOMPARE(vm.screen().customError, QStringLiteral("Enter 1 to 240"));
        QCOMPARE(w.stored().workMinutes, 45);
        vm.customWorkChanged(QStringLiteral("0"));
        QCOMPARE(vm.screen().customError, QStringLiteral("Enter 1 to 240"));
        vm.customWorkChanged(QStringLiteral("25"));
        QCOMPARE(vm.screen().customError, QString());
        // 25 is also chip 0, but the length was typed, so the field stays open.
        QVERIFY(vm.screen().customOpen); // typed, so still custom
        QCOMPARE(w.stored().workMinutes, 25);

        // Leaving the pane and coming back closes it again.
        vm.selectPane(1);
        // Reopening the Timer pane shows 25 as its chip, with the field closed.
        vm.selectPane(0);
        QVERIFY(!vm.screen().customOpen);
        QCOMPARE(vm.screen().workIndex, 0);
    }

    void choices_offeredAndSelected()
    {
        World w(R"({"onboarding_done": true, "break_minutes": 4, "water_goal_ml": 2500, "appearance": "dark"})");
        SettingsViewModel vm(w.locator);
        QCOMPARE(vm.screen().breakLabels, QStringList({"2 min", "3 min", "5 min", "10 min"}));
        // A stored length that matches no chip selects none, so the index is -1.
        QCOMPARE(vm.screen().breakIndex, -1); // 4 is not offered
        QCOMPARE(vm.screen().goalLabels, QStringList({"3 breaks", "4 breaks", "6 breaks", "8 breaks"}));
        QCOMPARE(vm.screen().waterGoalLabels, QStringList({"1,500 ml", "2,000 ml", "2,500 ml", "3,000 ml"}));
        QCOMPARE(vm.screen().waterGoalIndex, 2);
        QCOMPARE(vm.screen().idleLabels, QStringList({"3 min", "5 min", "10 min"}));
        // The appearance index orders dark at 1 and system at 2.
        QCOMPARE(vm.screen().appearanceIndex, 1);

        vm.chooseBreak(3);
        QCOMPARE(w.stored().breakMinutes, 10);
        vm.chooseWaterInterval(2);
        // Index 2 of the water interval chips stands for 45 minutes.
        QCOMPARE(w.stored().waterIntervalMinutes, 45);
        vm.chooseAppearance(2);
        QCOMPARE(w.stored().appearance, Appearance::system);
        // An index past the last chip is ignored, and the stored 10 stays.
        vm.chooseBreak(7); // no such chip
        QCOMPARE(w.stored().breakMinutes, 10);
    }

    void breakModePane_controlsPerMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("slider");
        QTest::addColumn<bool>("emergency");
        QTest::newRow("easy") << "easy" << 0 << false << false;
        QTest::newRow("medium") << "medium" << 1 << true << false;
        QTest::newRow("hard") << "hard" << 2 << false << true;
    }
    void breakModePane_controlsPerMode()
    {
        QFETCH(QString, mode);
        QFETCH(int, index);
        QFETCH(bool, slider);
        QFETCH(bool, emergency);
        // Builds the preferences with the row's mode name.
        World w(QStringLiteral(R"({"onboarding_done": true, "break_mode": "%1"})").arg(mode).toUtf8());
        SettingsViewModel vm(w.locator);
        QCOMPARE(vm.screen().modeIndex, index);
        // The unlock slider shows only in medium, and the emergency skip choice only in hard.
        QCOMPARE(vm.screen().unlockVisible, slider);
        QCOMPARE(vm.screen().emergencyVisible, emergency);
        // Only medium, the middle mode, carries a badge.
        QCOMPARE(BreakModeChoices::badges(), QStringList({"", "Recommended", ""}));
    }

    void breakModePane_sliderAndSkips()
    {
        World w;
        SettingsViewModel vm(w.locator);
        QCOMPARE(vm.screen().unlockText, QStringLiteral("Skip unlocks after 60% of the break"));
        // 74.6 is rounded to the nearest whole percent, 75, before it is saved.
        vm.setSkipUnlockPercent(74.6);
        QCOMPARE(w.stored().skipUnlockPercent, 75);
        QCOMPARE(vm.screen().unlockText, QStringLiteral("Skip unlocks after 75% of the break"));
        QCOMPARE(vm.percentText(35.0), QStringLiteral("35%"));
        QCOMPARE(vm.screen().emergencyLabels, QStringList({"1", "2"}));
        vm.chooseEmergency(0);
        // Index 0 of the emergency labels saves one skip per day.
        QCOMPARE(w.stored().emergencySkipsPerDay, 1);
    }

    void suggestionCard_texts()
    {
        World w(R"({"onboarding_done": true, "break_mode": "hard"})");
        // The skips go into the record store. The view model takes the count from there, with no
        // count passed in.
        w.skipBreaks(3);
        SettingsViewModel vm(w.locator);
        QVERIFY(vm.screen().suggestionVisible);
        QCOMPARE(vm.screen().suggestionText,
                 QStringLiteral("You skipped your last 3 breaks. Would Medium mode suit you better?"));
        QCOMPARE(vm.screen().suggestionAcceptText, QStringLiteral("Switch to Medium"));
        QCOMPARE(vm.screen().suggestionKeepText, QStringLiteral("Keep Hard"));
        // Dismissing hides the card and keeps the stored hard mode.
        vm.dismissSuggestion();
        QVERIFY(!vm.screen().suggestionVisible);
        QCOMPARE(w.stored().breakMode, BreakMode::hard);
    }

    void exercisesPane_rows()
    {
        World w;
        const auto &catalogue = exerciseCatalogue();
        std::set<QString> allButFirst;
        // Leaves only the first exercise enabled.
        for (std::size_t i = 1; i < catalogue.size(); ++i)
            allButFirst.insert(catalogue[i].id);
        w.store({.disabledExerciseIds = allButFirst});
        SettingsViewModel vm(w.locator);
        const QVariantList rows = vm.screen().exercises;
        // One row per catalogue entry, in catalogue order. lengthText is the exercise's seconds
        // followed by "s".
        QCOMPARE(rows.size(), qsizetype(catalogue.size()));
        const QVariantMap first = rows.front().toMap();
        QCOMPARE(first.value("title").toString(), catalogue.front().title);
        QCOMPARE(first.value("lengthText").toString(), QStringLiteral("%1s").arg(catalogue.front().seconds));
        QVERIFY(first.value("enabled").toBool());
        // The only enabled exercise is locked, since it cannot be turned off. Disabled rows are
        // never locked.
        QVERIFY(first.value("locked").toBool());
        QVERIFY(!rows.back().toMap().value("enabled").toBool());
        QVERIFY(!rows.back().toMap().value("locked").toBool());

        vm.setExerciseEnabled(catalogue.back().id, true);
        // With a second exercise on, the first is no longer locked.
        QVERIFY(!vm.screen().exercises.front().toMap().value("locked").toBool());
    }

    // A toggle by keyboard updates its row in place: the switch keeps the focus,
    // the page stays where it was, and a second Space switches it back.
    void exercisesPane_toggleKeepsRowFocusAndScroll()
    {
        QTemporaryDir dir;
        // Starts the real Application from a preferences file that only marks onboarding as done,
        // with the records in the same temporary directory.
        QFile f(dir.filePath(QStringLiteral("preferences.json")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"onboarding_done": true})");
        f.close();
        LocatorConfig config;
        config.preferencesPath = f.fileName();
        config.dataDirectory = dir.path();
        Application app(std::move(config));
        QVERIFY(app.start().ok());
        app.locator().get<AppRouter>().go(QStringLiteral("/settings"));
        QQuickWindow *window = app.window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Repeated rows are visual children only, out of reach of findChild.
        const std::function<QQuickItem *(QQuickItem *, const QString &)> find = [&](QQuickItem *in,
                                                                                    const QString &name) {
            for (QQuickItem *child : in->childItems()) {
                if (child->objectName() == name)
                    return child;
                if (QQuickItem *found = find(child, name))
                    return found;
            }
            return static_cast<QQuickItem *>(nullptr);
        };
        const auto item = [&](const QString &name) { return find(window->contentItem(), name); };

        const auto &catalogue = exerciseCatalogue();
        // Targets the second-to-last exercise row.
        const int index = int(catalogue.size()) - 2;
        QPointer<QQuickItem> row;
        QTRY_VERIFY(item(QStringLiteral("pane")));
        // The window's current page exposes its view model as "model". Selecting pane 2 opens
        // Exercises.
        QObject *model = window->property("page").value<QQuickItem *>()->property("model").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(model, "selectPane", Q_ARG(int, 2)));
        QTRY_VERIFY((row = item(QStringLiteral("exercise%1").arg(index))));
        QQuickItem *toggle = find(row, QStringLiteral("toggle"));
        QVERIFY(toggle);
        auto *scroll = item(QStringLiteral("paneScroll"));
        window->resize(720, 480); // the smallest the window goes
        // Waits until the resize has been laid out, when the scroll area reaches from its top down
        // to the window's 480-pixel bottom.
        QTRY_COMPARE(scroll->height(), 480.0 - scroll->mapToScene(QPointF(0, 0)).y());
        toggle->forceActiveFocus();
        const double y = scroll->property("contentY").toDouble();
        // The row's position must already be scrolled to; otherwise the scroll checks below would
        // prove nothing.
        QVERIFY2(y > 0, "the window is tall enough to show every row; the test needs it to scroll");

        auto &settings = app.locator().get<SettingsRepository>();
        const QString id = catalogue[std::size_t(index)].id;
        // Space first disables the exercise and then enables it again. After each press the test
        // waits for the stored set to agree.
        for (const bool enabled : {false, true}) {
            QTest::keyClick(window, Qt::Key_Space);
            QTRY_COMPARE(!settings.load().disabledExerciseIds.contains(id), enabled);
            // The QPointer would be null had the row been destroyed, so this shows the row was
            // updated in place rather than rebuilt.
            QVERIFY(row);
            QCOMPARE(toggle->property("checked").toBool(), enabled);
            QCOMPARE(window->activeFocusItem(), toggle);
            QCOMPARE(scroll->property("contentY").toDouble(), y);
        }
    }

    void waterPane_presetsChecked()
    {
        World w;
        SettingsViewModel vm(w.locator);
        QCOMPARE(vm.screen().waterPresets, QVariantList({100, 250, 500}));
        // An empty entry is an error too, while 2000, the upper end, is accepted.
        QCOMPARE(vm.presetError(QStringLiteral("40")), QStringLiteral("Enter 50 to 2000"));
        QCOMPARE(vm.presetError(QString()), QStringLiteral("Enter 50 to 2000"));
        QCOMPARE(vm.presetError(QStringLiteral("2000")), QString());
        vm.setWaterPreset(0, 150);
        QCOMPARE(vm.screen().waterPresets, QVariantList({150, 250, 500}));
    }

    void generalPane_nameAndLaunchAtLogin()
    {
        World w;
        SettingsViewModel vm(w.locator);
        QCOMPARE(vm.screen().launchSubtitle, QStringLiteral("Start Nubo when you log in."));
        w.launch.refuse = true;
        // The fake host refuses, so the switch stays off and the subtitle shows the refusal.
        vm.setLaunchAtLogin(true);
        QVERIFY(!vm.screen().launchAtLogin);
        QCOMPARE(vm.screen().launchSubtitle, QStringLiteral("Your system did not allow this change."));

        const QString forty = QString(40, u'a');
        // Names are cut to 30 characters: 40 letters become 30.
        QCOMPARE(vm.cutName(forty), QString(30, u'a'));
        vm.setUserName(QStringLiteral("<b>x</b>"));
        // Markup in the name is stored and shown as typed. This save also clears the refusal
        // message, as the subtitle shows.
        QCOMPARE(vm.screen().userName, QStringLiteral("<b>x</b>"));
        QCOMPARE(vm.screen().launchSubtitle, QStringLiteral("Start Nubo when you log in."));
    }

    // --- the page ---

    void page_everyPaneBuilds_andStaysWhileItsPaneChanges()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("preferences.json")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A custom length of 90 and a name holding markup, so both the custom field and the name
        // field have something to show.
        f.write(R"({"onboarding_done": true, "work_minutes": 90, "user_name": "<b>x</b>"})");
        f.close();
        LocatorConfig config;
        config.preferencesPath = f.fileName();
        config.dataDirectory = dir.path();
        Application app(std::move(config));
        QVERIFY(app.start().ok());
        // Any QML error in a pane shows up as a warning naming its file.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/")));

        auto &router = app.locator().get<AppRouter>();
        router.go(QStringLiteral("/settings"));
        const auto page = [&] { return app.window()->property("page").value<QQuickItem *>(); };
        QPointer<QQuickItem> settingsPage = page();
        QObject *model = settingsPage->property("model").value<QObject *>();
        QVERIFY(model);
        const auto item = [&](const char *name) { return settingsPage->findChild<QQuickItem *>(QLatin1String(name)); };

        QQuickItem *custom = nullptr;
        QTRY_VERIFY((custom = item("customMinutes")));
        QCOMPARE(custom->property("text").toString(), QStringLiteral("90"));

        // Typed key by key, a length is saved only once committed, and only when valid.
        auto &settings = app.locator().get<SettingsRepository>();
        QQuickWindow *window = app.window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        custom->forceActiveFocus();
        // Selects the shown "90", so the typed keys replace it.
        QVERIFY(QMetaObject::invokeMethod(custom, "selectAll"));
        for (const char c : {'3', '0', '0'}) {
            QTest::keyClick(window, c);
            // Checked after every key: nothing is saved while typing.
            QCOMPARE(settings.load().workMinutes, 90);
        }
        QCOMPARE(item("customHint")->property("text").toString(), QStringLiteral("Enter 1 to 240"));
        // Return commits 300, which is out of range, so 90 stays stored.
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(settings.load().workMinutes, 90);
        QVERIFY(QMetaObject::invokeMethod(custom, "selectAll"));
        for (const char c : {'1', '2', '0'})
            QTest::keyClick(window, c);
        QCOMPARE(settings.load().workMinutes, 90);
        QTest::keyClick(window, Qt::Key_Return);
        // Return commits the valid 120, which is saved.
        QCOMPARE(settings.load().workMinutes, 120);

        for (int pane = 1; pane < 6; ++pane) {
            QVERIFY(QMetaObject::invokeMethod(model, "selectPane", Q_ARG(int, pane)));
            // Waits for each pane's item to load, so a pane that fails to build fails the test
            // through the warning check.
            QTRY_VERIFY(item("pane")->property("item").value<QQuickItem *>());
        }
        // The name shows as typed: a text field never formats.
        QQuickItem *name = item("nameField");
        QVERIFY(name);
        QCOMPARE(name->property("text").toString(), QStringLiteral("<b>x</b>"));

        router.go(QStringLiteral("/settings?pane=water"));
        // A route change inside settings keeps the same page object and only switches the pane. A
        // later route without a pane keeps Water.
        QCOMPARE(page(), settingsPage.data());
        QCOMPARE(model->property("screen").value<SettingsScreen>().paneIndex, 3);
        router.go(QStringLiteral("/settings"));
        QCOMPARE(page(), settingsPage.data());
        QCOMPARE(model->property("screen").value<SettingsScreen>().paneIndex, 3);
        router.go(QStringLiteral("/"));
        // Leaving settings destroys the page, which nulls the QPointer.
        QTRY_VERIFY(!settingsPage);
    }
};

QTEST_MAIN(TestSettingsScreen)
#include "tst_settingsscreen.moc"
