// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"
#include "core/route/approuter.h"
#include "data/repositories/settingsrepository.h"
#include "presentation/common/pixelcharacter.h"
#include "presentation/features/step_away/stepawayscreen.h"
#include "presentation/shell/approot.h"
#include "presentation/theme/apppalette.h"
#include "presentation/theme/theme.h"
#include "services/timerengine.h"
#include "services/window/windowservice.h"

#include <QAccessible>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Runs the whole application end to end and checks the shell: which page the window holds, how
// navigation, hiding and appearance changes rebuild or restyle it, and how controls respond to
// keyboard, pointer and accessibility tools. Most tests call start() with a preferences JSON,
// which writes that JSON into a fresh temporary directory and builds and starts an Application on
// it. They then move between locations with the AppRouter from the application's locator and read
// the current page through the window's "page" property. The control tests instead load small QML
// snippets in their own QQmlEngine, with no Application at all.
Q_IMPORT_QML_PLUGIN(NuboPlugin)

using namespace nubo;

class TestShell : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsOnOnboarding_untilItIsDone();
    void startsOnTimer_whenDone();
    void newLocation_buildsNewPage();
    void hiddenWindow_holdsNoPage_showingBuildsTheCurrentOne();
    void everyRoute_hasItsPage();
    void appearanceSave_restyles_otherSavesDoNot();
    void windowFrame_titleBackAndBar();
    void controls_loadWithTheirLook();
    void controls_keyboardHoverAndDisabled();
    void timerPage_buttonsAndAwayView();
    void timerPage_keepsOneLayoutInEveryState();
    void stepAwayPage_customFieldAndStart();
    void keyboard_reachesMenuEntriesAndTiles();
    void accessibility_everyTabStopHasARoleAndAName_data();
    void accessibility_everyTabStopHasARoleAndAName();
    void accessibility_pressAndToggleActionsWork();

private:
    // Must run before page(), theme() or m_app are used; it writes the prefs into the test's
    // directory before Application is built, because the application reads them on start.
    void start(const QByteArray &prefs);
    // Null while the window is hidden, because the window then holds no page.
    QQuickItem *page() const { return m_app->window()->property("page").value<QQuickItem *>(); }
    Theme *theme() const
    {
        // The Theme singleton lives in the window's QML engine, so it is looked up there by its
        // registered module, version and name.
        auto *engine = qmlEngine(m_app->window());
        return engine->singletonInstance<Theme *>(qmlTypeId("Nubo", 1, 0, "Theme"));
    }

    // Recreated for every test by init(), so no preferences or data carry over from one test to
    // the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Application> m_app;
};

