// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "imagediff/imagediff.h"
#include "presentation/common/pixelcharacter.h"
#include "presentation/common/spriteanimation.h"
#include "presentation/common/spritelayout.h"
#include "presentation/theme/contrast.h"
#include "presentation/tray/systemtraymenubaritem.h"
#include "presentation/tray/trayiconsizes.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace nubo;

// Qt Test cases for the sprite layout maths, PixelCharacter's frame and timer state, what it
// paints and shows in a window, the sprite sheet table and its naming rule, and the tray and app
// icon resources.
class TestPixelCharacter : public QObject {
    Q_OBJECT

private slots:
    void layout_wholeScale_samePlaceForEveryAnimation_data();
    void layout_wholeScale_samePlaceForEveryAnimation();
    void layout_alignmentRunsFromFirstToLastFrame();
    void layout_smallTileKeepsTwoPixelsPerArtPixel_data();
    void layout_smallTileKeepsTwoPixelsPerArtPixel();
    void interval_isRoundedDown_data();
    void interval_isRoundedDown();

    void twoFrameSheet_alternates();
    void changingAnimation_restartsAtFrameZero();
    void changingSizeOnly_keepsFrameAndTimer();
    void stillSheets_runNoTimer();
    void timer_advancesFrames();
    void timer_restsWhileTheWindowIsHidden();
    void unknownName_keepsAnimation();
    void sheet_decodedOnce_oneTimerEach();
    void paint_showsTheFrameAtAWholeScale_data();
    void paint_showsTheFrameAtAWholeScale();
    void paint_centresHisBody_data();
    void paint_centresHisBody();
    void halo_ringsTheShapesOnly();
    void window_showsEachFrameAtAWholeScale();

    void sheets_matchTheTable();
    void names_followTheNamingRule();
    void trayIcons_present_data();
    void trayIcons_present();
    void trayIcon_servesEverySizeUnresampled();
    void trayIcons_readOnLightAndDarkPanels_data();
    void trayIcons_readOnLightAndDarkPanels();
    void appIcons_present();
};

void TestPixelCharacter::layout_wholeScale_samePlaceForEveryAnimation_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<int>("scale");
    for (const double size : {56.0, 96.0, 120.0, 240.0}) {
        for (const double dpr : {1.0, 1.25, 1.5, 2.0}) {
            // Every row takes its frame size from the typing sheet, and the test later requires
            // one shared box for all sheets, so every checked sheet must have this frame size.
            const QSize frame = SpriteAnimations::sheet(SpriteAnimation::typing).frameSize;
            // The square's side in device pixels is floored; the 1e-6 keeps a product such as 56 ×
            // 1.25 = 70 from landing just below 70 and flooring to 69.
            const double device = std::floor(size * dpr + 1e-6);
            // The expected scale is the truncated smaller ratio of device side to frame width and
            // height, clamped below to 1 on the next line.
            const int fit = int(std::min(device / frame.width(), device / frame.height()));
            QTest::addRow("%g at %g", size, dpr) << size << dpr << std::max(1, fit);
        }
    }
    // Smaller than one frame: still drawn at 1, never shrunk.
    QTest::addRow("tiny") << 20.0 << 1.0 << 1;
}

