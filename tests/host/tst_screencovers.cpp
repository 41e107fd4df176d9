// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screens channel on several displays (offscreen, four screens from
// screens.json): covers, the mirror image and clip, the seek rule, clamping.
#include "host/channels/coverwindow.h"
#include "host/channels/screenschannel.h"
#include "imagediff/imagediff.h"
#include "support/logcapture.h"

#include <QGuiApplication>
#include <QMediaPlayer>
#include <QScreen>
#include <QWindow>
#include <QtTest>

using namespace nubo;
using namespace nubo::host;

namespace {

// Builds w × h pixels of one colour as bytes in red, green, blue, alpha order, the layout the
// tests send as "pixels". The size is multiplied in qsizetype because w is cast before the
// multiply, so a 1280 × 800 frame comes to 4,096,000 bytes.
QByteArray solid(int w, int h, QRgb rgba)
{
    QByteArray out(qsizetype(w) * h * 4, Qt::Uninitialized);
    for (qsizetype i = 0; i < out.size(); i += 4) {
        out[i] = char(qRed(rgba));
        out[i + 1] = char(qGreen(rgba));
        out[i + 2] = char(qBlue(rgba));
        out[i + 3] = char(qAlpha(rgba));
    }
    return out;
}

// Returns nullptr when no screen has the name. Callers check the result with QVERIFY before they
// use it.
QScreen *screenNamed(const QString &name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

// The clip's place on the break screen, as fractions of the page.
QVariantMap demoClip()
{
    // The image tests multiply these fractions by the image rectangle on each cover. For example,
    // x 0.1 on an image 1728 wide with a 96 band gives 268.8.
    return {{"asset", "assets/exercises/demo.mp4"},
            {"x", 0.1},
            {"y", 0.25},
            {"width", 0.5},
            {"height", 0.5},
            {"radius", 0.01},
            {"position", 0.0}};
}

} // namespace

// Each test gets a new application window and channel from init. cleanup drops the channel and the
// cover windows it holds before the window, so every test starts with only the one top-level
// window.
class TestScreenCovers : public QObject {
    Q_OBJECT

    std::unique_ptr<QWindow> m_app;
    // Owns the cover windows. Once uncoverScreens has run, only m_app is left among the top-level
    // windows.
    std::unique_ptr<ScreensChannel> m_screens;