void TestShell::init()
{
    // Each test function gets an empty directory, and start() places both the preferences file and
    // the data directory inside it.
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestShell::cleanup()
{
    // The application is released before the directory is removed, so it is torn down while its
    // files still exist.
    m_app.reset();
    m_dir.reset();
}

void TestShell::start(const QByteArray &prefs)
{
    const QString path = m_dir->filePath(QStringLiteral("preferences.json"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(prefs);
    f.close();
    LocatorConfig config;
    config.preferencesPath = path;
    config.dataDirectory = m_dir->path();
    m_app = std::make_unique<Application>(std::move(config));
    // Both a successful start and a window are required, since every later check reads from the
    // window.
    QVERIFY(m_app->start().ok());
    QVERIFY(m_app->window());
}

void TestShell::startsOnOnboarding_untilItIsDone()
{
    // "{}" has no onboarding_done, so the application opens on /onboarding.
    start("{}");
    QCOMPARE(m_app->currentPath(), QStringLiteral("/onboarding"));
    QCOMPARE(page()->property("location").toString(), QStringLiteral("/onboarding"));

    auto &router = m_app->locator().get<AppRouter>();
    // While onboarding is unfinished, navigating elsewhere is refused and the path stays the same.
    router.go(QStringLiteral("/stats"));
    QCOMPARE(m_app->currentPath(), QStringLiteral("/onboarding"));

    // Finishing onboarding takes effect on the next navigation.
    auto &settings = m_app->locator().get<SettingsRepository>();
    Settings s = settings.load();
    s.onboardingDone = true;
    QVERIFY(settings.save(s).ok());
    router.go(QStringLiteral("/stats"));
    QCOMPARE(m_app->currentPath(), QStringLiteral("/stats"));
    // Only the model's class name is checked, because that shows which page the shell built.
    QVERIFY(page()->property("model").value<QObject *>()->inherits("nubo::StatsViewModel"));
}

void TestShell::startsOnTimer_whenDone()
{
    // With onboarding done the start location is "/", the timer page, recognised here by its stats
    // button.
    start(R"({"onboarding_done": true})");
    QCOMPARE(m_app->currentPath(), QStringLiteral("/"));
    QVERIFY(page()->findChild<QQuickItem *>(QStringLiteral("statsButton")));
    QCOMPARE(m_app->window()->title(), QStringLiteral("Nubo"));
    // The default QLocale is expected to be en_US once the application has started.
    QCOMPARE(QLocale().name(), QStringLiteral("en_US"));
}

void TestShell::newLocation_buildsNewPage()
{
    start("{}");
    auto &router = m_app->locator().get<AppRouter>();
    router.go(QStringLiteral("/onboarding?step=2"));
    // Held in a QPointer so that the comparison below stays valid even if the old page has already
    // been deleted and the pointer is null.
    QPointer<QQuickItem> stepTwo = page();
    QVERIFY(stepTwo);
    QCOMPARE(stepTwo->property("location").toString(), QStringLiteral("/onboarding?step=2"));

    router.go(QStringLiteral("/onboarding?step=3"));
    QQuickItem *stepThree = page();
    // Only the query differs between the two locations, yet a different page object is expected.
    QVERIFY(stepThree != stepTwo.data());
    QCOMPARE(stepThree->property("location").toString(), QStringLiteral("/onboarding?step=3"));
}

void TestShell::hiddenWindow_holdsNoPage_showingBuildsTheCurrentOne()
{
    start(R"({"onboarding_done": true})");
    QQuickWindow *window = m_app->window();
    // Watched through a QPointer to show that the page object is really destroyed, not just
    // detached.
    QPointer<QQuickItem> timerPage = page();
    QVERIFY(timerPage);
    QVERIFY(!window->findChildren<PixelCharacter *>().isEmpty());

    // Hidden: the page and everything it runs (view models, character timers) go.
    window->hide();
    // The page property is cleared as soon as the window hides, but the item itself is removed
    // with a deferred delete.
    QVERIFY(!page());
    // Deferred deletes are flushed here so that the QPointer and the PixelCharacter search reflect
    // the destruction.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!timerPage);
    QVERIFY(window->findChildren<PixelCharacter *>().isEmpty());

    // Nothing is built while hidden, not even for a new location.
    auto &router = m_app->locator().get<AppRouter>();
    router.go(QStringLiteral("/stats"));
    QVERIFY(!page());

    // Shown again: the current location's page.
    QVERIFY(m_app->locator().get<WindowService>().showPopover(std::nullopt, QStringLiteral("/stats")).ok());
    QVERIFY(window->isVisible());
    QVERIFY(page());
    QVERIFY(page()->property("model").value<QObject *>()->inherits("nubo::StatsViewModel"));
}

void TestShell::everyRoute_hasItsPage()
{
    for (const RouteName route : routes::all) {
        const QUrl url = AppRoot::pageFor(route);
        // The page URL is a qrc URL, so its path with a ':' prefix is the resource path QFile can
        // open. For example, qrc:/a/B.qml becomes ":/a/B.qml". The URL is printed on failure.
        QVERIFY2(QFile::exists(QLatin1Char(':') + url.path()), qPrintable(url.toString()));
    }
}

void TestShell::appearanceSave_restyles_otherSavesDoNot()
{
    // Starts in the light palette so that the switch to dark below is a real change.
    start(R"({"onboarding_done": true, "appearance": "light"})");
    auto *root = m_app->window()->findChild<AppRoot *>();
    QVERIFY(root);
    Theme *t = theme();
    QVERIFY(t);
    QVERIFY(!t->dark());
    QCOMPARE(t->palette(), AppPalette::light());
    // Counts appearance changes only; saves that do not touch the appearance must leave this at
    // zero.
    QSignalSpy appearanceSpy(root, &AppRoot::appearanceChanged);

    auto &settings = m_app->locator().get<SettingsRepository>();
    Settings s = settings.load();
    s.workMinutes = 25;
    QVERIFY(settings.save(s).ok());
    // A short fixed wait gives any queued reaction to the save a chance to run before the zero
    // count is checked.
    QTest::qWait(20);
    QCOMPARE(appearanceSpy.count(), 0);

    s.appearance = Appearance::dark;
    QVERIFY(settings.save(s).ok());
    // The change arrives asynchronously, so the test waits for exactly one signal.
    QTRY_COMPARE(appearanceSpy.count(), 1);
    QVERIFY(t->dark());
    // dark() flips at once while the palette itself animates, and during the transition the window
    // colour follows the theme's current surface.
    QCOMPARE(t->transition().state(), QAbstractAnimation::Running);
    QCOMPARE(m_app->window()->color(), t->surface());
    // The animation is allowed up to two seconds to reach the dark palette. After that, the window
    // colour must settle on the dark surface.
    QTRY_COMPARE_WITH_TIMEOUT(t->palette(), AppPalette::dark(), 2000);
    QTRY_COMPARE(m_app->window()->color(), AppPalette::dark().surface);
}

void TestShell::windowFrame_titleBackAndBar()
{
    start(R"({"onboarding_done": true})");
    auto &router = m_app->locator().get<AppRouter>();
    // The settings page is used because it shows the back button, unlike the timer page.
    router.go(QStringLiteral("/settings"));

    auto *bar = page()->findChild<QQuickItem *>(QStringLiteral("titleBar"));
    auto *back = page()->findChild<QQuickItem *>(QStringLiteral("backButton"));
    auto *title = page()->findChild<QQuickItem *>(QStringLiteral("windowTitle"));
    QVERIFY(bar && back && title);
    QCOMPARE(bar->height(), 44.0);
    QVERIFY(back->isVisible());
    QCOMPARE(back->property("toolTipText").toString(), QStringLiteral("Back"));
    QVERIFY(title->property("font").value<QFont>().bold());
    QCOMPARE(title->property("font").value<QFont>().pixelSize(), 14);

    // Invoking the "clicked" signal acts as a press, which here navigates back to "/".
    QVERIFY(QMetaObject::invokeMethod(back, "clicked"));
    QCOMPARE(m_app->currentPath(), QStringLiteral("/"));
    // The timer page has its own back button in the title bar, present but hidden.
    auto *backOnTimer = page()->findChild<QQuickItem *>(QStringLiteral("backButton"));
    QVERIFY(backOnTimer);
    QVERIFY(!backOnTimer->isVisible());
}

void TestShell::controls_loadWithTheirLook()
{
    QQmlEngine engine;
    // The qrc:/ import path lets this bare engine find the Nubo module in the resources without an
    // Application.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Nubo
        Column {
            FilledButton { objectName: "filled"; text: "Start" }
            OutlinedButton { objectName: "outlined"; text: "Skip" }
            TextButton { objectName: "text"; text: "Later" }
            ToggleSwitch { objectName: "on"; checked: true }
            ToggleSwitch { objectName: "off" }
            ValueSlider { objectName: "slider"; value: 0.5 }
            SegmentedButton { objectName: "segments"; model: ["a", "b", "c"] }
            OutlinedTextField { objectName: "field"; label: "Name" }
        })",
                      QUrl(QStringLiteral("qrc:/test/Controls.qml")));
    // Declared after the engine, so the created objects are destroyed before the engine.
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    const auto item = [&](const char *name) { return root->findChild<QQuickItem *>(QLatin1String(name)); };

    QVERIFY(item("filled")->height() >= 44);
    QVERIFY(item("outlined")->height() >= 44);
    QVERIFY(item("filled")->property("font").value<QFont>().bold());
    // Buttons are expected to be at least 44 high and to use a bold DMSans font.
    QCOMPARE(item("filled")->property("font").value<QFont>().family(), QStringLiteral("DMSans"));
    // The switch track: accent when on, outline when off.
    const auto track = [&](const char *name) {
        // Reads the colour of the item each switch exposes as its indicator, which is its track.
        return item(name)->property("indicator").value<QQuickItem *>()->property("color").value<QColor>();
    };
    // The "on" track must be this fixed colour, while the "off" track uses the light palette's
    // outline, so this bare engine is in the light palette.
    QCOMPARE(track("on"), QColor(0xEE, 0xA8, 0x24));
    QCOMPARE(track("off"), AppPalette::light().outline);
    QCOMPARE(item("slider")->property("handle").value<QQuickItem *>()->property("color").value<QColor>(),
             QColor(0xD4, 0x8A, 0x12));
    // A nonzero implicit width shows that the segments were laid out from the model.
    QVERIFY(item("segments")->implicitWidth() > 0);
}

// Every control: at least 44 high, a ring while the keyboard is on it, Space and
// Enter press it, lit under the pointer, never when disabled.
void TestShell::controls_keyboardHoverAndDisabled()
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    // The window is visible so that key and mouse events are delivered to it.
    component.setData(R"(
        import QtQuick
        import Nubo
        Window {
            width: 400
            height: 300
            visible: true
            Column {
                OutlinedButton {
                    objectName: "small"; text: "Skip"; small: true
                    property int presses: 0
                    onClicked: presses++
                }
                OutlinedButton { objectName: "off"; text: "Off"; enabled: false }
                ToggleSwitch { objectName: "switch" }
            }
        })",
                      QUrl(QStringLiteral("qrc:/test/Keyboard.qml")));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    window->requestActivate();
    // Key clicks reach only the focused item of an active window, so the test waits for activation
    // first.
    QVERIFY(QTest::qWaitForWindowActive(window));
    const auto item = [&](const char *name) { return root->findChild<QQuickItem *>(QLatin1String(name)); };
    const auto fill = [&](const char *name) {
        return item(name)->property("background").value<QQuickItem *>()->property("color").value<QColor>();
    };
    // The focus ring is taken to be the child of the control's shape that has a targetRadius
    // property. If there is no such child, the ring counts as not shown.
    const auto ringShown = [&](QQuickItem *shape) {
        for (QQuickItem *child : shape->childItems())
            if (child->property("targetRadius").isValid())
                return child->isVisible();
        return false;
    };

    QVERIFY(item("small")->height() >= 44);
    // No ring is shown until the keyboard reaches the control.
    QVERIFY(!ringShown(item("small")->property("background").value<QQuickItem *>()));
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(window->activeFocusItem(), item("small"));
    QVERIFY(ringShown(item("small")->property("background").value<QQuickItem *>()));
    // Space, Return and Enter must each give one press, so three key clicks give three presses.
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Return);
    QTest::keyClick(window, Qt::Key_Enter);
    QCOMPARE(item("small")->property("presses").toInt(), 3);

    // The disabled button is passed over; the switch flips with Enter too.
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(window->activeFocusItem(), item("switch"));
    QVERIFY(ringShown(item("switch")->property("indicator").value<QQuickItem *>()));
    QTest::keyClick(window, Qt::Key_Return);
    // The switch starts unchecked, so a single Return leaves it checked.
    QVERIFY(item("switch")->property("checked").toBool());

    const auto centre = [&](const char *name) {
        // Mouse events take window coordinates, so each control's centre is mapped to the scene.
        return item(name)->mapToScene(QPointF(item(name)->width() / 2, item(name)->height() / 2)).toPoint();
    };
    QTest::mouseMove(window, centre("small"));
    // Hovering the enabled button changes its fill to surfaceMuted, and moving the pointer away
    // restores surface.
    QTRY_COMPARE(fill("small"), AppPalette::light().surfaceMuted);
    QTest::mouseMove(window, centre("off"));
    QTRY_COMPARE(fill("small"), AppPalette::light().surface);
    // An unchanged colour cannot be waited for with QTRY, so a fixed pause comes before checking
    // that the disabled button stays unlit.
    QTest::qWait(50);
    QCOMPARE(fill("off"), AppPalette::light().surface);
}

