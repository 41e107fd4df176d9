// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window service with a fake window: the exact window operations for the
// break, the popover toggle, cards and their restore, placement under the tray
// icon, water prompts, onboarding, and its failure handling.
#include "support/logcapture.h"
#include "windowrig.h"

#include <QtTest>

using namespace nubo;
using namespace nubo::test;
using namespace std::chrono_literals;

namespace {

// The three operations that turn the main window into a card: no window buttons, a fixed size, and
// always on top. They are logged before a card whenever the window was last in main mode.
const QStringList toCardMode{"setWindowButtonsVisible false", "setResizable false", "setAlwaysOnTop true"};
// How a heads-up card is shown: route, card size, top right, and showing it without focus.
const QStringList headsUpCard{"go /heads-up", "setSize 440x150", "alignTopRight", "showInactive"};

// Builds an expected WindowService::Restore from a path and bounds, to compare with restore().
WindowService::Restore restoreOf(const QString &path, const QRectF &bounds)
{
    return {path, bounds};
}

} // namespace

// Lets ChannelReply and std::optional<QRectF> be used as test-data columns.
Q_DECLARE_METATYPE(nubo::ChannelReply)
Q_DECLARE_METATYPE(std::optional<QRectF>)

class TestWindowService : public QObject {
    Q_OBJECT
private slots:
    void init_preparesHiddenCardWindow_thenPopoverOnTimerPage()
    {
        WindowRig rig;
        QVERIFY(rig.service.init().ok());
        // init prepares a 360 × 600 window that is hidden, left out of the taskbar and not
        // closable by the window manager; nothing is shown yet.
        QCOMPARE(rig.log, QStringList({"ensureInitialized", "prepareToShow 360x600 skipTaskbar=1", "setResizable false",
                                       "setAlwaysOnTop true", "hide", "setPreventClose true"}));
        QVERIFY(!rig.window.isVisible());
        rig.log.clear();

        QVERIFY(rig.service.showPopover(std::nullopt, "/").ok());
        // The router already stands on "/": only a change of location is logged.
        QCOMPARE(rig.router->path(), "/");
        // With no anchor the popover is centred, and it is clamped to the screen both before and
        // after centring. It is shown with focus, in main mode.
        QCOMPARE(rig.log, QStringList({"setWindowButtonsVisible true", "setAlwaysOnTop false", "setResizable false",
                                       "setSize 360x600", "screens clampToScreen", "center", "screens clampToScreen",
                                       "show", "focus"}));
        QVERIFY(rig.service.mainMode());
        QVERIFY(rig.window.isFocused());
    }

    void showPopover_beforeOnboarding_goesToOnboardingCentred()
    {
        WindowRig rig;
        rig.engineRig.store->values[prefkey::onboardingDone] = false;
        QVERIFY(rig.service.init().ok());
        rig.log.clear();
        QVERIFY(rig.service.showPopover(QRectF(1800, 0, 24, 24), "/").ok());
        // With onboarding not done, the anchor is ignored: the window goes to /onboarding at 720 ×
        // 560, centred, and is not in main mode.
        QCOMPARE(rig.log, QStringList({"go /onboarding", "setSize 720x560", "center", "screens clampToScreen", "show",
                                       "focus"}));
        QVERIFY(!rig.service.mainMode());
    }

    // A new popover location while shown takes its page's size, within the display.
    void popoverRouteChange_resizesWithinTheDisplay()
    {
        WindowRig rig;
        rig.engineRig.store->values[prefkey::onboardingDone] = false;
        QVERIFY(rig.service.init().ok());
        QVERIFY(rig.service.showPopover(std::nullopt, "/").ok());
        rig.settle();
        rig.log.clear();
        rig.router->go(QStringLiteral("/onboarding?step=2"));
        rig.settle();
        // A route change on a shown window resizes and clamps it but does not recentre it.
        QCOMPARE(rig.log, QStringList({"go /onboarding?step=2", "setSize 720x560", "screens clampToScreen"}));
    }