void TestPixelCharacter::layout_wholeScale_samePlaceForEveryAnimation()
{
    QFETCH(double, size);
    QFETCH(double, dpr);
    QFETCH(int, scale);
    // Holds the first layout computed, so every later frame of every animation can be compared
    // with the same box.
    std::optional<SpriteLayout> first;
    for (int i = 0; i < SpriteAnimations::count; ++i) {
        const SpriteAnimation a = SpriteAnimations::at(i);
        if (a == SpriteAnimation::portraits)
            continue;
        const SpriteSheet &s = SpriteAnimations::sheet(a);
        for (int f = 0; f < s.frameCount; ++f) {
            // Each checked sheet must carry an anchor, the body point in sheet pixels; it is
            // dereferenced below to find the body's centre.
            QVERIFY(s.anchor);
            const SpriteLayout l = SpriteLayout::compute(s.frameSize, s.frameCount, f, size, dpr, s.anchor);
            QCOMPARE(l.scale, scale);
            // Every sheet pixel covers exactly scale × scale device pixels, starting on a device pixel.
            QCOMPARE(l.box.width() * dpr, double(s.frameSize.width() * scale));
            QCOMPARE(l.box.height() * dpr, double(s.frameSize.height() * scale));
            // A device-pixel coordinate that equals its own rounding means the box starts exactly
            // on a device pixel.
            QCOMPARE(l.box.x() * dpr, std::round(l.box.x() * dpr));
            QCOMPARE(l.box.y() * dpr, std::round(l.box.y() * dpr));
            // His body's centre on the square's centre, to within half a device pixel.
            const QPointF body = l.box.topLeft() + *s.anchor * l.scale / dpr;
            // The tolerance is half a device pixel plus 1e-9 for floating-point error.
            QVERIFY2(std::abs(body.x() - size / 2) <= 0.5 / dpr + 1e-9, qPrintable(QString::number(body.x())));
            QVERIFY2(std::abs(body.y() - size / 2) <= 0.5 / dpr + 1e-9, qPrintable(QString::number(body.y())));
            // The whole strip is shifted left by f frame widths so that frame f's column lands in
            // the box; frame 0 leaves the sheet's left edge on the box's.
            QCOMPARE(l.sheet.x(), l.box.x() - f * l.box.width());
            if (!first)
                first = l;
            // The same box for every frame of every sheet means switching animation never moves
            // him.
            QCOMPARE(l.box, first->box);
        }
    }
    QVERIFY(first);
    // The largest whole scale that fits.
    if (scale > 1 || size >= 40) {
        QVERIFY(first->box.width() <= size + 1e-9 && first->box.height() <= size + 1e-9);
        const QSize frame = SpriteAnimations::sheet(SpriteAnimation::typing).frameSize;
        // One more step of scale must overflow the floored device side in width or height, proving
        // the scale is the largest that fits.
        QVERIFY((scale + 1) * frame.width() > std::floor(size * dpr + 1e-6)
                || (scale + 1) * frame.height() > std::floor(size * dpr + 1e-6));
    }
}

// The 56-point tile fits his body (28 art pixels), not the whole frame with room
// for props: at least two device pixels per art pixel, his body still centred.
void TestPixelCharacter::layout_smallTileKeepsTwoPixelsPerArtPixel_data()
{
    QTest::addColumn<double>("dpr");
    QTest::addColumn<int>("fitArt");
    QTest::addColumn<int>("scale");
    // fitArt 0 fits the whole frame; 28 fits his body only. At 56 points the body fit gives 56 ×
    // dpr / 28, so 2, 3 and 4 for ratios 1, 1.5 and 2.
    QTest::newRow("whole frame at 1") << 1.0 << 0 << 1;
    QTest::newRow("body at 1") << 1.0 << 28 << 2;
    QTest::newRow("body at 1.5") << 1.5 << 28 << 3;
    QTest::newRow("body at 2") << 2.0 << 28 << 4;
}

void TestPixelCharacter::layout_smallTileKeepsTwoPixelsPerArtPixel()
{
    QFETCH(double, dpr);
    QFETCH(int, fitArt);
    QFETCH(int, scale);
    const double size = 56;
    const SpriteSheet &s = SpriteAnimations::sheet(SpriteAnimation::typing);
    // The trailing fitArt argument changes only the scale; the anchor must still land in the
    // square's centre.
    const SpriteLayout l = SpriteLayout::compute(s.frameSize, s.frameCount, 0, size, dpr, s.anchor, fitArt);
    QCOMPARE(l.scale, scale);
    const QPointF body = l.box.topLeft() + *s.anchor * l.scale / dpr;
    QVERIFY(std::abs(body.x() - size / 2) <= 0.5 / dpr + 1e-9);
    QVERIFY(std::abs(body.y() - size / 2) <= 0.5 / dpr + 1e-9);
}