void TestShell::timerPage_buttonsAndAwayView()
{
    start(R"({"onboarding_done": true})");
    // At 360 wide the body column is 320 wide and unscaled, as checked below.
    m_app->window()->resize(360, 600);
    const auto item = [this](const char *name) { return page()->findChild<QQuickItem *>(QLatin1String(name)); };
    QStringList tips;
    for (const char *name : {"statsButton", "settingsButton", "moreButton"}) {
        QVERIFY(item(name) && item(name)->isVisible());
        tips << item(name)->property("toolTipText").toString();
    }
    // The tooltips must appear in this order: stats, settings, more.
    QCOMPARE(tips, (QStringList{"Stats", "Settings", "More"}));
    // The prefs set no work length, so the clock reads 50:00.
    QCOMPARE(item("clock")->property("text").toString(), QStringLiteral("50:00"));
    // Step away is disabled while the timer is idle.
    QVERIFY(!item("stepAwayButton")->isEnabled());
    QCOMPARE(item("bodyColumn")->width(), 320.0);
    QTRY_COMPARE(item("bodyColumn")->scale(), 1.0);
    // The stats row has four cells while the water cell stays hidden, since water is not enabled
    // in these prefs.
    QCOMPARE(item("statsRow")->childItems().size(), 4);
    QVERIFY(!item("waterCell")->isVisible());

    QVERIFY(QMetaObject::invokeMethod(item("primaryButton"), "clicked"));
    auto &engine = m_app->locator().get<TimerEngine>();
    QVERIFY(std::holds_alternative<TimerWorking>(engine.state()));
    // Stepping away for ten minutes replaces the clock with an away clock reading 10:00 and hides
    // the header buttons.
    engine.stepAway(std::chrono::minutes(10));
    QTRY_VERIFY(item("awayClock"));
    QCOMPARE(item("awayClock")->property("text").toString(), QStringLiteral("10:00"));
    for (const char *name : {"statsButton", "settingsButton", "moreButton"})
        QVERIFY(!item(name)->isVisible());
    // Coming back early brings back the clock view and the header buttons.
    QVERIFY(QMetaObject::invokeMethod(item("backEarlyButton"), "clicked"));
    QTRY_VERIFY(item("clock"));
    QVERIFY(item("moreButton")->isVisible());

    // A smaller window scales the whole column down. The popover is not
    // resizable, so lift its fixed size first, once the window service has
    // finished reacting to the page.
    QTest::qWait(300);
    m_app->window()->setMinimumSize(QSize(0, 0));
    // 16777215 is Qt's largest window size, so these two calls remove the fixed size bounds.
    m_app->window()->setMaximumSize(QSize(16777215, 16777215));
    m_app->window()->resize(300, 400);
    // On failure the message shows the window size and the scale that was actually reached.
    QTRY_VERIFY2(item("bodyColumn")->scale() < 1.0, qPrintable(QStringLiteral("window %1x%2 scale %3")
                                                                   .arg(m_app->window()->width())
                                                                   .arg(m_app->window()->height())
                                                                   .arg(item("bodyColumn")->scale())));
}

