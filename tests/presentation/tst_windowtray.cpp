// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window manager over a Qt Quick window and the real tray item's menu,
// offscreen: sizes per page, flags per mode, prevented close, full-screen events,
// and the menu built from the tray service's items.
#include "presentation/tray/systemtraymenubaritem.h"
#include "presentation/window/quickwindowmanager.h"
#include "services/tray/trayservice.h"
#include "services/windowrig.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QtTest>

using namespace nubo;
using namespace nubo::test;
using namespace std::chrono_literals;

namespace {

/// The window service over a real window; everything else is the test rig's.
struct RealWindow {
    QQuickWindow window;
    QuickWindowManager manager;
    WindowRig rig;
    WindowService service{rig.engine,
                          *rig.router,
                          rig.engineRig.settings,
                          rig.water,
                          manager,
                          rig.tray,
                          std::make_unique<PlatformScreensGateway>(rig.channels)};
    RealWindow() { manager.setWindow(&window); }
};

/// Counts whether the pointer is over it, as a control's hover does.
class HoverProbe : public QQuickItem {
public:
    explicit HoverProbe(QQuickItem *parent) : QQuickItem(parent) { setAcceptHoverEvents(true); }
    bool hovered = false;

protected:
    void hoverEnterEvent(QHoverEvent *) override { hovered = true; }
    void hoverLeaveEvent(QHoverEvent *) override { hovered = false; }
};

} // namespace