void TestPixelCharacter::layout_alignmentRunsFromFirstToLastFrame()
{
    // alignmentX runs linearly from -1 on the first frame to 1 on the last, so frame 2 of five is
    // midway at 0.
    QCOMPARE(SpriteLayout::compute({100, 100}, 5, 0, 50).alignmentX, -1.0);
    QCOMPARE(SpriteLayout::compute({100, 100}, 5, 2, 50).alignmentX, 0.0);
    QCOMPARE(SpriteLayout::compute({100, 100}, 5, 4, 50).alignmentX, 1.0);
    // A one-frame sheet has no span to run along and is expected at 0.
    QCOMPARE(SpriteLayout::compute({100, 100}, 1, 0, 50).alignmentX, 0.0);
    // The alignment and the shift describe the same placement.
    for (int f = 0; f < 6; ++f) {
        const SpriteLayout l = SpriteLayout::compute({40, 36}, 6, f, 96);
        // Alignment -1 puts the sheet's left edge on the box's left and +1 its right edge on the
        // box's right; interpolating between them must give the same x as the shift.
        const double alignedX = l.box.x() + (l.box.width() - l.sheet.width()) * (1 + l.alignmentX) / 2;
        // Adding 1000 to both sides keeps qFuzzyCompare meaningful near zero, where its relative
        // tolerance would reject tiny differences.
        QVERIFY(qFuzzyCompare(alignedX + 1000, l.sheet.x() + 1000));
    }
}

void TestPixelCharacter::interval_isRoundedDown_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("interval"); // -1: no timer
    // Intervals are 1000 / fps truncated: 1000 / 7 = 142.86 gives 142, 1000 / 6 gives 166 and 1000
    // / 3 gives 333.
    QTest::newRow("8 fps") << 4 << 8 << 125;
    QTest::newRow("7 fps") << 8 << 7 << 142;
    QTest::newRow("6 fps") << 6 << 6 << 166;
    QTest::newRow("3 fps") << 6 << 3 << 333;
    QTest::newRow("2 fps") << 2 << 2 << 500;
    // No timer for a rate of zero or below, nor for fewer than two frames.
    QTest::newRow("0 fps") << 5 << 0 << -1;
    QTest::newRow("negative fps") << 5 << -2 << -1;
    QTest::newRow("one frame") << 1 << 8 << -1;
    QTest::newRow("no frames") << 0 << 8 << -1;
}

void TestPixelCharacter::interval_isRoundedDown()
{
    QFETCH(int, frames);
    QFETCH(int, fps);
    QFETCH(int, interval);
    // value_or(-1) maps a missing interval onto the -1 marker so it compares with the int column.
    QCOMPARE(SpriteLayout::frameIntervalMs(frames, fps).value_or(-1), interval);
}

void TestPixelCharacter::twoFrameSheet_alternates()
{
    PixelCharacter c;
    // Idle is a two-frame sheet with a 500 ms interval; each advance steps once and wraps from the
    // last frame back to 0.
    c.setAnimation(SpriteAnimation::idle);
    QCOMPARE(c.frame(), 0);
    QCOMPARE(c.timerInterval(), std::optional<int>(500));
    c.advance();
    QCOMPARE(c.frame(), 1);
    c.advance();
    QCOMPARE(c.frame(), 0);
    c.advance();
    QCOMPARE(c.frame(), 1);
}

void TestPixelCharacter::changingAnimation_restartsAtFrameZero()
{
    PixelCharacter c;
    c.setAnimation(SpriteAnimation::typing);
    for (int i = 0; i < 3; ++i)
        c.advance();
    // Typing has four frames, so three advances from frame 0 reach the last one.
    QCOMPARE(c.frame(), 3); // typing's last frame
    // A new animation restarts at frame 0 and takes the new sheet's interval.
    c.setAnimation(SpriteAnimation::idle);
    QCOMPARE(c.frame(), 0);
    QCOMPARE(c.timerInterval(), std::optional<int>(500));
    c.advance();
    QCOMPARE(c.frame(), 1);
}

void TestPixelCharacter::changingSizeOnly_keepsFrameAndTimer()
{
    PixelCharacter c;
    c.setAnimation(SpriteAnimation::wave);
    c.advance();
    c.advance();
    // The item's frame timer is found as its child QTimer; these tests expect exactly one.
    QTimer *timer = c.findChild<QTimer *>();
    QVERIFY(timer && timer->isActive());
    // A change of side alone keeps the frame index, and implicitWidth follows the side.
    c.setSide(240);
    QCOMPARE(c.frame(), 2);
    QCOMPARE(c.side(), 240.0);
    QCOMPARE(c.implicitWidth(), 240.0);
    // Setting the same animation again is not a change either.
    c.setAnimation(SpriteAnimation::wave);
    QCOMPARE(c.frame(), 2);
    QVERIFY(timer->isActive());
    // 125 ms is wave's interval, the 8 fps case of the interval table.
    QCOMPARE(timer->interval(), 125);
}