// States without a clock (a held break, a break waiting) keep the clock's line:
// nothing below it moves, and the column sits in the middle of the window.
void TestShell::timerPage_keepsOneLayoutInEveryState()
{
    // A two-minute work period, so the 120 ticks below run it out.
    start(R"({"onboarding_done": true, "work_minutes": 2})");
    m_app->window()->resize(360, 600);
    const auto item = [this](const char *name) {
        // Returns null while there is no page, so the QTRY loops below keep polling through page
        // rebuilds instead of crashing.
        return page() ? page()->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
    };
    const auto sceneY = [](QQuickItem *i) { return i->mapToScene(QPointF(0, 0)).y(); };
    QTRY_VERIFY(item("primaryButton"));
    QTRY_COMPARE(item("bodyColumn")->scale(), 1.0);
    // Positions in the idle state are the reference that every later state must match exactly.
    const qreal caption = sceneY(item("caption"));
    const qreal button = sceneY(item("primaryButton"));
    auto *body = item("timerBody");
    auto *column = item("bodyColumn");
    const qreal above = column->y();
    const qreal below = body->height() - column->y() - column->height();
    // The column is centred vertically: the gaps above and below may differ by at most one pixel.
    QVERIFY2(std::abs(above - below) <= 1, qPrintable(QStringLiteral("%1 above, %2 below").arg(above).arg(below)));

    auto &engine = m_app->locator().get<TimerEngine>();
    // Waits until the caption shows the given state, then requires the caption and the primary
    // button to sit at their reference heights. The failure message shows the current caption, or
    // "no page".
    const auto same = [&](const char *what) {
        QTRY_VERIFY2(
            item("caption") && item("caption")->property("text").toString() == QLatin1String(what),
            qPrintable(item("caption") ? item("caption")->property("text").toString() : QStringLiteral("no page")));
        QCOMPARE(sceneY(item("caption")), caption);
        QCOMPARE(sceneY(item("primaryButton")), button);
    };
    QVERIFY(QMetaObject::invokeMethod(item("primaryButton"), "clicked"));
    same("until your next break");
    // The hold is set before the period runs out, so the break is held instead of started.
    engine.setBreakHold(true);
    for (int i = 0; i < 120; ++i)
        engine.tick();
    same("break on hold");
    QCOMPARE(item("clockNote")->property("text").toString(), QStringLiteral("Break due"));
    // In the held state a note stands in for the clock, and the clock is hidden.
    QVERIFY(!item("clock")->isVisible());
}