    // Puts the window 10 px inside the screen's top-left corner at 400 × 300, so it lies wholly on
    // that screen. The last check confirms Qt gave it that screen, since the covers are chosen by
    // the window's screen.
    void placeAppOn(const QString &name)
    {
        QScreen *screen = screenNamed(name);
        QVERIFY(screen);
        m_app->setScreen(screen);
        m_app->setGeometry(QRect(screen->geometry().topLeft() + QPoint(10, 10), QSize(400, 300)));
        QCOMPARE(m_app->screen(), screen);
    }
    // Sends updateMirror and returns the reply's value as a map. A reply that is not a map turns
    // into an empty map, which then fails the tests' comparisons.
    QVariantMap mirror(const QVariantMap &args) { return m_screens->handle("updateMirror", args).value.toMap(); }

private slots:
    // Every test names the screens hd, retina, wuxga and portrait, and each expected rectangle
    // depends on them, so the whole case rests on exactly four screens.
    void initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 4); }
    void init()
    {
        m_app = std::make_unique<QWindow>();
        m_screens = std::make_unique<ScreensChannel>();
        m_screens->setApplicationWindow(m_app.get());
    }
    void cleanup()
    {
        m_screens.reset();
        m_app.reset();
    }

    void cover_everyOtherScreen_once()
    {
        placeAppOn("hd");
        // Covering twice must not add a second set of covers. The count of three below proves the
        // second call reuses or replaces the first set.
        m_screens->coverOtherScreens();
        m_screens->coverOtherScreens();
        const auto &covers = m_screens->covers();
        QCOMPARE(covers.size(), size_t(3));
        QStringList names;
        for (const auto &c : covers) {
            names << c->screen()->name();
            QCOMPARE(c->geometry(), c->screen()->geometry());
            QVERIFY(c->isVisible());
            QVERIFY(c->flags().testFlag(Qt::FramelessWindowHint));
            QVERIFY(c->flags().testFlag(Qt::WindowStaysOnTopHint));
            // Managed, so that window managers give it full screen and the layer over panels.
            QVERIFY(!c->flags().testFlag(Qt::X11BypassWindowManagerHint));
            // The masked type must be a plain Qt::Window, not a tool, popup or splash window.
            QCOMPARE(c->flags() & Qt::WindowType_Mask, Qt::Window);
            QVERIFY(c->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
            QVERIFY(c->windowStates().testFlag(Qt::WindowFullScreen));
            QCOMPARE(c->background(), QColor(0xFF, 0xF7, 0xE6));
        }
        // In the system's display order, without the application window's.
        QStringList expected;
        for (QScreen *s : QGuiApplication::screens())
            if (s->name() != u"hd")
                expected << s->name();
        QCOMPARE(names, expected);
        // Four top-level windows means the never-shown application window plus one cover for each
        // of the three other screens.
        QCOMPARE(QGuiApplication::topLevelWindows().size(), 4);

        m_screens->handle("uncoverScreens", {});
        QVERIFY(m_screens->covers().empty());
        QCOMPARE(QGuiApplication::topLevelWindows().size(), 1);
    }

    void removedScreen_takesItsCoverAlong()
    {
        placeAppOn("hd");
        m_screens->coverOtherScreens();
        // Removing one screen drops only that screen's cover. The other two stay as they were.
        m_screens->forgetScreen(screenNamed("wuxga"));
        QCOMPARE(m_screens->covers().size(), size_t(2));
        for (const auto &c : m_screens->covers())
            QVERIFY(c->screen()->name() != u"wuxga");
    }

    // Without an application window there is no screen to leave uncovered, so nothing is covered.
    // The mirror then gives the same zero reply as when no covers exist, even for a valid 2 × 2
    // image.
    void withoutTheWindow_nothingHappens()
    {
        m_app.reset();
        m_screens->coverOtherScreens();
        QVERIFY(m_screens->covers().empty());
        QCOMPARE(mirror({{"pixels", solid(2, 2, 0xffffffff)}, {"width", 2}, {"height", 2}}),
                 (QVariantMap{{"shown", false}, {"width", qint64(0)}, {"height", qint64(0)}}));
    }

    void target_isTheLargestCoveredWidthAndHeight_data()
    {
        QTest::addColumn<QString>("appScreen");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        // The width and height are maxima taken separately over the covered screens, so they can
        // come from different displays. With the window on retina, 1920 comes from a 1920-wide
        // screen and 1600 from portrait's height, which is more than any of the others.
        QTest::newRow("retina 2x and hd covered") << "wuxga" << qint64(2880) << qint64(1800);
        QTest::newRow("maximised apart") << "retina" << qint64(1920) << qint64(1600);
    }
    void target_isTheLargestCoveredWidthAndHeight()
    {
        QFETCH(QString, appScreen);
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        placeAppOn(appScreen);
        m_screens->coverOtherScreens();
        // An image that draws nothing still reports the target.
        const QVariantMap reply = mirror({{"pixels", QByteArray()}, {"width", 1280}, {"height", 800}});
        QCOMPARE(reply, (QVariantMap{{"shown", false}, {"width", width}, {"height", height}}));
    }

    // Each row breaks one rule. The byte count must be exactly width × height × 4: here 1280 × 800
    // × 4 = 4,096,000, and the row sends 4,095,999. The pixels must be a byte array, the width
    // must be positive, and the width must be a number, not text.
    void badInput_showsNothing_data()
    {
        QTest::addColumn<QVariantMap>("args");
        const QByteArray full = solid(1280, 800, qRgba(255, 0, 0, 255));
        QTest::newRow("one byte short") << QVariantMap{
            {"pixels", full.left(full.size() - 1)}, {"width", 1280}, {"height", 800}};
        QTest::newRow("pixels of another type") << QVariantMap{{"pixels", QString("x")}, {"width", 1}, {"height", 1}};
        QTest::newRow("zero width") << QVariantMap{{"pixels", full}, {"width", 0}, {"height", 800}};
        QTest::newRow("width as text") << QVariantMap{{"pixels", full}, {"width", "1280"}, {"height", 800}};
    }
    void badInput_showsNothing()
    {
        QFETCH(QVariantMap, args);
        // With the window on retina, the covers are hd, wuxga and portrait, so the reply still
        // reports a target width of 1920 while showing nothing.
        placeAppOn("retina");
        m_screens->coverOtherScreens();
        const QVariantMap reply = mirror(args);
        QCOMPARE(reply.value("shown"), QVariant(false));
        QCOMPARE(reply.value("width").toLongLong(), 1920);
        for (const auto &c : m_screens->covers())
            QVERIFY(c->image().isNull());
    }

    // A request with no "pixels" key at all gets the zero reply. By contrast, bad pixels (previous
    // test) still report the target size.
    void noPixels_repliesEmpty_andTouchesNoWindow()
    {
        placeAppOn("retina");
        m_screens->coverOtherScreens();
        QCOMPARE(mirror({{"width", 1280}, {"height", 800}, {"background", 0x123456}}),
                 (QVariantMap{{"shown", false}, {"width", qint64(0)}, {"height", qint64(0)}}));
        for (const auto &c : m_screens->covers())
            QVERIFY(c->image().isNull());
    }

    void noCovers_repliesEmpty()
    {
        // coverOtherScreens is not called here, so there are no covers and even a well-formed
        // image gets the zero reply.
        placeAppOn("retina");
        QCOMPARE(mirror({{"pixels", solid(2, 2, 0xffffffff)}, {"width", 2}, {"height", 2}}),
                 (QVariantMap{{"shown", false}, {"width", qint64(0)}, {"height", qint64(0)}}));
    }

    void image_letterboxed_withClipOffsetByTheBand()
    {
        placeAppOn("retina");
        m_screens->coverOtherScreens();
        const QVariantMap video = demoClip();
        const QVariantMap reply = mirror({{"pixels", solid(1280, 800, qRgba(255, 0, 0, 255))},
                                          {"width", 1280},
                                          {"height", 800},
                                          {"background", 0x123456},
                                          {"video", video}});
        QCOMPARE(reply.value("shown"), QVariant(true));
        CoverWindow *hd = nullptr;
        for (const auto &c : m_screens->covers())
            if (c->screen()->name() == u"hd")
                hd = c.get();
        QVERIFY(hd);
        QCOMPARE(hd->background(), QColor(0x12, 0x34, 0x56));
        // 1280 × 800 on 1920 × 1080: scale 1.35, 1728 wide, bands of 96 each side.
        QCOMPARE(hd->imageRect(), QRectF(96, 0, 1728, 1080));
        QVERIFY(m_screens->videoClip());
        QCOMPARE(m_screens->videoAsset(), QStringLiteral("assets/exercises/demo.mp4"));
        QVERIFY(hd->clipVisible());
        // The clip rectangle is its fractions of the image size plus the band offset: x = 0.1 ×
        // 1728 + 96 = 268.8, y = 0.25 × 1080 = 270, and the size is 864 × 540. The radius is
        // scaled by the image width: 0.01 × 1728 = 17.28.
        QCOMPARE(hd->clipRect(), QRectF(0.1 * 1728 + 96, 0.25 * 1080, 0.5 * 1728, 0.5 * 1080));
        QCOMPARE(hd->clipRadius(), 0.01 * 1728);
        const QImage shot = hd->render();
        // The point x 10 lies in the left band (below 96) and x 1900 in the right band (above
        // 1824). The point (200, 100) is inside the image but left of and above the clip.
        QVERIFY(imagediff::sameColor(shot.pixel(10, 540), qRgb(0x12, 0x34, 0x56)));
        QVERIFY(imagediff::sameColor(shot.pixel(1900, 540), qRgb(0x12, 0x34, 0x56)));
        QVERIFY(imagediff::sameColor(shot.pixel(200, 100), qRgb(255, 0, 0)));
        // The clip's box is white until its first frame, the image around it untouched.
        QVERIFY(imagediff::sameColor(shot.pixel(700, 540), qRgb(255, 255, 255)));
        QVERIFY(imagediff::sameColor(shot.pixel(700, 200), qRgb(255, 0, 0)));

        // A map without its place stops the clip; the image stays.
        mirror({{"pixels", solid(1280, 800, qRgba(255, 0, 0, 255))},
                {"width", 1280},
                {"height", 800},
                {"video", QVariantMap{{"asset", "assets/exercises/demo.mp4"}, {"x", 0.1}}}});
        // The second video map has an asset and x but no y, width or height. That is enough to
        // stop the clip without dropping the image.
        QVERIFY(!m_screens->videoClip());
        QVERIFY(!hd->clipVisible());
        QVERIFY(!hd->image().isNull());
    }

    // After a whole image, only changed rectangles come: each lands where it
    // belongs on every cover and the rest stays; a patch that does not fit the
    // image a cover holds, or lies outside it, is refused without drawing.
    void changedRects_patchTheImageEachCoverHolds_data()
    {
        // On a 64 × 40 image, a is 4 × 2 at the origin and b is 4 × 10 at (60, 30). Their pixels
        // come one after the other: (8 + 40) × 4 = 192 bytes. In the "outside the image" row, 62 +
        // 4 = 66 runs past the width of 64.
        QTest::addColumn<QVariant>("changed");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("shown");
        const QVariantMap a{{"x", 0}, {"y", 0}, {"width", 4}, {"height", 2}};
        const QVariantMap b{{"x", 60}, {"y", 30}, {"width", 4}, {"height", 10}};
        QTest::newRow("two rects") << QVariant(QVariantList{a, b}) << (4 * 2 + 4 * 10) * 4 << true;
        QTest::newRow("none changed") << QVariant(QVariantList{}) << 0 << true;
        QTest::newRow("one byte short") << QVariant(QVariantList{a, b}) << (4 * 2 + 4 * 10) * 4 - 1 << false;
        QTest::newRow("outside the image")
            << QVariant(QVariantList{QVariantMap{{"x", 62}, {"y", 0}, {"width", 4}, {"height", 2}}}) << 32 << false;
        QTest::newRow("negative") << QVariant(
            QVariantList{QVariantMap{{"x", -1}, {"y", 0}, {"width", 4}, {"height", 2}}})
                                  << 32 << false;
        QTest::newRow("not a list") << QVariant(a) << 32 << false;
        QTest::newRow("width as text") << QVariant(
            QVariantList{QVariantMap{{"x", 0}, {"y", 0}, {"width", "4"}, {"height", 2}}})
                                       << 32 << false;
    }
    // The expected results show that one bad rectangle refuses the whole update. In the "one byte
    // short" row, even rectangle a, whose bytes are all there, is left red.
    void changedRects_patchTheImageEachCoverHolds()
    {
        QFETCH(QVariant, changed);
        QFETCH(int, bytes);
        QFETCH(bool, shown);
        placeAppOn("retina");
        m_screens->coverOtherScreens();
        QVERIFY(m_screens->covers().size() >= 2);
        QCOMPARE(
            mirror({{"pixels", solid(64, 40, qRgba(255, 0, 0, 255))}, {"width", 64}, {"height", 40}}).value("shown"),
            QVariant(true));
        // The +1 pixel makes sure there are enough bytes before left() cuts them to the exact
        // count. For example, 191 bytes needs 48 pixels, not 47.
        const QVariantMap reply = mirror({{"pixels", solid(bytes / 4 + 1, 1, qRgba(0, 0, 255, 255)).left(bytes)},
                                          {"width", 64},
                                          {"height", 40},
                                          {"changed", changed}});
        QCOMPARE(reply.value("shown"), QVariant(shown));
        // "none changed" still replies shown but draws nothing, so every probe stays red.
        const bool patched = shown && bytes > 0;
        for (const auto &c : m_screens->covers()) {
            const QImage &image = c->image();
            QCOMPARE(image.size(), QSize(64, 40));
            // (3, 1) is the last pixel of a, and (61, 35) lies inside b (x 60–63, y 30–39). The
            // next probes sit just outside them at (4, 1) and (59, 35), plus one in the untouched
            // middle.
            QCOMPARE(image.pixel(3, 1), patched ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
            QCOMPARE(image.pixel(61, 35), patched ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
            QCOMPARE(image.pixel(4, 1), qRgb(255, 0, 0));
            QCOMPARE(image.pixel(59, 35), qRgb(255, 0, 0));
            QCOMPARE(image.pixel(30, 20), qRgb(255, 0, 0));
        }

        // A patch for an image of another size than the covers hold: refused.
        QCOMPARE(mirror({{"pixels", solid(4, 2, qRgba(0, 255, 0, 255))},
                         {"width", 32},
                         {"height", 20},
                         {"changed", QVariantList{QVariantMap{{"x", 0}, {"y", 0}, {"width", 4}, {"height", 2}}}}})
                     .value("shown"),
                 QVariant(false));
    }

    // A break image with its ground: on a display of another shape it stands on
    // the bottom edge, the ground runs on through the side bands, the sky is
    // above it, and the clip follows the image.
    void image_withGround_standsOnTheBottomEdge()
    {
        placeAppOn("retina");
        m_screens->coverOtherScreens();
        // Makes a red image whose bottom groundRows rows are green. With 90 rows of 900, this
        // matches the ground height of 0.1 given below.
        const auto withGround = [](int w, int h, int groundRows) {
            QByteArray px = solid(w, h, qRgba(255, 0, 0, 255));
            const QByteArray ground = solid(w, groundRows, qRgba(0, 255, 0, 255));
            px.replace(qsizetype(w) * (h - groundRows) * 4, ground.size(), ground);
            return px;
        };
        const QVariantMap video = demoClip();
        const QVariantMap ground{{"colour", 0x00FF00}, {"height", 0.1}};
        QCOMPARE(mirror({{"pixels", withGround(1600, 900, 90)},
                         {"width", 1600},
                         {"height", 900},
                         {"background", 0x123456},
                         {"ground", ground},
                         {"video", video}})
                     .value("shown"),
                 QVariant(true));
        const auto cover = [this](const char *name) -> CoverWindow * {
            for (const auto &c : m_screens->covers())
                if (c->screen()->name() == QLatin1String(name))
                    return c.get();
            return nullptr;
        };
        const QRgb sky = qRgb(0x12, 0x34, 0x56);
        const QRgb green = qRgb(0, 255, 0);

        // 16:9 on a 5:4-like portrait display: 1280 × 720 on the bottom edge.
        CoverWindow *portrait = cover("portrait");
        QVERIFY(portrait);
        QCOMPARE(portrait->imageRect(), QRectF(0, 880, 1280, 720));
        // The clip follows the image down by 880: its top is 880 + 0.25 × 720 = 1060.
        QCOMPARE(portrait->clipRect(), QRectF(0.1 * 1280, 880 + 0.25 * 720, 0.5 * 1280, 0.5 * 720));
        QImage shot = portrait->render();
        // The point (640, 400) is above the image's top at 880, so it shows the sky colour. The
        // point (20, 1595) falls in the bottom ground rows.
        QVERIFY(imagediff::sameColor(shot.pixel(640, 400), sky));
        QVERIFY(imagediff::sameColor(shot.pixel(20, 1595), green));

        CoverWindow *wuxga = cover("wuxga");
        QVERIFY(wuxga);
        // 1600 × 900 scaled by 1.2 fills 1920 × 1080. It starts at 120 so it stands on the 1200
        // bottom edge, where centring would have put it at 60.
        QCOMPARE(wuxga->imageRect(), QRectF(0, 120, 1920, 1080));

        // 16:10 on 16:9: bands at the sides, the ground carried through them.
        mirror({{"pixels", withGround(1280, 800, 40)},
                {"width", 1280},
                {"height", 800},
                {"background", 0x123456},
                {"ground", QVariantMap{{"colour", 0x00FF00}, {"height", 0.05}}},
                {"video", video}});
        CoverWindow *hd = cover("hd");
        // The image fits by height as in the letterbox test. A ground of 0.05 × 1080 = 54 rows
        // makes rows 1026 and below green in both side bands, while the band above stays sky.
        QCOMPARE(hd->imageRect(), QRectF(96, 0, 1728, 1080));
        shot = hd->render();
        QVERIFY(imagediff::sameColor(shot.pixel(10, 540), sky));
        QVERIFY(imagediff::sameColor(shot.pixel(10, 1075), green));
        QVERIFY(imagediff::sameColor(shot.pixel(1910, 1075), green));

        // A ground that makes no sense is no ground: the image is centred again.
        mirror({{"pixels", withGround(1600, 900, 90)},
                {"width", 1600},
                {"height", 900},
                {"background", 0x123456},
                {"ground", QVariantMap{{"colour", 0x00FF00}, {"height", 2.0}}}});
        // A ground height of 2.0 is more than the whole image, so it is dropped. The image is
        // centred again: (1600 − 720) / 2 = 440.
        QCOMPARE(portrait->imageRect(), QRectF(0, 440, 1280, 720));
        QVERIFY(!portrait->ground());
    }

    void missingClip_isLogged_imageStillShown()
    {
        placeAppOn("retina");
        m_screens->coverOtherScreens();
        test::LogCapture log;
        const QVariantMap video{
            {"asset", "assets/exercises/nope.mp4"}, {"x", 0.1}, {"y", 0.1}, {"width", 0.5}, {"height", 0.5}};
        const QVariantMap reply =
            mirror({{"pixels", solid(4, 4, 0xffffffff)}, {"width", 4}, {"height", 4}, {"video", video}});
        QCOMPARE(reply.value("shown"), QVariant(true));
        // The asset is looked up under the Qt resource prefix ":/". A missing file gives exactly
        // one log line and no clip, but the image is still shown.
        QCOMPARE(log.lines(), QStringList{"nubo: mirror video not found: :/assets/exercises/nope.mp4"});
        QVERIFY(!m_screens->videoClip());
    }

    void seekRule_data()
    {
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("position");
        QTest::addColumn<bool>("seek");
        // The rows place the seek threshold between 0.5 and 0.7 seconds. Going from 9.8 to 0.1 in
        // a 10 s clip is only 0.3 s forward across the loop point, so no seek. With the duration
        // 0, no wrap is known, and the gap of 9.7 s forces a seek.
        QTest::newRow("0.5 s apart") << 3.0 << 10.0 << 3.5 << false;
        QTest::newRow("0.7 s apart") << 3.0 << 10.0 << 3.7 << true;
        QTest::newRow("around the loop") << 9.8 << 10.0 << 0.1 << false;
        QTest::newRow("unknown duration") << 9.8 << 0.0 << 0.1 << true;
    }
    void seekRule()
    {
        QFETCH(double, current);
        QFETCH(double, duration);
        QFETCH(double, position);
        QFETCH(bool, seek);
        QCOMPARE(ScreensChannel::needsSeek(current, duration, position), seek);
    }

    void clamp_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("result");
        // A frame larger than the available area becomes that area. A frame off the right edge is
        // moved back so its right side meets 1920: 1920 − 400 = 1520, with y kept. A frame already
        // inside is left as it is.
        QTest::newRow("larger than the screen shrinks to it")
            << QRect(-50, -50, 3000, 2000) << QRect(0, 32, 1920, 1048) << QRect(0, 32, 1920, 1048);
        QTest::newRow("off the right edge moves back")
            << QRect(1800, 100, 400, 300) << QRect(0, 0, 1920, 1080) << QRect(1520, 100, 400, 300);
        QTest::newRow("inside stays") << QRect(10, 40, 400, 300) << QRect(0, 32, 1920, 1048) << QRect(10, 40, 400, 300);
    }
    void clamp()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, result);
        QCOMPARE(ScreensChannel::clamped(frame, available), result);
    }

    void clampToScreen_keepsTheWindowOnItsScreen()
    {
        placeAppOn("hd");
        // The geometry puts the window outside hd's area while its screen is set back to hd.
        // clampToScreen must then pull it into that screen's available geometry.
        m_app->setGeometry(QRect(1440 + 1800, 900, 600, 500));
        m_app->setScreen(screenNamed("hd"));
        m_screens->handle("clampToScreen", {});
        const QRect avail = screenNamed("hd")->availableGeometry();
        QVERIFY2(avail.contains(m_app->geometry()),
                 qPrintable(QString("%1,%2").arg(m_app->geometry().x()).arg(m_app->geometry().y())));
    }

    // A page of fixed size taller than its display (the popover's 600 points on a
    // 1080-pixel display at scale 2 is the same case), placed before it was ever
    // shown: its fixed size must shrink with it, or the window manager grows the
    // window back over the top edge.
    void clampToScreen_shrinksAFixedSizePageThatIsTooTall()
    {
        QScreen *hd = screenNamed("hd");
        m_app->setScreen(hd);
        const QRect avail = hd->availableGeometry();
        // The page is 120 px taller than the available height and starts 60 px above it. Clamping
        // must move its top to avail.top and cut its height to exactly the available height, with
        // x unchanged.
        const QSize page(360, avail.height() + 120);
        m_app->setMinimumSize(page);
        m_app->setMaximumSize(page);
        m_app->setGeometry(QRect(avail.center().x() - 180, avail.top() - 60, page.width(), page.height()));
        // Confirms the never-shown case described above.
        QVERIFY(!m_app->isVisible());

        m_screens->handle("clampToScreen", {});
        QCOMPARE(m_app->geometry(), QRect(avail.center().x() - 180, avail.top(), 360, avail.height()));
        QCOMPARE(m_app->minimumSize(), QSize(360, avail.height()));
        QCOMPARE(m_app->maximumSize(), QSize(360, avail.height()));
    }
};

QTEST_MAIN(TestScreenCovers)
#include "tst_screencovers.moc"