void TestPixelCharacter::stillSheets_runNoTimer()
{
    PixelCharacter c;
    // Portraits has no interval, so the timer stays idle and no frame arrives during the 50 ms
    // wait.
    c.setAnimation(SpriteAnimation::portraits);
    QCOMPARE(c.timerInterval(), std::nullopt);
    QCOMPARE(c.frame(), 0);
    QVERIFY(!c.findChild<QTimer *>()->isActive());
    QTest::qWait(50);
    QCOMPARE(c.frame(), 0);
}

void TestPixelCharacter::timer_advancesFrames()
{
    PixelCharacter c;
    // At 10 fps a frame comes every 100 ms, so two frames should arrive long before the 2 s limit.
    c.setAnimation(SpriteAnimation::celebrating); // 10 fps
    QTRY_VERIFY_WITH_TIMEOUT(c.frame() >= 2, 2000);
}

void TestPixelCharacter::timer_restsWhileTheWindowIsHidden()
{
    QQuickWindow window;
    // The item is parented to the window's content item so the timer can follow both the window's
    // and the item's visibility.
    auto *c = new PixelCharacter(window.contentItem());
    c->setAnimation(SpriteAnimation::celebrating);
    QTimer *timer = c->findChild<QTimer *>();
    // Not yet shown, so the timer is idle even though an animated sheet is set.
    QVERIFY(!timer->isActive());
    window.show();
    QVERIFY(timer->isActive());
    c->setVisible(false);
    QVERIFY(!timer->isActive());
    // Visibility is restored before hiding the window so the next idle timer can only be due to
    // the window.
    c->setVisible(true);
    window.hide();
    QVERIFY(!timer->isActive());
    const int frame = c->frame();
    // 250 ms is over two celebrating frames; an unchanged frame proves the timer truly rested.
    QTest::qWait(250);
    QCOMPARE(c->frame(), frame);
    window.show();
    QVERIFY(timer->isActive());
}

void TestPixelCharacter::unknownName_keepsAnimation()
{
    PixelCharacter c;
    c.setAnimationName(QStringLiteral("wristTap"));
    QCOMPARE(c.animation(), SpriteAnimation::wristTap);
    // An unknown name is ignored and the previous animation stays.
    c.setAnimationName(QStringLiteral("moonwalk"));
    QCOMPARE(c.animation(), SpriteAnimation::wristTap);
}

void TestPixelCharacter::sheet_decodedOnce_oneTimerEach()
{
    PixelCharacter a;
    PixelCharacter b;
    a.setAnimation(SpriteAnimation::coffee);
    b.setAnimation(SpriteAnimation::coffee);
    // Two items with the same animation share one decoded image, as their equal cacheKeys show.
    QVERIFY(!a.sheet().isNull());
    QCOMPARE(a.sheet().cacheKey(), b.sheet().cacheKey());
    // Frames move the drawing, never the sheet.
    const qint64 key = a.sheet().cacheKey();
    a.advance();
    // An unchanged cacheKey after advancing means the image was neither rebuilt nor detached for
    // the new frame.
    QCOMPARE(a.sheet().cacheKey(), key);
    QCOMPARE(a.findChildren<QTimer *>().size(), 1);
    // Switching to a still sheet and back again reuses the item's one timer rather than adding
    // another.
    a.setAnimation(SpriteAnimation::portraits);
    a.setAnimation(SpriteAnimation::typing);
    QCOMPARE(a.findChildren<QTimer *>().size(), 1);
}