void TestShell::stepAwayPage_customFieldAndStart()
{
    start(R"({"onboarding_done": true})");
    // The timer is started first, because step away is unavailable while it is idle.
    m_app->locator().get<TimerEngine>().start();
    m_app->locator().get<AppRouter>().go(QStringLiteral("/step-away"));
    QObject *model = page()->property("model").value<QObject *>();
    QVERIFY(model);
    // The custom minutes field does not exist until the fourth choice, at index 3, is selected.
    QVERIFY(!page()->findChild<QQuickItem *>(QStringLiteral("customMinutes")));
    QVERIFY(QMetaObject::invokeMethod(model, "select", Q_ARG(int, 3)));
    QQuickItem *field = nullptr;
    // The field is created after the selection, so the test waits for it. It must start filled
    // with 45 and hold focus.
    QTRY_VERIFY((field = page()->findChild<QQuickItem *>(QStringLiteral("customMinutes"))));
    QCOMPARE(field->property("text").toString(), QStringLiteral("45"));
    QVERIFY(field->hasFocus());
    // Accepting the field starts a 45-minute step away and returns to "/".
    QVERIFY(QMetaObject::invokeMethod(field, "accepted"));
    QCOMPARE(m_app->currentPath(), QStringLiteral("/"));
    QCOMPARE(m_app->locator().get<TimerEngine>().state(),
             TimerState(TimerSteppedAway{std::chrono::minutes(45), std::chrono::minutes(45)}));
}