    void break_enterAndLeave_inExactOrder()
    {
        WindowRig rig;
        rig.startOnTimerPage();
        // The popover's bounds before the break, which restore() is expected to hold.
        const QRectF popover = rig.window.rect;
        rig.engine.start();
        rig.settle();
        rig.log.clear();

        rig.engine.takeBreakNow();
        rig.settle();
        // A shown popover goes first: the break is a new window, full screen as it appears.
        const QStringList entering = QStringList{"hide", "go /break"} + toCardMode
                                     + QStringList{"setResizable true",         "setAlwaysOnTop true",
                                                   "setFullScreen true",        "show",
                                                   "screens coverOtherScreens", "focus"};
        QCOMPARE(rig.log, entering);
        QVERIFY(rig.service.inBreak());
        // The break remembers the page it covered, with that page's bounds, to put back
        // afterwards.
        QCOMPARE(rig.service.restore(), restoreOf("/", popover));

        // Clicks on the tray icon do nothing during a break.
        rig.log.clear();
        // Both calls report success but log no window operation.
        QVERIFY(rig.service.togglePopover(QRectF(1800, 0, 24, 24)).ok());
        QVERIFY(rig.service.showPopover(std::nullopt, "/settings").ok());
        QVERIFY(rig.log.isEmpty());

        rig.engine.skipBreak();
        rig.settle();
        // The window goes away before the page changes; the rest waits for the
        // window to report that it left full screen.
        QCOMPARE(rig.log, QStringList({"hide", "go /", "screens uncoverScreens", "setFullScreen false"}));
        QVERIFY(!rig.window.isVisible());
        rig.log.clear();

        emit rig.window.leftFullScreen();
        rig.settle();
        // Once full screen is left: the card mode is undone, the timer page's size is set, and the
        // remembered bounds are applied with setBounds. The window is shown with showInactive, so
        // it does not take focus.
        QCOMPARE(rig.log,
                 QStringList({"setSize 360x600", "setResizable false", "setWindowButtonsVisible true",
                              "setAlwaysOnTop false", "setResizable false", "setSize 360x600", "screens clampToScreen",
                              QStringLiteral("setBounds %1,%2 360x600").arg(popover.x()).arg(popover.y()),
                              "screens clampToScreen", "showInactive"}));
        // Shown once, last, at its final size: no frame of the break can be seen shrinking.
        QCOMPARE(rig.log.count("showInactive") + rig.log.count("show"), 1);
        QVERIFY(!rig.service.inBreak());
        QVERIFY(rig.service.mainMode());
        // The remembered page is used once and then cleared.
        QVERIFY(!rig.service.restore());
    }

    void break_leftWhileNotFullScreen_restoresAtOnce()
    {
        WindowRig rig;
        rig.startOnTimerPage();
        rig.engine.start();
        rig.engine.takeBreakNow();
        rig.settle();
        // Full screen is marked refused here, so the service restores the window straight away and
        // never logs setFullScreen false or waits for leftFullScreen.
        rig.window.fullScreen = false; // the desktop refused full screen
        rig.log.clear();

        rig.engine.skipBreak();
        rig.settle();
        QCOMPARE(rig.log.mid(0, 6), QStringList({"hide", "go /", "screens uncoverScreens", "setSize 360x600",
                                                 "setResizable false", "setWindowButtonsVisible true"}));
        QCOMPARE(rig.log.count("showInactive"), 1);
        // The single showInactive comes after the window has been resized to 360 × 600.
        QVERIFY(rig.log.indexOf("showInactive") > rig.log.indexOf("setSize 360x600"));
        QVERIFY(rig.log.contains("showInactive"));
        QVERIFY(!rig.log.contains("setFullScreen false"));
    }

    void break_withoutRememberedPage_hidesAfterwards()
    {
        WindowRig rig;
        QVERIFY(rig.service.init().ok());
        rig.engine.start();
        rig.engine.takeBreakNow();
        rig.settle();
        // With no page shown before the break, nothing is remembered, and once full screen is left
        // the window is hidden.
        QVERIFY(!rig.service.restore());
        rig.engine.skipBreak();
        rig.settle();
        rig.log.clear();
        emit rig.window.leftFullScreen();
        rig.settle();
        QVERIFY(rig.log.contains("hide"));
        QVERIFY(!rig.window.isVisible());
    }

    // The window manager's word that full screen is over can come after the user
    // has opened the popover again: the popover stays.
    void break_popoverOpenedBeforeFullScreenIsLeft_stays()
    {
        WindowRig rig;
        QVERIFY(rig.service.init().ok());
        rig.engine.start();
        rig.engine.takeBreakNow();
        rig.settle();
        rig.engine.skipBreak();
        rig.settle();
        // After the skip, the service stays in leavingBreak until the window reports that it left
        // full screen. A tray click in that state opens the popover, and the late leftFullScreen
        // then leaves it alone.
        QCOMPARE(rig.service.mode(), WindowService::Mode::leavingBreak);
        QVERIFY(rig.service.togglePopover(QRectF(1800, 0, 24, 24)).ok());
        QVERIFY(rig.window.isVisible());
        rig.log.clear();
        emit rig.window.leftFullScreen();
        rig.settle();
        QVERIFY(!rig.log.contains("hide"));
        QVERIFY(rig.window.isVisible());
        QVERIFY(rig.service.mainMode());
    }

