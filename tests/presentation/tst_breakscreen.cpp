// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The break screen: canvas scale, what each mode offers, the two-tap emergency
// skip, the completion countdown, and the page itself with its mirror.
#include "app/application.h"
#include "core/hostchannels.h"
#include "core/route/approuter.h"
#include "data/repositories/exerciserepository.h"
#include "data/repositories/settingsrepository.h"
#include "data/repositories/statsrepository.h"
#include "data/sources/local/statsdatabase.h"
#include "imagediff/imagediff.h"
#include "presentation/features/break/breaksessionviewmodel.h"
#include "services/greeter.h"
#include "services/timerengine.h"
#include "support/breakrig.h"

#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Links the statically built QML plugin so the inline QML documents below can import Nubo.
Q_IMPORT_QML_PLUGIN(NuboPlugin)

using namespace nubo;
using namespace std::chrono_literals;
using Actions = BreakSessionViewModel::Actions;
using View = BreakSessionViewModel::View;

namespace {

// The shared break rig plus a greeter and the view model under test; the constructor starts the
// engine, begins a break at once and delivers, so each test begins with an active break already on
// screen.
struct World : test::BreakRig {
    std::unique_ptr<Greeter> greeter;
    std::unique_ptr<BreakSessionViewModel> vm;

    // ops lets a test put in its own file operations, such as a disk that fills up; draw is handed
    // to the Greeter, and tests that pass a lambda returning 0 get the same greeting every run.
    explicit World(const Settings &s, std::shared_ptr<FileOps> ops = {}, Random draw = unseededRandom())
        : BreakRig(s, std::move(ops))
    {
        greeter = std::make_unique<Greeter>(settings, std::move(draw));
        vm = std::make_unique<BreakSessionViewModel>(
            std::make_unique<BreakSessionController>(*engine, *exercises, settings, *stats, 20ms), *greeter);
        engine->start();
        engine->takeBreakNow();
        deliver();
    }
    // Advances the engine by one tick, which the tests count as one second, then delivers the new
    // state to the view model.
    void tick()
    {
        engine->tick();
        deliver();
    }
};

// breakMinutes 2 gives the 120-second break that the completion tests tick through;
// skipUnlockPercent 50 unlocks the medium skip halfway, at 60 s.
Settings withMode(BreakMode mode, int emergencySkips = 2)
{
    Settings s;
    s.breakMode = mode;
    s.emergencySkipsPerDay = emergencySkips;
    s.breakMinutes = 2;
    s.skipUnlockPercent = 50;
    return s;
}

} // namespace