void TestShell::keyboard_reachesMenuEntriesAndTiles()
{
    start(R"({"onboarding_done": true})");
    QQuickWindow *window = m_app->window();
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Returns the object name of the item with keyboard focus, or an empty string if nothing has
    // focus.
    const auto focused = [window] {
        return window->activeFocusItem() ? window->activeFocusItem()->objectName() : QString();
    };

    // The More menu: opened, its first entry has the keyboard; arrows go round.
    QObject *menu = page()->findChild<QObject *>(QStringLiteral("moreMenu"));
    // Opening the menu must give focus to its first entry. Down wraps from the last entry to the
    // first, and Up from the first to the last.
    QVERIFY(QMetaObject::invokeMethod(menu, "open"));
    QTRY_COMPARE(focused(), QStringLiteral("aboutItem"));
    QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(focused(), QStringLiteral("shareItem"));
    QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(focused(), QStringLiteral("quitItem"));
    QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(focused(), QStringLiteral("aboutItem"));
    QTest::keyClick(window, Qt::Key_Up);
    QCOMPARE(focused(), QStringLiteral("quitItem"));
    QTest::keyClick(window, Qt::Key_Escape);
    // Escape closes the menu, and the test waits for it to become invisible.
    QTRY_VERIFY(!menu->property("visible").toBool());

    // Step away: the tiles are buttons, reached with Tab and chosen with Space.
    m_app->locator().get<TimerEngine>().start();
    m_app->locator().get<AppRouter>().go(QStringLiteral("/step-away"));
    QObject *model = page()->property("model").value<QObject *>();
    QStringList reached;
    // Tabs at most eight times, stopping once tile2 is reached. The names collected here form the
    // failure message.
    for (int i = 0; i < 8 && !reached.contains(QStringLiteral("tile2")); ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        reached << focused();
    }
    QVERIFY2(reached.contains(QStringLiteral("tile2")), qPrintable(reached.join(u',')));
    // Space on tile2 selects index 2. The next Tab reaches tile3, and Return selects index 3.
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(model->property("screen").value<StepAwayScreen>().selected, 2);
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("tile3"));
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(model->property("screen").value<StepAwayScreen>().selected, 3);
}