    void memoryRelease_onceAfterBreakOrHide_neverDuringBreak()
    {
        WindowRig rig;
        int releases = 0;
        // The release callback is set with a 1 ms delay, so waiting 20 ms is long enough to see
        // whether a release fired.
        rig.service.setMemoryRelease([&] { ++releases; }, 1ms);
        rig.startOnTimerPage();
        rig.engine.start();
        QVERIFY(rig.service.hide().ok());
        // A break starting before the release came: nothing goes back while it loads.
        rig.engine.takeBreakNow();
        rig.settle();
        // The release that the hide scheduled must not fire once the break has started.
        QTest::qWait(20);
        QCOMPARE(releases, 0);

        // The break's end and the hide after it: one release, once the window is hidden.
        rig.engine.skipBreak();
        rig.settle();
        emit rig.window.leftFullScreen();
        rig.settle();
        QVERIFY(!rig.window.isVisible());
        // QTRY_COMPARE waits for the release; the extra 20 ms wait then shows it fired only once.
        QTRY_COMPARE(releases, 1);
        QTest::qWait(20);
        QCOMPARE(releases, 1);
        // The break's backing store and its pages' script garbage go back with the
        // heap, the window hidden.
        QCOMPARE(rig.window.surfaceReleases, 1);
        QCOMPARE(rig.window.garbageCollections, 1);

        // Closing the popover releases what its page held.
        QVERIFY(rig.service.togglePopover(QRectF(1800, 0, 24, 24)).ok());
        QVERIFY(rig.window.isVisible());
        // Showing the popover again releases nothing; the second release comes only with the next
        // hide.
        QTest::qWait(20);
        QCOMPARE(releases, 1);
        QVERIFY(rig.service.hide().ok());
        QTRY_COMPARE(releases, 2);
        QCOMPARE(rig.window.surfaceReleases, 2);
    }

    void break_startingOverCard_forgetsCardButRestoresPageBeforeIt()
    {
        WindowRig rig;
        rig.startOnTimerPage();
        QVERIFY(rig.service.showPopover(std::nullopt, "/stats").ok());
        rig.settle();
        const QRectF stats = rig.window.rect;
        rig.engine.start();
        // tick(60) takes the timer into its final minute, and the heads-up card goes up over the
        // stats page.
        rig.engineRig.tick(60);
        rig.settle();
        QVERIFY(rig.service.headsUpShown());

        rig.engine.takeBreakNow();
        rig.settle();
        QVERIFY(!rig.service.headsUpShown());
        // The card is dropped, but the page under it (stats, with its own bounds) is still what
        // the break restores.
        QCOMPARE(rig.service.restore(), restoreOf("/stats", stats));
        rig.engine.skipBreak();
        rig.settle();
        emit rig.window.leftFullScreen();
        rig.settle();
        QCOMPARE(rig.router->path(), "/stats");
        QCOMPARE(rig.window.rect, stats);
    }

    void togglePopover_onMainPage_data()
    {
        QTest::addColumn<bool>("focused");
        // hides tells whether the tray click closes the popover. A click 250 ms after a blur still
        // closes it; one 400 ms after shows and focuses it again.
        QTest::addColumn<int>("blurredMsAgo"); // -1: no blur
        QTest::addColumn<bool>("hides");
        QTest::newRow("focused") << true << -1 << true;
        QTest::newRow("blurred 250 ms ago") << false << 250 << true;
        QTest::newRow("blurred 400 ms ago") << false << 400 << false;
    }
    void togglePopover_onMainPage()
    {
        QFETCH(bool, focused);
        QFETCH(int, blurredMsAgo);
        QFETCH(bool, hides);
        WindowRig rig;
        rig.startOnTimerPage();
        if (blurredMsAgo >= 0) {
            rig.window.blur();
            // The time since the blur is measured on the awake uptime, so moving awake forward
            // ages the blur.
            rig.uptime.awake += std::chrono::milliseconds(blurredMsAgo);
        }
        // Focus is set after the blur, so the focused row has a focused window and no blur
        // recorded.
        rig.window.focused = focused;
        rig.settle();
        rig.log.clear();

        QVERIFY(rig.service.togglePopover(QRectF(1800, 0, 24, 24)).ok());
        rig.settle();
        if (hides) {
            // After hiding, the window is switched straight into card mode, ready for the next
            // card.
            QCOMPARE(rig.log, QStringList{"hide"} + toCardMode);
            QVERIFY(!rig.window.isVisible());
            QVERIFY(!rig.service.mainMode());
        } else {
            QCOMPARE(rig.log, QStringList({"show", "focus"}));
            QVERIFY(rig.window.isFocused());
        }
    }