// The frame may reach past its square, so the square (`square` device pixels)
// is painted in the middle of a transparent canvas three times its side.
static QImage paintOnCanvas(PixelCharacter &c, int square, double dpr)
{
    // Canvas side is three squares in device pixels; setting the dpr lets the item paint in
    // logical units.
    QImage out(3 * square, 3 * square, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(dpr);
    // QImage memory starts uninitialised; the transparent fill lets the alpha checks below count
    // only what the item painted.
    out.fill(Qt::transparent);
    QPainter p(&out);
    // Translating by square / dpr logical units moves the origin square device pixels in, to the
    // middle third. At 56 points and 1.5 that is 84 device pixels, or 56 logical.
    p.translate(square / dpr, square / dpr);
    c.paint(&p);
    return out;
}

void TestPixelCharacter::paint_showsTheFrameAtAWholeScale_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("dpr");
    QTest::newRow("96 at 1") << 96.0 << 1.0;
    QTest::newRow("97 at 1") << 97.0 << 1.0;
    QTest::newRow("96 at 2") << 96.0 << 2.0;
    QTest::newRow("56 at 1.5") << 56.0 << 1.5;
}

// What is painted is the current frame enlarged by a whole number with no
// sampling in between: each sheet pixel becomes a solid scale × scale block.
void TestPixelCharacter::paint_showsTheFrameAtAWholeScale()
{
    QFETCH(double, size);
    QFETCH(double, dpr);
    // The reference sheet is decoded straight from the resource, independently of the item's own
    // cached image.
    const QImage sheet = QImage(SpriteAnimations::resourcePath(SpriteAnimation::streak))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!sheet.isNull());
    PixelCharacter c;
    c.setAnimation(SpriteAnimation::streak);
    c.setSide(size);
    // Three advances reach frame 3, whose column begins at 3 frame widths in the reference sheet.
    for (int i = 0; i < 3; ++i)
        c.advance();

    // Same floored device side, with the same epsilon, as the layout test uses.
    const int square = int(std::floor(size * dpr + 1e-6));
    const int device = 3 * square;
    const QImage out = paintOnCanvas(c, square, dpr);

    const SpriteLayout l = c.layout(dpr);
    const QSize frame = SpriteAnimations::sheet(SpriteAnimation::streak).frameSize;
    const QImage current = sheet.copy(3 * frame.width(), 0, frame.width(), frame.height());
    // FastTransformation is nearest-neighbour, so the expected image is solid scale × scale blocks
    // of each sheet pixel.
    const QImage expected = current.scaled(frame * l.scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The box's origin in device pixels, moved by the one-square canvas margin.
    const QPoint at(square + int(std::lround(l.box.x() * dpr)), square + int(std::lround(l.box.y() * dpr)));
    QImage shown = out.copy(QRect(at, expected.size()));
    // With the ratio back at 1 the copy compares pixel for pixel with the expected image.
    shown.setDevicePixelRatio(1);
    QVERIFY(imagediff::same(shown, expected));
    // Nothing outside the box.
    int outside = 0;
    // Every canvas pixel outside the box with any alpha counts against the test.
    for (int y = 0; y < device; ++y)
        for (int x = 0; x < device; ++x)
            if (!QRect(at, expected.size()).contains(x, y) && qAlpha(out.pixel(x, y)) != 0)
                ++outside;
    QCOMPARE(outside, 0);
}

// What the eye sees: his idle outline, as painted, is centred in the square
// (the layout test checks every other animation lands on the same spot).
void TestPixelCharacter::paint_centresHisBody_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("dpr");
    QTest::newRow("ring at 1") << 120.0 << 1.0;
    QTest::newRow("ring at 1.25") << 120.0 << 1.25;
    QTest::newRow("ring at 2") << 120.0 << 2.0;
    QTest::newRow("card at 1") << 96.0 << 1.0;
    QTest::newRow("small at 1.5") << 56.0 << 1.5;
}

void TestPixelCharacter::paint_centresHisBody()
{
    QFETCH(double, size);
    QFETCH(double, dpr);
    PixelCharacter c;
    c.setAnimation(SpriteAnimation::idle);
    c.setSide(size);
    const int square = int(std::floor(size * dpr + 1e-6));
    const QImage out = paintOnCanvas(c, square, dpr);
    // Grows to the bounding rectangle of every pixel with any coverage.
    QRect drawn;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (qAlpha(out.pixel(x, y)) > 0)
                drawn |= QRect(x, y, 1, 1);
    QVERIFY(!drawn.isEmpty());
    // Taking away the one-square margin gives the centre relative to the square, in device pixels;
    // it must sit within half a device pixel of the middle.
    const QPointF centre = QRectF(drawn).center() - QPointF(square, square);
    QVERIFY2(std::abs(centre.x() - square / 2.0) <= 0.5, qPrintable(QString::number(centre.x())));
    QVERIFY2(std::abs(centre.y() - square / 2.0) <= 0.5, qPrintable(QString::number(centre.y())));
    // And all of him inside it.
    QVERIFY(QRect(square, square, square, square).contains(drawn));
}