void TestShell::accessibility_everyTabStopHasARoleAndAName_data()
{
    QTest::addColumn<QByteArray>("prefs");
    QTest::addColumn<QString>("location");
    // A pane of -1 means no settings pane is selected; only the settings rows use 0 to 5.
    QTest::addColumn<int>("pane");
    // Water and working hours are switched on in these prefs.
    const QByteArray done = R"({"onboarding_done": true, "water_enabled": true, "working_hours_enabled": true})";
    QTest::newRow("timer") << done << QStringLiteral("/") << -1;
    QTest::newRow("step away") << done << QStringLiteral("/step-away") << -1;
    QTest::newRow("stats") << done << QStringLiteral("/stats") << -1;
    for (int pane = 0; pane < 6; ++pane)
        QTest::addRow("settings pane %d", pane) << done << QStringLiteral("/settings") << pane;
    // The onboarding rows use "{}" so that onboarding is still the reachable flow.
    for (int step = 0; step < 5; ++step)
        QTest::addRow("onboarding step %d", step)
            << QByteArray("{}") << QStringLiteral("/onboarding?step=%1").arg(step) << -1;
}

// What a screen reader meets going round a page with Tab: every stop a control
// with its role and a name.
void TestShell::accessibility_everyTabStopHasARoleAndAName()
{
    QFETCH(QByteArray, prefs);
    QFETCH(QString, location);
    QFETCH(int, pane);
    // Accessibility is switched on before the application starts, so interfaces can be queried for
    // its items.
    QAccessible::setActive(true);
    start(prefs);
    QQuickWindow *window = m_app->window();
    m_app->locator().get<AppRouter>().go(location);
    if (pane >= 0)
        QVERIFY(
            QMetaObject::invokeMethod(page()->property("model").value<QObject *>(), "selectPane", Q_ARG(int, pane)));
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));

    const std::set<QAccessible::Role> controls{
        QAccessible::Button,       QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::Slider,
        QAccessible::EditableText, QAccessible::PageTab,  QAccessible::MenuItem,    QAccessible::ComboBox};
    QList<QQuickItem *> seen;
    // Tabs at most 80 times and stops when focus comes back to an item already seen, meaning the
    // tab chain has gone all the way round.
    for (int i = 0; i < 80; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem *item = window->activeFocusItem();
        QVERIFY(item);
        if (seen.contains(item))
            break;
        seen << item;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(item);
        // The object name and class name identify the failing item in each message.
        const QString what = item->objectName() + u' ' + QString::fromLatin1(item->metaObject()->className());
        QVERIFY2(face, qPrintable(what));
        // The role must be one of the control roles above, so a focus stop on a plain item fails
        // here.
        QVERIFY2(controls.count(face->role()) == 1, qPrintable(what + QStringLiteral(" role %1").arg(face->role())));
        QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(what));
        // Radio buttons and check boxes must also report themselves as checkable.
        if (face->role() == QAccessible::RadioButton || face->role() == QAccessible::CheckBox)
            QVERIFY2(face->state().checkable, qPrintable(what));
    }
    // The page must have at least one tab stop.
    QVERIFY(!seen.isEmpty());
    QAccessible::setActive(false);
}