    void togglePopover_whenHidden_opensUnderIcon()
    {
        WindowRig rig;
        rig.startOnTimerPage();
        QVERIFY(rig.service.hide().ok());
        rig.settle();
        rig.log.clear();
        QVERIFY(rig.service.togglePopover(QRectF(1800, 0, 24, 24)).ok());
        QCOMPARE(rig.router->path(), "/");
        // Opening from hidden starts with main-mode setup and lands on the timer page.
        QCOMPARE(rig.log.first(), "setWindowButtonsVisible true");
        QVERIFY(rig.window.isVisible());
        QVERIFY(rig.service.mainMode());
    }

    void headsUp_onWorkingToFinalMinute_data()
    {
        QTest::addColumn<bool>("popoverOpen");
        QTest::addColumn<bool>("enabled");
        // expected: a hidden window only shows the card; an open popover is first switched to card
        // mode and remembered for restore; with heads-up off, nothing happens.
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("window hidden") << false << true << headsUpCard;
        QTest::newRow("over the popover") << true << true << toCardMode + headsUpCard;
        QTest::newRow("heads-up off") << false << false << QStringList();
    }
    void headsUp_onWorkingToFinalMinute()
    {
        QFETCH(bool, popoverOpen);
        QFETCH(bool, enabled);
        QFETCH(QStringList, expected);
        WindowRig rig;
        rig.engineRig.store->values[prefkey::headsUpEnabled] = enabled;
        rig.startOnTimerPage();
        if (!popoverOpen)
            QVERIFY(rig.service.hide().ok());
        rig.engine.start();
        // 59 ticks leave the timer one tick short of its final minute, so the log below holds only
        // what that crossing does.
        rig.engineRig.tick(59);
        rig.settle();
        rig.log.clear();

        rig.engineRig.tick(); // Working(61s) -> Warning(60s)
        rig.settle();
        QCOMPARE(rig.log, expected);
        QCOMPARE(rig.service.headsUpShown(), enabled);
        // Something is remembered for restore only when the popover was open under the card.
        QCOMPARE(rig.service.restore().has_value(), popoverOpen);
    }

    // The card goes to the top right of the display with the tray icon, and of the
    // pointer's display when no tray tells where it is.
    void headsUp_topRightOfTrayDisplay_elsePointers_data()
    {
        QTest::addColumn<std::optional<QRectF>>("tray");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QRectF>("card");
        // The main display ends at x 1920 and the other display spans 1920–3200, with its top at y
        // 24. The 440-wide card goes to 1920 − 440 = 1480 on the tray's display, or 3200 − 440 =
        // 2760 on the second one. The pointer is used only when there is no tray.
        const QPointF onRight(2500, 500);
        QTest::newRow("tray on the left, pointer on the right")
            << std::optional(QRectF(1800, 0, 24, 24)) << onRight << QRectF(1480, 24, 440, 150);
        QTest::newRow("tray on the right")
            << std::optional(QRectF(3100, 0, 24, 24)) << QPointF(100, 100) << QRectF(2760, 24, 440, 150);
        QTest::newRow("no tray") << std::optional<QRectF>() << onRight << QRectF(2760, 24, 440, 150);
    }
    void headsUp_topRightOfTrayDisplay_elsePointers()
    {
        QFETCH(std::optional<QRectF>, tray);
        QFETCH(QPointF, pointer);
        QFETCH(QRectF, card);
        WindowRig rig;
        rig.window.otherDisplays = {QRectF(1920, 24, 1280, 1000)};
        rig.window.pointer = pointer;
        if (tray)
            rig.tray.rect = *tray;
        QVERIFY(rig.service.init().ok());
        rig.engine.start();
        rig.engineRig.tick(60);
        rig.settle();
        QVERIFY(rig.service.headsUpShown());
        QCOMPARE(rig.window.rect, card);
        // The card never takes focus.
        QVERIFY(!rig.window.focused);
    }

    void headsUp_withheldWhileAnAppIsFullScreenInFront()
    {
        WindowRig rig;
        bool fullScreen = true;
        // While the callback reports an app full screen in front, the final minute logs no window
        // operation at all.
        rig.service.setHeadsUpWithheld([&] { return fullScreen; });
        rig.startOnTimerPage();
        QVERIFY(rig.service.hide().ok());
        rig.engine.start();
        rig.engineRig.tick(59);
        rig.settle();
        rig.log.clear();
        rig.engineRig.tick(); // into the final minute
        rig.settle();
        QCOMPARE(rig.log, QStringList());
        QVERIFY(!rig.service.headsUpShown());
    }