class TestBreakScreen : public QObject {
    Q_OBJECT
private slots:
    void canvasScale_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("scale");
        // The canvas is designed at 1280 × 800; each row matches the smaller of width / 1280 and
        // height / 800, held between 1 and 2.
        QTest::newRow("designed size") << 1280.0 << 800.0 << 1.0;
        QTest::newRow("2560 x 1600") << 2560.0 << 1600.0 << 2.0;
        // 3840 / 1280 = 3 and 2160 / 800 = 2.7, so the smaller ratio, 2.7, is cut to the upper
        // limit of 2.
        QTest::newRow("3840 x 2160 stays at 2") << 3840.0 << 2160.0 << 2.0;
        // 1024 / 1280 = 0.8 is below 1, and the canvas is never scaled below 1.
        QTest::newRow("small screen is not shrunk") << 1024.0 << 640.0 << 1.0;
        // 1920 / 1280 = 1.5 but 1080 / 800 = 1.35; the smaller ratio wins, so the canvas fits the
        // height.
        QTest::newRow("wide screen fits the height") << 1920.0 << 1080.0 << 1.35;
    }
    void canvasScale()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, scale);
        QCOMPARE(BreakSessionViewModel::canvasScale(width, height), scale);
    }

    void actions_followModeAndPermissions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("skips");
        QTest::addColumn<int>("actions");
        QTest::newRow("easy") << int(BreakMode::easy) << 0 << int(Actions::SnoozeAndSkip);
        // Medium mode with the 50% unlock shows a locked skip at the start of the break.
        QTest::newRow("medium, locked") << int(BreakMode::medium) << 0 << int(Actions::LockedSkip);
        QTest::newRow("hard with skips") << int(BreakMode::hard) << 2 << int(Actions::EmergencySkip);
        // With one emergency skip a day, the skip is spent first so that the next break has none
        // left.
        QTest::newRow("hard without skips") << int(BreakMode::hard) << 1 << int(Actions::NoSkipsLeft);
    }
    void actions_followModeAndPermissions()
    {
        QFETCH(int, mode);
        QFETCH(int, skips);
        QFETCH(int, actions);
        World w(withMode(BreakMode(mode), skips));
        // The first tap arms the skip and the second confirms it; QTRY_VERIFY waits out the 20 ms
        // pause until the engine is back at work, and then a fresh break starts.
        if (actions == int(Actions::NoSkipsLeft)) {
            // Today's one emergency skip is spent on an earlier break.
            w.vm->tapEmergencySkip();
            w.vm->tapEmergencySkip();
            QTRY_VERIFY(std::holds_alternative<TimerWorking>(w.engine->state()));
            w.engine->takeBreakNow();
            w.deliver();
        }
        QCOMPARE(w.vm->screen().view, View::Active);
        QCOMPARE(int(w.vm->screen().actions), actions);
        // A two-minute break starts with its full length left.
        QCOMPARE(w.vm->screen().remainingText, QStringLiteral("2:00 left"));
        QVERIFY(w.vm->screen().dotCount >= 2);
        QCOMPARE(w.vm->screen().dotIndex, 0);
        QVERIFY(w.vm->screen().nextUpText.startsWith(QStringLiteral("Next up: ")));
    }

    void medium_lockedCardBecomesSkip_inTheSecondItUnlocks()
    {
        World w(withMode(BreakMode::medium));
        QCOMPARE(w.vm->screen().actions, Actions::LockedSkip);
        QCOMPARE(w.vm->screen().lockedText, QStringLiteral("Skip unlocks in 1:00"));
        QCOMPARE(w.vm->screen().unlockProgress, 0.0);
        // 59 ticks take the break to 59 s, one second before the unlock at 50% of 120 s.
        for (int i = 0; i < 59; ++i)
            w.tick();
        QCOMPARE(w.vm->screen().actions, Actions::LockedSkip);
        QCOMPARE(w.vm->screen().lockedText, QStringLiteral("Skip unlocks in 0:01"));
        const auto &p = std::get<BreakSessionActive>(w.vm->controller().state()).permissions;
        QVERIFY(!p.canSkip);
        // The 60th tick reaches the halfway point; from that state on, the controller grants the
        // skip and the view shows a plain Skip.
        w.tick();
        QVERIFY(std::get<BreakSessionActive>(w.vm->controller().state()).permissions.canSkip);
        QCOMPARE(w.vm->screen().actions, Actions::Skip);
    }

    void emergencySkip_singleTapNeverEndsTheBreak()
    {
        World w(withMode(BreakMode::hard, 2));
        QCOMPARE(w.vm->screen().emergencyLabel, QStringLiteral("Emergency skip (2 left)"));
        // A single tap only arms the emergency skip; the break keeps running.
        w.vm->tapEmergencySkip();
        QVERIFY(w.vm->emergencyArmed());
        QCOMPARE(w.vm->screen().emergencyLabel, QStringLiteral("Tap again to use an emergency skip"));
        // No time-out: seconds pass and the break goes on, still armed.
        for (int i = 0; i < 5; ++i)
            w.tick();
        // The wait runs past the 20 ms pause, so a time-out or a left-over timer would have shown
        // by now.
        QTest::qWait(60);
        QCOMPARE(w.vm->screen().view, View::Active);
        QVERIFY(w.vm->emergencyArmed());
        QVERIFY(std::holds_alternative<TimerOnBreak>(w.engine->state()));

        // The second tap confirms: the view turns to Disappointed right away, while the engine
        // ends the break only after the pause.
        w.vm->tapEmergencySkip();
        QCOMPARE(w.vm->screen().view, View::Disappointed);
        QCOMPARE(w.vm->screen().skipsLeftLine, QStringLiteral("1 emergency skip left today"));
        QTRY_VERIFY(!std::holds_alternative<TimerOnBreak>(w.engine->state()));
        w.deliver();
        // Once the engine has left the break and the state is delivered, the screen is empty.
        QCOMPARE(w.vm->screen().view, View::Empty);
    }

    // With one skip a day, spending it leaves 0, and 0 takes the plural "skips".
    void disappointed_zeroReadsPlural()
    {
        World w(withMode(BreakMode::hard, 1));
        w.vm->tapEmergencySkip();
        w.vm->tapEmergencySkip();
        QCOMPARE(w.vm->screen().skipsLeftLine, QStringLiteral("0 emergency skips left today"));
    }

    void completion_callsContinueWorkOnce_afterSixSeconds()
    {
        World w(withMode(BreakMode::easy));
        // A one-second interval keeps the timer from firing during the test; timeouts are sent by
        // hand below instead.
        w.vm->countdownTimer().setInterval(1000);
        // 120 ticks are the whole two-minute break, which completes it.
        for (int i = 0; i < 120; ++i)
            w.tick();
        QVERIFY(std::holds_alternative<TimerBreakComplete>(w.engine->state()));
        QCOMPARE(w.vm->screen().view, View::Completed);
        QCOMPARE(w.vm->screen().greeting(), QStringLiteral("Nice stretch!"));
        QVERIFY(w.vm->screen().summaryChip.endsWith(QStringLiteral(" exercises · 2:00")));
        QCOMPARE(w.vm->screen().streakChip, QStringLiteral("1 day streak"));
        QCOMPARE(w.vm->screen().countdownText, QStringLiteral("Back to work in a moment"));
        // At first the countdown shows only text with no number.
        QVERIFY(!w.vm->screen().showCount);

        // Drive the countdown by hand: 3, 2, 1, then back to work on the sixth tick.
        QTimer &timer = w.vm->countdownTimer();
        QVERIFY(timer.isActive());
        QList<int> shown;
        for (int i = 0; i < 5; ++i) {
            // Emits the timer's timeout signal directly, as one countdown step; in five steps the
            // first two show no count and the last three show 3, 2 and 1.
            QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
            if (w.vm->screen().showCount)
                shown.append(w.vm->screen().count);
        }
        QCOMPARE(shown, (QList<int>{3, 2, 1}));
        QCOMPARE(w.vm->screen().countdownText, QStringLiteral("Back to work in"));
        // Five steps in, the break is still complete; work has not resumed yet.
        QVERIFY(std::holds_alternative<TimerBreakComplete>(w.engine->state()));

        int working = 0;
        // Counts every working state the engine sends out, to prove that the sixth step goes back
        // to work exactly once.
        auto sub = w.engine->states().listen([&](const TimerState &s) {
            if (std::holds_alternative<TimerWorking>(s))
                ++working;
        });
        // The sixth step stops the timer and goes back to work.
        QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
        QVERIFY(!timer.isActive());
        w.deliver();
        QVERIFY(std::holds_alternative<TimerWorking>(w.engine->state()));
        QCOMPARE(w.vm->screen().view, View::Empty);
        // A pause and a second delivery would show any later, repeated return to work.
        QTest::qWait(50);
        w.deliver();
        QCOMPARE(working, 1);
    }

    // The disk fills as the break ends: at the session, or between the session and
    // the day record. Either way nothing of the break stays, and the view says so.
    void completion_ofABreakThatCouldNotBeSaved_saysSo_data()
    {
        // writesLeft is how many writes still succeed after the disk fills: 0 fails at the session
        // itself, 1 lets the session through and fails at the day record.
        QTest::addColumn<int>("writesLeft");
        QTest::newRow("session write fails") << 0;
        QTest::newRow("day record write fails") << 1;
    }
    void completion_ofABreakThatCouldNotBeSaved_saysSo()
    {
        QFETCH(int, writesLeft);
        auto disk = std::make_shared<test::FillingDisk>();
        World w(withMode(BreakMode::easy), disk);
        // The disk fills only now, so every write before the last second succeeds and only the
        // break's own writes fail.
        for (int i = 0; i < 119; ++i)
            w.tick();
        disk->full = true;
        disk->writesLeft = writesLeft;
        w.tick();
        QVERIFY(std::holds_alternative<TimerBreakComplete>(w.engine->state()));
        // The engine keeps the result of its last write, and here it is a failure.
        QVERIFY(!w.engine->pendingWrite().ok());
        QCOMPARE(w.vm->screen().view, View::Completed);
        QCOMPARE(w.vm->screen().notSavedText, QStringLiteral("This break could not be saved."));
        // What the view counts is what is on disk: no break today, so no streak.
        QCOMPARE(w.vm->screen().streakChip, QStringLiteral("0 day streak"));
        QCOMPARE(w.stats->getToday().value().breaksTaken, 0);
        // Even when the session write went through, no session is left on disk, so the two records
        // never disagree.
        QVERIFY(w.stats->getSessions(w.clock()).value().empty());

        // A saved break says nothing of the kind.
        World saved(withMode(BreakMode::easy));
        for (int i = 0; i < 120; ++i)
            saved.tick();
        QCOMPARE(saved.vm->screen().view, View::Completed);
        QCOMPARE(saved.vm->screen().notSavedText, QString());
    }

    // A long name is cut inside the greeting; Nubo, the chips and the countdown
    // keep their full size and the "!" stays.
    void completion_longName_isCutNotTheColumn()
    {
        Settings settings = withMode(BreakMode::easy);
        // 30 characters is the longest name the settings keep.
        settings.userName = QStringLiteral("Maximiliana Konstantinopoulous"); // 30, the most a name keeps
        World w(settings, {}, [](int) { return 0; });
        for (int i = 0; i < 120; ++i)
            w.tick();
        QCOMPARE(w.vm->screen().view, View::Completed);
        // The name is kept apart from the text around it so that the page can shorten only the
        // name.
        QCOMPARE(w.vm->screen().greetingParts, (QStringList{"Nice stretch, ", settings.userName, "!"}));
        QCOMPARE(w.vm->screen().greeting(), "Nice stretch, " + settings.userName + "!");

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Nubo\nBreakCompleted { width: 960; height: 540 }",
                          QUrl(QStringLiteral("qrc:/test/CompletedTest.qml")));
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{"model", QVariant::fromValue(w.vm.get())}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *greeting = root->findChild<QQuickItem *>(QStringLiteral("greeting"));
        QVERIFY(greeting);
        // canvasScale(960, 540) is min(0.75, 0.675) held at 1, so the column is not scaled.
        QCOMPARE(greeting->parentItem()->scale(), 1.0);
        const QString shown = greeting->property("text").toString();
        // The shown name is cut with an ellipsis, and the "!" still follows it.
        QVERIFY2(shown.startsWith(QStringLiteral("Nice stretch, Maximiliana")) && shown.endsWith(QStringLiteral("…!")),
                 qPrintable(shown));
        QVERIFY(greeting->width() <= 960);

        // A short name is shown whole.
        Settings shortName = withMode(BreakMode::easy);
        shortName.userName = QStringLiteral("Sam");
        World sam(shortName, {}, [](int) { return 0; });
        for (int i = 0; i < 120; ++i)
            sam.tick();
        // The same component is used again with a second view model, for a short name.
        std::unique_ptr<QObject> samRoot(
            component.createWithInitialProperties({{"model", QVariant::fromValue(sam.vm.get())}}));
        QCOMPARE(samRoot->findChild<QQuickItem *>(QStringLiteral("greeting"))->property("text").toString(),
                 QStringLiteral("Nice stretch, Sam!"));
    }

    // On a low canvas (a 1080-px display at scale 2) the shrunk exercise keeps
    // its card clear of the top-left cloud, and the dots row is level with the card.
    void page_lowCanvas_cardClearOfTheCloud_dotsLevelWithTheCard()
    {
        // A preferences file in a temporary directory lets the app start with onboarding done and
        // in easy mode, with its data kept away from real files.
        QTemporaryDir dir;
        const QString prefs = dir.filePath(QStringLiteral("preferences.json"));
        QFile f(prefs);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"onboarding_done": true, "break_mode": "easy"})");
        f.close();
        LocatorConfig config;
        config.preferencesPath = prefs;
        config.dataDirectory = dir.path();
        Application app(std::move(config));
        QVERIFY(app.start().ok());
        auto &engine = app.locator().get<TimerEngine>();
        engine.start();
        engine.takeBreakNow();
        // The page in a window of its own, sized as the display would make it.
        QQmlComponent component(qmlEngine(app.window()));
        component.setData(
            "import QtQuick\nimport Nubo\nWindow { BreakSessionPage { objectName: \"page\"; anchors.fill: parent } }",
            QUrl(QStringLiteral("qrc:/test/BreakPageTest.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *page = root->findChild<QQuickItem *>(QStringLiteral("page"));
        QVERIFY(page);
        // Maps an item's bounds into window coordinates, so that items under different parents can
        // be compared.
        const auto sceneRect = [](QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        // 960 × 540 is the low canvas, at scale 1, and 1280 × 800 is the designed size.
        for (const QSize size : {QSize(960, 540), QSize(1280, 800)}) {
            window->resize(size);
            QTRY_COMPARE(page->size(), QSizeF(size));
            QQuickItem *card = nullptr;
            // Retries until the card exists and the assignment yields a non-null item.
            QTRY_VERIFY((card = page->findChild<QQuickItem *>(QStringLiteral("mediaCard"))));
            auto *cloud = page->findChild<QQuickItem *>(QStringLiteral("leftCloud"));
            auto *dots = page->findChild<QQuickItem *>(QStringLiteral("topRow"));
            QVERIFY(cloud && dots);
            // The card's top must lie strictly below the cloud's bottom; on failure the message
            // gives the width and both edges.
            QTRY_VERIFY2(sceneRect(card).top() > sceneRect(cloud).bottom(),
                         qPrintable(QStringLiteral("%1: card top %2, cloud bottom %3")
                                        .arg(size.width())
                                        .arg(sceneRect(card).top())
                                        .arg(sceneRect(cloud).bottom())));
            QCOMPARE(sceneRect(dots).top(), sceneRect(card).top());
            QVERIFY(page->findChild<QQuickItem *>(QStringLiteral("segmentLabel")));
        }

        // A tick changes the countdown, not the exercise: the media views stay.
        auto *card = page->findChild<QQuickItem *>(QStringLiteral("mediaCard"));
        auto *countdown = page->findChild<QQuickItem *>(QStringLiteral("segmentCountdown"));
        // The exercise's media view is the card child that carries an exerciseId property.
        const auto mediaOf = [card] {
            const auto items = card->childItems();
            const auto it = std::find_if(items.begin(), items.end(),
                                         [](QQuickItem *i) { return i->property("exerciseId").isValid(); });
            return it == items.end() ? nullptr : *it;
        };
        // QPointer turns null if the item is destroyed, so a rebuilt media view would show up
        // below.
        const QPointer<QQuickItem> media = mediaOf();
        QVERIFY(media);
        const QString before = countdown->property("text").toString();
        // One tick changes the countdown text; the media view must outlive it and still be the
        // same object.
        engine.tick();
        QTRY_VERIFY(countdown->property("text").toString() != before);
        QVERIFY(media);
        QCOMPARE(mediaOf(), media.data());
        window->hide();
    }

    void page_showsTheBreakAndMirrorsIt()
    {
        QTemporaryDir dir;
        const QString prefs = dir.filePath(QStringLiteral("preferences.json"));
        QFile f(prefs);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"onboarding_done": true, "break_mode": "hard"})");
        f.close();
        // Records each mirror update sent on the screens channel and rebuilds the image a host
        // would show from it.
        HostChannels channels;
        QList<QVariantMap> sent;
        // What a host would show, put together from whole images and patches, and
        // the window's own frame at that moment, smoothly scaled to the same size.
        QQuickWindow *shownWindow = nullptr;
        QImage hostImage;
        QImage windowImage;
        channels.setHandler(channel::screens, [&](const QString &method, const QVariantMap &args) {
            if (method == u"updateMirror") {
                sent.append(args);
                // Sizes arrive as 64-bit integers and are narrowed to int for QImage.
                const int w = int(args.value("width").toLongLong());
                const int h = int(args.value("height").toLongLong());
                const QByteArray pixels = args.value("pixels").toByteArray();
                // Wraps the bytes at offset as a rw × rh premultiplied RGBA image with 4 bytes per
                // pixel and converts it, which copies it into a new ARGB32 image that can be drawn
                // and compared.
                const auto rgba = [&](qsizetype offset, int rw, int rh) {
                    return QImage(reinterpret_cast<const uchar *>(pixels.constData()) + offset, rw, rh, rw * 4,
                                  QImage::Format_RGBA8888_Premultiplied)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                };
                // A message without "changed" carries a whole frame that replaces the host image;
                // otherwise its pixels hold patches back to back, in the order they are listed.
                if (!args.contains("changed")) {
                    hostImage = rgba(0, w, h);
                } else {
                    qsizetype offset = 0;
                    QPainter painter(&hostImage);
                    // Source mode makes each patch replace the pixels under it rather than blend
                    // with them.
                    painter.setCompositionMode(QPainter::CompositionMode_Source);
                    for (const QVariant &v : args.value("changed").toList()) {
                        const QVariantMap r = v.toMap();
                        const int rw = int(r.value("width").toLongLong());
                        const int rh = int(r.value("height").toLongLong());
                        painter.drawImage(QPoint(int(r.value("x").toLongLong()), int(r.value("y").toLongLong())),
                                          rgba(offset, rw, rh));
                        // Each patch takes rw × rh × 4 bytes; after a 10 × 5 patch, the next one
                        // starts at byte 200.
                        offset += qsizetype(rw) * rh * 4;
                    }
                }
                // The window is grabbed at the same moment and scaled to the message's size, so
                // that both images can be compared pixel by pixel.
                if (shownWindow)
                    windowImage = shownWindow->grabWindow()
                                      .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                      .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                // Reports that the mirror is shown at 640 × 400; the app then uses that size for
                // the captures that follow.
                return ChannelReply::success(
                    QVariantMap{{"shown", true}, {"width", qint64(640)}, {"height", qint64(400)}});
            }
            // Any other method on this channel succeeds with no data.
            return ChannelReply::success();
        });
        LocatorConfig config;
        config.preferencesPath = prefs;
        config.dataDirectory = dir.path();
        config.channels = &channels;
        Application app(std::move(config));
        QVERIFY(app.start().ok());
        auto &engine = app.locator().get<TimerEngine>();
        engine.start();
        engine.takeBreakNow();
        app.locator().get<AppRouter>().go(QStringLiteral("/break"));
        QQuickWindow *window = app.window();
        window->resize(1280, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The handler grabs the window only from here on, once the window is exposed.
        shownWindow = window;
        auto *page = window->property("page").value<QQuickItem *>();
        QVERIFY(page);
        QTRY_VERIFY(page->findChild<QQuickItem *>(QStringLiteral("segmentCountdown")));
        QVERIFY(page->findChild<QQuickItem *>(QStringLiteral("emergencyButton")));
        QVERIFY(page->findChild<QQuickItem *>(QStringLiteral("mediaCard")));

        // The first capture goes out at the page's own size (the window service
        // sizes the break window to its screen); the host's 640 × 400 sets the next.
        QTRY_VERIFY_WITH_TIMEOUT(sent.size() >= 2, 5000);
        const qint64 w0 = sent[0].value("width").toLongLong();
        const qint64 h0 = sent[0].value("height").toLongLong();
        // The first capture is larger than the host's 640 × 400 and carries exactly 4 bytes per
        // pixel.
        QVERIFY(w0 > 640 && h0 > 400);
        QCOMPARE(sent[0].value("pixels").toByteArray().size(), w0 * h0 * 4);
        QVERIFY(sent[1].value("width").toLongLong() <= 640);
        QVERIFY(sent[1].value("height").toLongLong() <= h0);
        // The low 24 bits of the second capture's background value must equal the first capture's
        // background value.
        QCOMPARE(sent[1].value("background").toLongLong() & 0xFFFFFF, sent[0].value("background").toLongLong());
        // The ground along the bottom, so a display of another shape can stand the image on it.
        const QVariantMap ground = sent[0].value("ground").toMap();
        // The ground height is checked as a fraction of the image, above 0 and below 0.1, drawn in
        // a colour other than the background.
        QVERIFY(ground.value("height").toDouble() > 0 && ground.value("height").toDouble() < 0.1);
        QVERIFY(ground.value("colour").toLongLong() != sent[0].value("background").toLongLong());

        // Later captures send only what changed; put together, they show what the
        // window shows (the strip moves three times a second, the countdown once).
        QTRY_VERIFY_WITH_TIMEOUT(sent.size() >= 6, 8000);
        // At least one capture after the first two is a set of patches rather than a whole frame.
        QVERIFY(std::any_of(sent.begin() + 2, sent.end(), [](const QVariantMap &m) { return m.contains("changed"); }));
        const imagediff::Difference d = imagediff::compare(hostImage, windowImage);
        // The rebuilt host image and the grabbed frame must be the same size and may differ in at
        // most the allowed number of pixels.
        QVERIFY2(!d.sizeDiffers && d.pixels <= imagediff::allowedPixels,
                 qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(d.pixels).arg(d.largest)));
        window->hide();
    }
};

QTEST_MAIN(TestBreakScreen)
#include "tst_breakscreen.moc"