void TestPixelCharacter::halo_ringsTheShapesOnly()
{
    PixelCharacter c;
    c.setAnimation(SpriteAnimation::idle);
    // Held before the halo is set, for comparison afterwards.
    const QImage plain = c.sheet();
    // A fully transparent halo, the default, means none.
    QCOMPARE(c.halo().alpha(), 0);
    const QColor ring(0x8F, 0x98, 0xD8);
    c.setHalo(ring);
    const QImage &haloed = c.sheet();
    QCOMPARE(haloed.size(), plain.size());
    int rings = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            // Art pixels must be untouched; every transparent pixel that changed must carry the
            // ring's colour, where QColor(QRgb) ignores the alpha.
            if (qAlpha(plain.pixel(x, y)) > 0) {
                QCOMPARE(haloed.pixel(x, y), plain.pixel(x, y)); // the art itself is untouched
            } else if (haloed.pixel(x, y) != plain.pixel(x, y)) {
                QCOMPARE(QColor(haloed.pixel(x, y)), ring);
                ++rings;
            }
        }
    }
    // At least one ring pixel proves the halo was drawn at all.
    QVERIFY(rings > 0);
    // No halo reaches a frame's edge, so none spills into the next frame.
    const int w = SpriteAnimations::sheet(SpriteAnimation::idle).frameSize.width();
    for (int y = 0; y < haloed.height(); ++y)
        for (int x : {0, w - 1, w, 2 * w - 1})
            QCOMPARE(qAlpha(haloed.pixel(x, y)), 0);
    // Clearing the halo gives back a sheet equal to the plain one.
    c.setHalo(Qt::transparent);
    QCOMPARE(c.sheet(), plain);
}