    void headsUp_notForWarningFromAnotherState_andLeavesWhenBreakIsHeld()
    {
        WindowRig rig;
        QVERIFY(rig.service.init().ok());
        rig.engine.start();
        rig.engineRig.tick(60);
        rig.settle();
        QVERIFY(rig.service.headsUpShown());

        // Leaving the final minute takes the card down. Coming back into Warning from Paused does
        // not bring it back; only going from working into the final minute does.
        rig.engine.pause(); // leaves the final minute: the card goes
        rig.settle();
        QVERIFY(!rig.service.headsUpShown());
        rig.log.clear();
        rig.engine.resume(); // Paused -> Warning: no card
        rig.settle();
        QVERIFY(!rig.log.contains("go /heads-up"));
        QVERIFY(!rig.service.headsUpShown());

        // A fresh interval: the card comes, then the break is held and it goes.
        rig.engine.stop();
        rig.engine.start();
        rig.engineRig.tick(60);
        rig.settle();
        QVERIFY(rig.service.headsUpShown());
        // With the break held, the held break takes the card away, returns the route to "/" and
        // hides the window.
        rig.engine.setBreakHold(true);
        rig.engineRig.tick(60);
        rig.settle();
        QVERIFY(isBreakHeld(rig.engine.state()));
        QVERIFY(!rig.service.headsUpShown());
        QCOMPARE(rig.router->path(), "/");
        QVERIFY(!rig.window.isVisible());
    }

    void card_remembersMainPageAndRestoresItsBounds()
    {
        WindowRig rig;
        rig.startOnTimerPage();
        QVERIFY(rig.service.showPopover(std::nullopt, "/settings").ok());
        rig.settle();
        // The bounds are moved by hand, as if the user had moved and resized the window, so the
        // restore must bring back these bounds and not the page's default size.
        rig.window.rect = QRectF(100, 120, 900, 700); // the user moved and resized it
        rig.engine.start();
        rig.engineRig.tick(60);
        rig.settle();
        QCOMPARE(rig.service.restore(), restoreOf("/settings", QRectF(100, 120, 900, 700)));
        rig.log.clear();

        QVERIFY(rig.service.dismissHeadsUp().ok());
        rig.settle();
        // Dismissing the card returns to /settings in main mode. The page's default size is set
        // first, then the remembered bounds with setBounds, and the window is shown without focus.
        QCOMPARE(rig.log,
                 QStringList({"go /settings", "setWindowButtonsVisible true", "setAlwaysOnTop false",
                              "setMinimumSize 720x480", "setResizable true", "setSize 800x600", "screens clampToScreen",
                              "setBounds 100,120 900x700", "screens clampToScreen", "showInactive"}));
        QCOMPARE(rig.window.rect, QRectF(100, 120, 900, 700));
        QVERIFY(rig.service.mainMode());
    }

    void headsUpCard_goesWhenItLosesFocus()
    {
        WindowRig rig;
        QVERIFY(rig.service.init().ok());
        rig.engine.start();
        rig.engineRig.tick(60);
        rig.settle();
        // A heads-up card that loses focus is taken down and the window hidden.
        rig.window.blur();
        rig.settle();
        QVERIFY(!rig.service.headsUpShown());
        QVERIFY(!rig.window.isVisible());
    }

    // A 360 × 420 card next to the icon, whole on the icon's display: below a top
    // panel's icon, above a bottom panel's.
    void placeUnder_nextToIconOnItsDisplay_data()
    {
        QTest::addColumn<QRectF>("anchor");
        QTest::addColumn<QRectF>("display");
        QTest::addColumn<QString>("position");
        // The card is 360 × 420. Its x is the icon's centre less 180, kept at least 8 from the
        // display's edges: 112 − 180 becomes 8, 912 − 180 = 732, and 1902 − 180 is capped at 1920
        // − 8 − 360 = 1552. On top panels y is 28. On bottom panels the card's bottom meets the
        // display's bottom: 1048 − 420 = 628 and 996 − 420 = 576.
        const QRectF topPanel(0, 24, 1920, 1056);
        const QRectF bottomPanel(0, 0, 1920, 1048);
        QTest::newRow("top panel, near the left edge") << QRectF(100, 0, 24, 24) << topPanel << "setPosition 8,28";
        QTest::newRow("top panel, in the middle") << QRectF(900, 0, 24, 24) << topPanel << "setPosition 732,28";
        QTest::newRow("top panel, at the right edge") << QRectF(1890, 0, 24, 24) << topPanel << "setPosition 1552,28";
        QTest::newRow("bottom panel, at the right edge")
            << QRectF(1890, 1052, 24, 24) << bottomPanel << "setPosition 1552,628";
        QTest::newRow("top panel on the second display")
            << QRectF(3150, 0, 24, 24) << QRectF(1920, 24, 1280, 1000) << "setPosition 2832,28";
        QTest::newRow("bottom panel on the second display")
            << QRectF(2500, 1000, 24, 24) << QRectF(1920, 0, 1280, 996) << "setPosition 2332,576";
    }
    void placeUnder_nextToIconOnItsDisplay()
    {
        QFETCH(QRectF, anchor);
        QFETCH(QRectF, display);
        QFETCH(QString, position);
        WindowRig rig;
        // A display from x 1920 onwards is added as another display; any other replaces the main
        // display's available area.
        if (display.left() >= 1920)
            rig.window.otherDisplays = {display};
        else
            rig.window.available = display;
        QVERIFY(rig.service.init().ok());
        rig.log.clear();
        QVERIFY(rig.service.showPopover(anchor, "/catch-up").ok());
        // The host then keeps the card on its display.
        QCOMPARE(rig.log,
                 QStringList({"go /catch-up", "setSize 360x420", position, "screens clampToScreen", "show", "focus"}));
    }