// A screen reader presses a button, picks a choice and flips a switch through
// the accessibility interface, with the same effect as the keyboard.
void TestShell::accessibility_pressAndToggleActionsWork()
{
    QAccessible::setActive(true);
    start(R"({"onboarding_done": true})");
    // Items a Repeater makes are the page's by their visual parents only.
    const auto named = [](QQuickItem *root, const QString &objectName) {
        QList<QQuickItem *> found;
        QList<QQuickItem *> todo{root};
        while (!todo.isEmpty()) {
            QQuickItem *item = todo.takeFirst();
            if (item->objectName() == objectName)
                found << item;
            todo << item->childItems();
        }
        return found;
    };
    // Uses the nth item with the given name in the page's item tree. It returns false if there is
    // no such item, no action interface, or no action with that name; otherwise it performs the
    // action and returns true.
    const auto act = [this, named](const QString &objectName, const QString &action, int nth = 0) {
        const auto items = named(page(), objectName);
        QAccessibleInterface *face = items.size() > nth ? QAccessible::queryAccessibleInterface(items[nth]) : nullptr;
        if (!face || !face->actionInterface() || !face->actionInterface()->actionNames().contains(action))
            return false;
        face->actionInterface()->doAction(action);
        return true;
    };

    QVERIFY(act(QStringLiteral("primaryButton"), QAccessibleActionInterface::pressAction()));
    // The press reaches the timer asynchronously, so the test waits for the working state.
    QTRY_VERIFY(holds<TimerWorking>(m_app->locator().get<TimerEngine>().state()));

    // Start hides the popover; it is shown again for the next pages.
    auto &windows = m_app->locator().get<WindowService>();
    // The popover is shown again, at the location about to be visited, before navigating there.
    QVERIFY(windows.showPopover(std::nullopt, QStringLiteral("/step-away")).ok());
    m_app->locator().get<AppRouter>().go(QStringLiteral("/step-away"));
    QCOMPARE(m_app->currentPath(), QStringLiteral("/step-away"));
    // For a tile, the toggle action selects it, just as Space does.
    QVERIFY(act(QStringLiteral("tile2"), QAccessibleActionInterface::toggleAction()));
    QCOMPARE(page()->property("model").value<QObject *>()->property("screen").value<StepAwayScreen>().selected, 2);

    QVERIFY(windows.showPopover(std::nullopt, QStringLiteral("/settings")).ok());
    m_app->locator().get<AppRouter>().go(QStringLiteral("/settings"));
    QCOMPARE(m_app->currentPath(), QStringLiteral("/settings"));
    QVERIFY(QMetaObject::invokeMethod(page()->property("model").value<QObject *>(), "selectPane", Q_ARG(int, 5)));
    // The general pane's switches: launch at login, the panel timer, sounds.
    for (const QString &action :
         {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
        const bool before = m_app->locator().get<SettingsRepository>().load().soundsEnabled;
        // The third item named "toggle" on that pane is the sounds switch. Each action must flip
        // the stored soundsEnabled once, so toggle and press are each compared with a fresh
        // reading of the value before them.
        QVERIFY2(act(QStringLiteral("toggle"), action, 2), qPrintable(action));
        QCOMPARE(m_app->locator().get<SettingsRepository>().load().soundsEnabled, !before);
    }
    QAccessible::setActive(false);
}

// TestShell is declared in this .cpp, so its moc output is included below.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"