// In a window the frames are textures of the scene graph: stepping through them
// and round again shows each frame as its enlarged sheet pixels, and the halo
// arrives with the next frame drawn.
void TestPixelCharacter::window_showsEachFrameAtAWholeScale()
{
    QQuickWindow window;
    // A white background lets the expected pictures be built by drawing frames over white.
    window.setColor(Qt::white);
    // Room around the square for what reaches past it.
    window.resize(200, 200);
    auto *c = new PixelCharacter(window.contentItem());
    c->setAnimation(SpriteAnimation::typing);
    c->setSide(120);
    c->setPosition(QPointF(40, 40));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QTimer *timer = c->findChild<QTimer *>();
    QVERIFY(timer->isActive());
    const SpriteSheet &s = SpriteAnimations::sheet(SpriteAnimation::typing);
    const SpriteLayout l = c->layout(1.0);
    // The expected pictures hard-code scale 3, so the layout must agree first.
    QCOMPARE(l.scale, 3);
    const QRect box = l.box.translated(40, 40).toRect();
    // Builds the picture for one frame: the enlarged frame over white, at the box's size.
    const auto expected = [&](const QImage &sheet, int frame) {
        QImage e(box.size(), QImage::Format_ARGB32_Premultiplied);
        e.fill(Qt::white);
        QPainter p(&e);
        p.drawImage(0, 0, PixelCharacter::enlargedFrame(sheet, s.frameSize, frame, 3));
        return e;
    };
    const auto shown = [&] {
        // grabWindow reads what the scene graph rendered; the box is cut out and converted to the
        // expected images' format.
        return window.grabWindow().copy(box).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    // The frame timer runs too, so each picture is checked against the frame it shows.
    QSet<int> seen;
    // Two passes over the frames, with each frame index collected.
    for (int i = 0; i < 2 * s.frameCount; ++i) {
        const QImage got = shown();
        const int f = c->frame();
        seen.insert(f);
        QVERIFY2(imagediff::same(got, expected(c->sheet(), f)), qPrintable(QStringLiteral("frame %1").arg(f)));
        c->advance();
    }
    // Every frame must have been shown at least once.
    QCOMPARE(seen.size(), s.frameCount);
    const QImage plain = c->sheet();
    c->setHalo(QColor(0x8F, 0x98, 0xD8));
    const QImage got = shown();
    // The haloed and plain pictures must differ, or the final check would prove nothing about the
    // halo.
    QVERIFY(!imagediff::same(expected(plain, c->frame()), expected(c->sheet(), c->frame())));
    QVERIFY(imagediff::same(got, expected(c->sheet(), c->frame())));
}

void TestPixelCharacter::sheets_matchTheTable()
{
    // The table holds 25 sheets, running from typing to portraits.
    QCOMPARE(int(SpriteAnimations::count), 25);
    QCOMPARE(SpriteAnimations::name(SpriteAnimations::at(0)), QStringLiteral("typing"));
    QCOMPARE(SpriteAnimations::name(SpriteAnimations::at(24)), QStringLiteral("portraits"));
    for (int i = 0; i < SpriteAnimations::count; ++i) {
        const SpriteAnimation a = SpriteAnimations::at(i);
        const SpriteSheet &s = SpriteAnimations::sheet(a);
        const QImage image(SpriteAnimations::resourcePath(a));
        QVERIFY2(!image.isNull(), qPrintable(s.assetPath));
        // Each sheet image is one row of frames: frame width times frame count wide, one frame
        // high, with alpha.
        QCOMPARE(image.size(), QSize(s.frameSize.width() * s.frameCount, s.frameSize.height()));
        QVERIFY2(image.hasAlphaChannel(), qPrintable(s.assetPath));
    }
}

void TestPixelCharacter::names_followTheNamingRule()
{
    for (int i = 0; i < SpriteAnimations::count; ++i) {
        const SpriteAnimation a = SpriteAnimations::at(i);
        const QString name = SpriteAnimations::name(a);
        // name and fromName round-trip for every animation.
        QCOMPARE(SpriteAnimations::fromName(name), std::optional(a));
        // Every asset path is derived from the name and frame count, as the seatedBlink case
        // spells out.
        QCOMPARE(SpriteAnimations::sheet(a).assetPath,
                 SpriteAnimations::sheetPathFor(name, SpriteAnimations::sheet(a).frameCount));
    }
    QCOMPARE(SpriteAnimations::sheet(SpriteAnimation::seatedBlink).assetPath,
             QStringLiteral("assets/sprites/seated_blink_2f.png"));
    // fromName is case-sensitive: a capitalised name is not found.
    QCOMPARE(SpriteAnimations::fromName(QStringLiteral("Typing")), std::nullopt);
}

void TestPixelCharacter::trayIcons_present_data()
{
    QTest::addColumn<QString>("file");
    for (const char *f :
         {"base_1", "typing_1", "typing_2", "stretch_1", "stretch_2", "sleeping_1", "sleeping_2", "resting_1"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

void TestPixelCharacter::trayIcons_present()
{
    QFETCH(QString, file);
    for (const int size : TrayIconSizes::all) {
        // The base size has no suffix; every other size gets "-<size>".
        const QString suffix = size == TrayIconSizes::base ? QString() : QStringLiteral("-%1").arg(size);
        const QImage image(QStringLiteral(":/assets/tray/%1%2.png").arg(file, suffix));
        // Each tray file must be exactly its nominal size.
        QCOMPARE(image.size(), QSize(size, size));
        // Padding all round: nothing touches the edge.
        for (int i = 0; i < size; ++i)
            for (const QPoint p : {QPoint(i, 0), QPoint(i, size - 1), QPoint(0, i), QPoint(size - 1, i)})
                QCOMPARE(qAlpha(image.pixel(p)), 0);
    }
}

void TestPixelCharacter::trayIcons_readOnLightAndDarkPanels_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<QColor>>("panels");
    // Two light and two dark panels.
    QTest::newRow("resting_1") << QStringLiteral(
        "resting_1") << QList<QColor>{QColor(0xFFFFFFu), QColor(0xF0F0F0u), QColor(0x2B2B2Bu), QColor(0x000000u)};
}

// Along the whole outline of a frame, either the outer art pixel or the one next
// to it stands at 3:1 against the panel: the dark rim on light panels, the white body or
// a mid-tone mark on dark ones.
void TestPixelCharacter::trayIcons_readOnLightAndDarkPanels()
{
    QFETCH(QString, file);
    QFETCH(QList<QColor>, panels);
    for (const int size : TrayIconSizes::all) {
        const QString suffix = size == TrayIconSizes::base ? QString() : QStringLiteral("-%1").arg(size);
        const QImage image =
            QImage(QStringLiteral(":/assets/tray/%1%2.png").arg(file, suffix)).convertToFormat(QImage::Format_ARGB32);
        const auto opaque = [&](int x, int y) {
            // Counts only fully opaque pixels; anything outside the image counts as not opaque, so
            // art at the border counts as outline.
            return x >= 0 && y >= 0 && x < size && y < size && qAlpha(image.pixel(x, y)) == 255;
        };
        const QPoint around[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        // At least 1; for a 32-pixel icon, (32 − 2) / 10 = 3.
        const int scale = std::max(1, (size - 2) / 10); // device pixels per art pixel
        for (const QColor &panel : panels) {
            const auto reads = [&](int x, int y) {
                // A pixel reads when it is fully opaque and reaches Contrast::markMinimum against
                // the panel.
                return opaque(x, y) && Contrast::ratio(QColor(image.pixel(x, y)), panel) >= Contrast::markMinimum;
            };
            int edge = 0, unread = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    // An outline pixel is opaque with at least one of its four neighbours not
                    // opaque.
                    if (!opaque(x, y) || std::all_of(std::begin(around), std::end(around), [&](QPoint d) {
                            return opaque(x + d.x(), y + d.y());
                        }))
                        continue;
                    ++edge;
                    // It is unread when it fails itself and so does every pixel one art pixel
                    // (scale device pixels) away in each of the four directions.
                    if (!reads(x, y) && std::none_of(std::begin(around), std::end(around), [&](QPoint d) {
                            return reads(x + d.x() * scale, y + d.y() * scale);
                        }))
                        ++unread;
                }
            // edge > 0 keeps an empty image from passing with nothing checked.
            QVERIFY2(edge > 0 && unread == 0,
                     qPrintable(QStringLiteral("%1 at %2 on %3: %4 of %5 outline pixels unread")
                                    .arg(file)
                                    .arg(size)
                                    .arg(panel.name())
                                    .arg(unread)
                                    .arg(edge)));
        }
    }
}

// The tray gets a pixmap drawn for the size it asks for, never a resampled one.
void TestPixelCharacter::trayIcon_servesEverySizeUnresampled()
{
    const QString file = SystemTrayMenuBarItem::resourcePath(QStringLiteral("assets/tray/stretch_2.png"));
    // The icon must hold one pixmap per tray size.
    const QIcon icon = SystemTrayMenuBarItem::iconFor(file);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes().size(), int(TrayIconSizes::all.size()));
    // Collects the distinct ARGB values of an image.
    const auto colours = [](const QImage &image) {
        QSet<QRgb> set;
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                set.insert(argb.pixel(x, y));
        return set;
    };
    const QSet<QRgb> artColours = colours(QImage(file));
    for (const int size : TrayIconSizes::all) {
        const QImage shown = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(shown.size(), QSize(size, size));
        // The same colour set at each size means no blended colours were added and none lost, as
        // resampling would do.
        QCOMPARE(colours(shown), artColours);
    }
    // A missing file gives a null icon.
    QVERIFY(SystemTrayMenuBarItem::iconFor(QStringLiteral(":/assets/tray/missing.png")).isNull());
}

void TestPixelCharacter::appIcons_present()
{
    for (const int size : {48, 128, 256})
        QCOMPARE(QImage(QStringLiteral(":/assets/icons/app.nubo.Nubo_%1.png").arg(size)).size(), QSize(size, size));
    // Besides the three bitmap sizes, a scalable icon must exist.
    QVERIFY(QFile::exists(QStringLiteral(":/assets/icons/app.nubo.Nubo.svg")));
}

QTEST_MAIN(TestPixelCharacter)
#include "tst_pixelcharacter.moc"