    void trayBounds_correctedOrNone()
    {
        WindowRig rig;
        LogCapture log;
        // With no tray rectangle set, there are no bounds.
        QVERIFY(!rig.service.trayBounds());

        rig.tray.rect = QRectF(1800, 0, 24, 24);
        // The screens channel's correction moves y down by 6. With no correction value, the bounds
        // come back as they are and nothing is logged.
        rig.trayCorrection = 6.0;
        QCOMPARE(rig.service.trayBounds(), QRectF(1800, 6, 24, 24));
        rig.trayCorrection = QVariant();
        QCOMPARE(rig.service.trayBounds(), QRectF(1800, 0, 24, 24));
        QVERIFY(log.lines().isEmpty());

        // Without a screens handler, the uncorrected bounds are still returned and the missing
        // handler is logged.
        rig.channels.removeHandler(channel::screens);
        QCOMPARE(rig.service.trayBounds(), QRectF(1800, 0, 24, 24));
        QVERIFY(log.contains("WindowService: trayYCorrection unavailable: no handler"));

        // A tray error gives no bounds at all and is logged with its message.
        rig.tray.boundsError = "tray gone";
        QVERIFY(!rig.service.trayBounds());
        QVERIFY(log.contains("WindowService: tray bounds unavailable: tray gone"));
    }

    void screensFailures_areLoggedAndTheSequenceGoesOn_data()
    {
        QTest::addColumn<ChannelReply>("reply");
        QTest::addColumn<QString>("line");
        QTest::newRow("error") << ChannelReply::error("E_CLAMP", "no screen")
                               << "WindowService: clampToScreen failed: E_CLAMP: no screen";
        QTest::newRow("not implemented") << ChannelReply::notImplemented()
                                         << "WindowService: clampToScreen unavailable: not implemented";
    }
    void screensFailures_areLoggedAndTheSequenceGoesOn()
    {
        QFETCH(ChannelReply, reply);
        QFETCH(QString, line);
        WindowRig rig;
        // Every screens request gets this reply. The failure is logged in the matching form, and
        // the show sequence still runs through to focus.
        rig.screensReply = reply;
        QVERIFY(rig.service.init().ok());
        LogCapture log;
        QVERIFY(rig.service.showPopover(std::nullopt, "/").ok());
        QVERIFY(log.contains(line));
        QCOMPARE(rig.log.last(), "focus");
    }

    void failingTask_isLogged_andLaterTasksRun()
    {
        WindowRig rig;
        QVERIFY(rig.service.init().ok());
        // The fake window fails on alignTopRight, which the heads-up card uses. The failure is
        // logged with the service method it came from, and the close task queued after it still
        // runs.
        rig.window.failOn = "alignTopRight";
        LogCapture log;
        rig.engine.start();
        rig.engineRig.tick(60);
        rig.settle();
        emit rig.window.closeRequested();
        rig.settle();
        QVERIFY2(log.contains("WindowService task failed: alignTopRight refused\n    at WindowService.showHeadsUp"),
                 qPrintable(log.lines().join('|')));
        // The close task queued behind it still ran.
        QCOMPARE(rig.log.mid(rig.log.size() - 2), QStringList({"go /", "hide"}));
    }

    void leavingOnboarding_hidesTheWindow()
    {
        WindowRig rig;
        rig.engineRig.store->values[prefkey::onboardingDone] = false;
        QVERIFY(rig.service.init().ok());
        QVERIFY(rig.service.showPopover(std::nullopt, "/").ok());
        rig.settle();
        QCOMPARE(rig.router->path(), "/onboarding");
        QVERIFY(rig.window.isVisible());

        // Once onboarding is done, leaving it for "/" hides the window instead of showing the
        // timer.
        rig.engineRig.store->values[prefkey::onboardingDone] = true;
        rig.router->go("/");
        rig.settle();
        QVERIFY(!rig.window.isVisible());
        QVERIFY(rig.log.contains("hide"));
    }