class TestWindowTray : public QObject {
    Q_OBJECT
private slots:
    void window_takesTheSizeOfEachPage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("main");
        QTest::addColumn<bool>("resizable");
        QTest::newRow("/") << "/" << QSize(360, 600) << true << false;
        QTest::newRow("/step-away") << "/step-away" << QSize(360, 480) << true << false;
        QTest::newRow("/settings") << "/settings" << QSize(800, 600) << true << true;
        QTest::newRow("/stats") << "/stats" << QSize(840, 640) << true << true;
        QTest::newRow("/welcome-back") << "/welcome-back" << QSize(360, 420) << false << false;
        QTest::newRow("/catch-up") << "/catch-up" << QSize(360, 420) << false << false;
        QTest::newRow("/heads-up") << "/heads-up" << QSize(440, 150) << false << false;
        QTest::newRow("/water") << "/water" << QSize(360, 310) << false << false;
        QTest::newRow("/onboarding") << "/onboarding" << QSize(720, 560) << false << false;
    }
    void window_takesTheSizeOfEachPage()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, main);
        QFETCH(bool, resizable);
        RealWindow w;
        QVERIFY(w.service.init().ok());
        QVERIFY(!w.window.isVisible());
        QVERIFY(w.window.flags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(w.window.flags() & Qt::WindowType_Mask, Qt::Tool); // no task-bar entry

        QVERIFY(w.service.showPopover(std::nullopt, path).ok());
        QVERIFY(w.window.isVisible());
        QCOMPARE(w.window.size(), size);
        QCOMPARE(w.window.flags().testFlag(Qt::WindowStaysOnTopHint), !main);
        QCOMPARE(w.window.property("windowButtonsVisible").toBool(), main);
        QCOMPARE(w.manager.isResizable(), resizable);
        QCOMPARE(w.window.minimumSize() == w.window.maximumSize(), !resizable);
        // Centred on the screen's available area.
        const QRect area = w.window.screen()->availableGeometry();
        QCOMPARE(w.window.geometry().center().x(), area.center().x());
    }

    void window_headsUpGoesTopRight_andSteppedAwayShrinksTimerPage()
    {
        RealWindow w;
        QVERIFY(w.service.init().ok());
        QVERIFY(w.service.showPopover(std::nullopt, "/").ok());
        w.rig.engine.start();
        w.rig.engineRig.tick(60);
        WindowRig::settle();
        QCOMPARE(w.window.size(), QSize(440, 150));
        const QRect area = w.window.screen()->availableGeometry();
        QCOMPARE(w.window.geometry().topRight(), area.topRight());

        QVERIFY(w.service.dismissHeadsUp().ok());
        WindowRig::settle();
        QCOMPARE(w.window.size(), QSize(360, 600));
        w.rig.engine.stepAway(600s);
        WindowRig::settle();
        QCOMPARE(w.window.size(), QSize(360, 440));
    }

    void appRouter_finishingOnboardingHidesTheWindow()
    {
        WindowRig rig;
        auto &settings = rig.engineRig.settings;
        rig.engineRig.store->values[prefkey::onboardingDone] = false;
        auto router = AppRouter::create([&settings] { return settings.load().onboardingDone; });
        WindowService service{rig.engine,
                              *router,
                              settings,
                              rig.water,
                              rig.window,
                              rig.tray,
                              std::make_unique<PlatformScreensGateway>(rig.channels)};
        QVERIFY(service.init().ok());
        QVERIFY(service.showPopover(std::nullopt, "/").ok());
        WindowRig::settle();
        QCOMPARE(router->path(), "/onboarding");
        QVERIFY(rig.window.isVisible());

        // The router keeps everything on onboarding until it is done.
        router->go("/stats");
        QCOMPARE(router->path(), "/onboarding");
        QVERIFY(settings.save(settings.load().copyWith({.onboardingDone = true})).ok());
        rig.log.clear();
        router->go("/");
        WindowRig::settle();
        QVERIFY(!rig.window.isVisible());
        QVERIFY(rig.log.contains("hide"));
    }

    void window_closeIsPrevented_andFullScreenReportsLeaving()
    {
        QQuickWindow window;
        QuickWindowManager manager;
        manager.setWindow(&window);
        QStringList events;
        QObject::connect(&manager, &WindowManager::blurred, [&] { events << "blurred"; });
        QObject::connect(&manager, &WindowManager::closeRequested, [&] { events << "closeRequested"; });
        QObject::connect(&manager, &WindowManager::leftFullScreen, [&] { events << "leftFullScreen"; });
        QVERIFY(manager.setPreventClose(true).ok());
        QVERIFY(manager.show().ok());

        window.close();
        QVERIFY(window.isVisible());
        QCOMPARE(events, QStringList({"closeRequested"}));

        // A page of fixed size still grows to the whole screen for a break.
        QVERIFY(manager.setResizable(false).ok());
        QVERIFY(manager.setSize(QSizeF(360, 600)).ok());
        QVERIFY(manager.setFullScreen(true).ok());
        QVERIFY(manager.isFullScreen());
        QTRY_COMPARE(window.size(), window.screen()->geometry().size());
        QVERIFY(manager.setFullScreen(false).ok());
        QTRY_COMPARE(events, QStringList({"closeRequested", "leftFullScreen"}));
        QVERIFY(!manager.isFullScreen());

        QVERIFY(manager.minimize().ok());
        QVERIFY(!manager.isVisible());
        QVERIFY(manager.showInactive().ok());
        QVERIFY(manager.isVisible());
    }

    // Window managers refuse full screen to tool windows: a window kept out of the
    // task bar covers its monitor as an ordinary window, and is a tool window again after.
    void window_fullScreen_isOrdinaryWindow_thenToolAgain()
    {
        QQuickWindow window;
        QuickWindowManager manager;
        manager.setWindow(&window);
        QStringList events;
        QObject::connect(&manager, &WindowManager::blurred, [&] { events << "blurred"; });
        QVERIFY(manager.setSkipTaskbar(true).ok());
        QCOMPARE(window.flags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(manager.show().ok());
        QTRY_VERIFY(window.isActive());

        // Shown when full screen begins: it goes and comes back as the new kind, with
        // no blur reported for it.
        QVERIFY(manager.setFullScreen(true).ok());
        QCOMPARE(window.flags() & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(window.isVisible());
        QVERIFY(manager.isFullScreen());
        QTRY_COMPARE(window.geometry(), window.screen()->geometry());
        QTRY_VERIFY(window.isActive());
        QVERIFY(events.isEmpty());

        QVERIFY(manager.hide().ok());
        QVERIFY(manager.setFullScreen(false).ok());
        QCOMPARE(window.flags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!window.isVisible());

        // Hidden when full screen begins: it only changes kind and shows as asked.
        QVERIFY(manager.setFullScreen(true).ok());
        QVERIFY(!window.isVisible());
        QCOMPARE(window.flags() & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(manager.setFullScreen(false).ok());
        QCOMPARE(window.flags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(manager.setSkipTaskbar(false).ok());
        QCOMPARE(window.flags() & Qt::WindowType_Mask, Qt::Window);
    }

    // The step-away page shrinks the window under a pointer that stays still: the
    // control that was under it must not stay lit, nor a new one light up.
    void window_resizedOrHidden_leavesNothingHovered()
    {
        QQuickWindow window;
        QuickWindowManager manager;
        manager.setWindow(&window);
        QVERIFY(manager.setResizable(false).ok());
        QVERIFY(manager.setSize(QSizeF(360, 600)).ok());
        auto *probe = new HoverProbe(window.contentItem());
        probe->setPosition(QPointF(0, 400));
        probe->setSize(QSizeF(360, 200));
        QVERIFY(manager.show().ok());
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::mouseMove(&window, QPoint(180, 500));
        QTRY_VERIFY(probe->hovered);
        QVERIFY(manager.setSize(QSizeF(360, 480)).ok());
        QTRY_COMPARE(window.height(), 480);
        QTRY_VERIFY(!probe->hovered);
        // Moved into where the pointer last was: still nothing until it moves.
        probe->setY(400);
        QTest::qWait(50);
        QVERIFY(!probe->hovered);

        QTest::mouseMove(&window, QPoint(180, 450));
        QTRY_VERIFY(probe->hovered);
        QVERIFY(manager.hide().ok());
        QTRY_VERIFY(!probe->hovered);
    }

    // A hidden window keeps the backing store of the size it last showed at until it
    // draws again: after a full-screen break it gives that back, and shows as before.
    void window_hiddenAfterFullScreen_releasesItsSurface_andShowsAgain()
    {
        QQuickWindow window;
        QuickWindowManager manager;
        manager.setWindow(&window);
        auto *page = new QQuickItem(window.contentItem());
        page->setSize(QSizeF(360, 600));
        QVERIFY(manager.setFullScreen(true).ok());
        QVERIFY(manager.show().ok());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.size(), window.screen()->geometry().size());
        QVERIFY(manager.hide().ok());
        QVERIFY(manager.setFullScreen(false).ok());
        QVERIFY(manager.setResizable(false).ok());
        QVERIFY(manager.setSize(QSizeF(360, 600)).ok());

        manager.releaseHiddenSurface();
        QVERIFY(!window.isVisible());
        QVERIFY(!window.handle()); // the native part went with the store
        QCOMPARE(window.size(), QSize(360, 600));
        QCOMPARE(window.contentItem()->size(), QSizeF(360, 600));

        QVERIFY(manager.show().ok());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(360, 600));
        QCOMPARE(window.grabWindow().size(), QSize(360, 600) * window.devicePixelRatio());

        // What the popover draws is small: nothing to give back, the native window stays.
        QVERIFY(manager.hide().ok());
        const QPlatformWindow *native = window.handle();
        manager.releaseHiddenSurface();
        QCOMPARE(window.handle(), native);
        // Nor while the window shows.
        QVERIFY(manager.setFullScreen(true).ok());
        QVERIFY(manager.show().ok());
        QTRY_COMPARE(window.size(), window.screen()->geometry().size());
        manager.releaseHiddenSurface();
        QVERIFY(window.isVisible());
        QVERIFY(window.handle());
    }

    // What only the window's scripts held goes at once, not at the next collection.
    void collectGarbage_freesWhatTheWindowsScriptsNoLongerReach()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nWindow {}", QUrl());
        std::unique_ptr<QObject> root(component.create());
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY2(window, qPrintable(component.errorString()));
        QuickWindowManager manager;
        QuickWindowManager without;
        without.collectGarbage(); // no window yet: nothing to do
        manager.setWindow(window);

        QPointer<QObject> garbage = new QObject;
        (void)engine.newQObject(garbage); // owned by the scripts, and no longer reached
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(garbage);
        manager.collectGarbage();
        QTRY_VERIFY(!garbage);
    }

    void window_withoutWindow_failsToInitialize()
    {
        QuickWindowManager manager;
        const Status st = manager.ensureInitialized();
        QVERIFY(!st.ok());
        QCOMPARE(st.error().message, "no window");
    }

    void trayItem_buildsTheMenuFromItems_andReportsClicks()
    {
        SystemTrayMenuBarItem item;
        QSignalSpy entries(&item, &MenuBarItem::entryTriggered);
        QVERIFY(item.setContextMenu(TrayService::buildMenu(TimerWorking{100s}, true)).ok());

        const auto actions = item.menu()->actions();
        QCOMPARE(actions.size(), 12);
        QStringList shape;
        for (QAction *a : actions)
            shape << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(shape, QStringList({"Stop", "Pause", "Take a break now", "-", "Step away", "-", "Do Not Disturb", "-",
                                     "Settings", "Stats", "-", "Quit"}));
        QMenu *sub = actions[4]->menu();
        QVERIFY(sub);
        QCOMPARE(sub->actions().size(), 4);
        QVERIFY(sub->actions()[0]->isEnabled());
        QVERIFY(actions[6]->isCheckable() && actions[6]->isChecked());

        actions[9]->trigger();
        sub->actions()[1]->trigger();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).at(0).toString(), "stats");
        QCOMPARE(entries.at(1).at(0).toString(), "away_30");

        // Rebuilt for a break: entries disabled, old actions gone.
        QVERIFY(item.setContextMenu(TrayService::buildMenu(TimerOnBreak{}, false)).ok());
        const auto onBreak = item.menu()->actions();
        QCOMPARE(onBreak.size(), 12);
        QVERIFY(!onBreak[0]->isEnabled());
        QVERIFY(!onBreak[11]->isEnabled());
        QVERIFY(!onBreak[6]->isChecked());
        // The old "Step away" submenu goes with its entries; only the new one stays.
        const QPointer<QMenu> oldSub = sub;
        QTRY_VERIFY(!oldSub);
        QCOMPARE(item.menu()->findChildren<QMenu *>().size(), 1);

        QVERIFY(item.setTitle("24:05").ok());
        QCOMPARE(item.icon()->toolTip(), "Nubo 24:05");
        QVERIFY(item.setTitle("").ok());
        QCOMPARE(item.icon()->toolTip(), "Nubo");

        QVERIFY(!item.setIcon("assets/tray/no_such_icon.png").ok());
        const auto bounds = item.bounds();
        QVERIFY(bounds.ok());
        QVERIFY(!bounds.value()); // offscreen has no tray
        QVERIFY(item.destroy().ok());
        QVERIFY(!item.setTitle("x").ok());
    }
};

QTEST_MAIN(TestWindowTray)
#include "tst_windowtray.moc"