    void routeChange_toAndFromSettings_resizesAndRecentres()
    {
        WindowRig rig;
        rig.startOnTimerPage();
        rig.router->go("/settings");
        rig.settle();
        // Settings is resizable with a 720 × 480 minimum at 800 × 600, and is recentred. Stats
        // raises the minimum to 720 × 560. Going back to "/" makes the window fixed at 360 × 600
        // and recentres it.
        QCOMPARE(rig.log, QStringList({"go /settings", "setMinimumSize 720x480", "setResizable true", "setSize 800x600",
                                       "screens clampToScreen", "center", "screens clampToScreen"}));
        rig.router->go("/stats");
        rig.settle();
        QCOMPARE(rig.window.minimum, QSizeF(720, 560));
        rig.log.clear();
        rig.router->go("/");
        rig.settle();
        QCOMPARE(rig.log, QStringList({"go /", "setResizable false", "setSize 360x600", "screens clampToScreen",
                                       "center", "screens clampToScreen"}));
    }

    void zoom_onlyOnResizableMainPage_data()
    {
        QTest::addColumn<QString>("path");
        // Only resizable main pages maximise; on the others zoom reports success and logs nothing.
        QTest::addColumn<bool>("zooms");
        QTest::newRow("settings") << "/settings" << true;
        QTest::newRow("stats") << "/stats" << true;
        QTest::newRow("timer") << "/" << false;
        QTest::newRow("step away") << "/step-away" << false;
        QTest::newRow("onboarding card") << "/onboarding" << false;
    }
    void zoom_onlyOnResizableMainPage()
    {
        QFETCH(QString, path);
        QFETCH(bool, zooms);
        WindowRig rig;
        rig.engineRig.store->values[prefkey::onboardingDone] = path != "/onboarding";
        QVERIFY(rig.service.init().ok());
        QVERIFY(rig.service.showPopover(std::nullopt, path).ok());
        rig.settle();
        rig.log.clear();

        // Two zooms toggle maximised on and off again.
        QVERIFY(rig.service.zoom().ok());
        QCOMPARE(rig.window.maximized, zooms);
        QVERIFY(rig.service.zoom().ok());
        QVERIFY(!rig.window.maximized);
        QCOMPARE(rig.log, zooms ? QStringList({"setMaximized true", "setMaximized false"}) : QStringList());
    }

    void steppingAway_resizesTimerPageWithoutRecentring()
    {
        WindowRig rig;
        rig.startOnTimerPage();
        rig.engine.start();
        rig.settle();
        rig.log.clear();
        rig.engine.stepAway(600s);
        rig.settle();
        // Stepping away shrinks the timer page to 360 × 440 without recentring. This is not the
        // 360 × 480 that sizeFor gives /step-away.
        QCOMPARE(rig.log, QStringList({"setResizable false", "setSize 360x440", "screens clampToScreen"}));
    }

    void waterCard_waitsWhileBusyElsewhere_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("settings") << "/settings";
        QTest::newRow("stats") << "/stats";
        QTest::newRow("step away") << "/step-away";
    }
    void waterCard_waitsWhileBusyElsewhere()
    {
        QFETCH(QString, page);
        WindowRig rig;
        rig.startOnTimerPage();
        QVERIFY(rig.service.showPopover(std::nullopt, page).ok());
        rig.settle();
        rig.log.clear();

        // A water prompt arriving while settings, stats or step-away is open only waits; no window
        // operation is logged.
        rig.water.set(true);
        rig.settle();
        QVERIFY(rig.service.waterWaiting());
        QVERIFY(!rig.service.waterShown());
        QVERIFY(rig.log.isEmpty());

        rig.router->go("/");
        rig.settle();
        QVERIFY(rig.service.waterShown());
        QVERIFY(!rig.service.waterWaiting());
        // Back on the timer page, the waiting card is shown at the top right, and "/" is
        // remembered for restore.
        QCOMPARE(rig.log.mid(rig.log.size() - 4),
                 QStringList({"go /water", "setSize 360x310", "alignTopRight", "showInactive"}));
        QCOMPARE(rig.service.restore()->path, "/");
    }

    void waterCard_onTimerPage_showsUnderIcon_andIconClickPutsItBack()
    {
        WindowRig rig;
        rig.startOnTimerPage();
        rig.tray.rect = QRectF(1800, 0, 24, 24);
        rig.water.set(true);
        rig.settle();
        // On the timer page the card replaces it at once, placed under the icon: 1812 − 180 =
        // 1632, capped at 1920 − 8 − 360 = 1552, with y at 28.
        const QStringList card =
            toCardMode + QStringList{"go /water",           "setSize 360x310",       "screens trayYCorrection",
                                     "setPosition 1552,28", "screens clampToScreen", "showInactive"};
        QCOMPARE(rig.log, card);
        rig.log.clear();

        // An icon click while the card is shown brings the timer back and sets the card to wait.
        // Hiding shows it again, and another click takes it away.
        QVERIFY(rig.service.togglePopover(rig.service.trayBounds()).ok());
        rig.settle();
        // The timer stays up; the card waits until the window goes away.
        QVERIFY(rig.service.waterWaiting());
        QVERIFY(!rig.service.waterShown());
        QCOMPARE(rig.router->path(), "/");
        QVERIFY(rig.window.isVisible());
        QVERIFY(!rig.log.contains("go /water"));
        QVERIFY(rig.service.hide().ok());
        rig.settle();
        QVERIFY(rig.service.waterShown());
        QVERIFY(rig.service.togglePopover(rig.service.trayBounds()).ok());
        rig.settle();
        QVERIFY(!rig.service.waterShown());

        // Closing the prompt elsewhere clears the wait.
        rig.water.set(false);
        rig.settle();
        QVERIFY(!rig.service.waterWaiting());
    }

    void hiddenWindow_showsWaitingWaterCard()
    {
        WindowRig rig;
        rig.startOnTimerPage();
        QVERIFY(rig.service.showPopover(std::nullopt, "/stats").ok());
        rig.water.set(true);
        rig.settle();
        QVERIFY(rig.service.waterWaiting());
        // Hiding the stats page shows the waiting card in its place, visible on /water.
        QVERIFY(rig.service.hide().ok());
        rig.settle();
        QVERIFY(rig.service.waterShown());
        QVERIFY(rig.window.isVisible());
        QCOMPARE(rig.router->path(), "/water");
    }

    void closeButton_goesBackToTimerAndHides()
    {
        WindowRig rig;
        rig.startOnTimerPage();
        QVERIFY(rig.service.showPopover(std::nullopt, "/stats").ok());
        rig.settle();
        rig.log.clear();
        emit rig.window.closeRequested();
        rig.settle();
        // The close button first sends the router to "/", then hides the window.
        QCOMPARE(rig.log.mid(0, 2), QStringList({"go /", "hide"}));
        QVERIFY(!rig.window.isVisible());
    }

    void withoutTray_hidingMinimisesAndWindowKeepsTaskbarEntry()
    {
        WindowRig rig;
        rig.startOnTimerPage();
        // keepInTaskbar gives the window a taskbar entry. A close then minimises the window
        // instead of hiding it.
        QVERIFY(rig.service.keepInTaskbar().ok());
        QVERIFY(!rig.window.skipTaskbar);
        rig.log.clear();
        emit rig.window.closeRequested();
        rig.settle();
        QVERIFY(rig.log.contains("minimize"));
        QVERIFY(!rig.log.contains("hide"));
        QVERIFY(rig.window.visible);
        QVERIFY(rig.window.minimized);
        // A card still comes up over the minimised window.
        rig.engine.start();
        rig.engineRig.tick(60);
        rig.settle();
        QVERIFY(rig.service.headsUpShown());
        QVERIFY(rig.window.isVisible());
    }

    void sizeFor_everyPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSizeF>("size");
        // The expected size for each route. /break uses the timer page's 360 × 600.
        QTest::newRow("/") << "/" << QSizeF(360, 600);
        QTest::newRow("/welcome-back") << "/welcome-back" << QSizeF(360, 420);
        QTest::newRow("/catch-up") << "/catch-up" << QSizeF(360, 420);
        QTest::newRow("/heads-up") << "/heads-up" << QSizeF(440, 150);
        QTest::newRow("/water") << "/water" << QSizeF(360, 310);
        QTest::newRow("/step-away") << "/step-away" << QSizeF(360, 480);
        QTest::newRow("/onboarding") << "/onboarding" << QSizeF(720, 560);
        QTest::newRow("/settings") << "/settings" << QSizeF(800, 600);
        QTest::newRow("/stats") << "/stats" << QSizeF(840, 640);
        QTest::newRow("/break") << "/break" << QSizeF(360, 600);
    }
    void sizeFor_everyPath()
    {
        QFETCH(QString, path);
        QFETCH(QSizeF, size);
        WindowRig rig;
        QCOMPARE(rig.service.sizeFor(path), size);
    }
};

QTEST_GUILESS_MAIN(TestWindowService)
#include "tst_windowservice.moc"
