#include "presentation/common/pixelcharacter.h"
#include "presentation/common/spriteanimation.h"
#include "presentation/common/spritelayout.h"
#include "imagediff/imagediff.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

using namespace nubo;

class TestPixelCharacter : public QObject {
    Q_OBJECT

private slots:
    void layout_fitsTheFrameInTheSquare_data();
    void layout_fitsTheFrameInTheSquare();
    void layout_alignmentRunsFromFirstToLastFrame();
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
    void paint_showsExactlyTheCurrentFrame_withoutSmoothing();

    void sheets_matchTheTable();
    void names_followTheNamingRule();
    void trayIcons_present_data();
    void trayIcons_present();
    void appIcons_present();
};

void TestPixelCharacter::layout_fitsTheFrameInTheSquare_data()
{
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("frame");
    QTest::addColumn<double>("size");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QRectF>("sheet");

    // Taller than wide: full height, narrower than size, centred.
    QTest::newRow("tall, first frame") << QSize(128, 256) << 4 << 0 << 100.0 << QRectF(25, 0, 50, 100)
                                       << QRectF(25, 0, 200, 100);
    QTest::newRow("tall, third frame") << QSize(128, 256) << 4 << 2 << 100.0 << QRectF(25, 0, 50, 100)
                                       << QRectF(-75, 0, 200, 100);
    // Wider than tall: full width, centred vertically.
    QTest::newRow("wide") << QSize(300, 150) << 2 << 1 << 120.0 << QRectF(0, 30, 120, 60) << QRectF(-120, 30, 240, 60);
    QTest::newRow("square") << QSize(64, 64) << 1 << 0 << 56.0 << QRectF(0, 0, 56, 56) << QRectF(0, 0, 56, 56);
    // typing at 56: 194/256 of the height wide.
    QTest::newRow("typing at 56") << QSize(194, 256) << 4 << 1 << 56.0
                                  << QRectF((56 - 56 * 194.0 / 256) / 2, 0, 56 * 194.0 / 256, 56)
                                  << QRectF((56 - 56 * 194.0 / 256) / 2 - 56 * 194.0 / 256, 0, 4 * 56 * 194.0 / 256, 56);
}

void TestPixelCharacter::layout_fitsTheFrameInTheSquare()
{
    QFETCH(QSize, frameSize);
    QFETCH(int, frames);
    QFETCH(int, frame);
    QFETCH(double, size);
    QFETCH(QRectF, box);
    QFETCH(QRectF, sheet);
    const SpriteLayout l = SpriteLayout::compute(frameSize, frames, frame, size);
    QCOMPARE(l.box, box);
    QCOMPARE(l.sheet, sheet);
}

void TestPixelCharacter::layout_alignmentRunsFromFirstToLastFrame()
{
    QCOMPARE(SpriteLayout::compute({100, 100}, 5, 0, 50).alignmentX, -1.0);
    QCOMPARE(SpriteLayout::compute({100, 100}, 5, 2, 50).alignmentX, 0.0);
    QCOMPARE(SpriteLayout::compute({100, 100}, 5, 4, 50).alignmentX, 1.0);
    QCOMPARE(SpriteLayout::compute({100, 100}, 1, 0, 50).alignmentX, 0.0);
    // The alignment and the shift describe the same placement.
    for (int f = 0; f < 6; ++f) {
        const SpriteLayout l = SpriteLayout::compute({146, 256}, 6, f, 96);
        const double alignedX = l.box.x() + (l.box.width() - l.sheet.width()) * (1 + l.alignmentX) / 2;
        QVERIFY(qFuzzyCompare(alignedX + 1000, l.sheet.x() + 1000));
    }
}

void TestPixelCharacter::interval_isRoundedDown_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("interval"); // -1: no timer
    QTest::newRow("8 fps") << 4 << 8 << 125;
    QTest::newRow("7 fps") << 8 << 7 << 142;
    QTest::newRow("6 fps") << 6 << 6 << 166;
    QTest::newRow("3 fps") << 6 << 3 << 333;
    QTest::newRow("2 fps") << 2 << 2 << 500;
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
    QCOMPARE(SpriteLayout::frameIntervalMs(frames, fps).value_or(-1), interval);
}

void TestPixelCharacter::twoFrameSheet_alternates()
{
    PixelCharacter c;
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
    QCOMPARE(c.frame(), 3); // typing's last frame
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
    QTimer *timer = c.findChild<QTimer *>();
    QVERIFY(timer && timer->isActive());
    c.setSide(240);
    QCOMPARE(c.frame(), 2);
    QCOMPARE(c.side(), 240.0);
    QCOMPARE(c.implicitWidth(), 240.0);
    // Setting the same animation again is not a change either.
    c.setAnimation(SpriteAnimation::wave);
    QCOMPARE(c.frame(), 2);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 125);
}

void TestPixelCharacter::stillSheets_runNoTimer()
{
    PixelCharacter c;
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
    c.setAnimation(SpriteAnimation::celebrating); // 10 fps
    QTRY_VERIFY_WITH_TIMEOUT(c.frame() >= 2, 2000);
}

void TestPixelCharacter::timer_restsWhileTheWindowIsHidden()
{
    QQuickWindow window;
    auto *c = new PixelCharacter(window.contentItem());
    c->setAnimation(SpriteAnimation::celebrating);
    QTimer *timer = c->findChild<QTimer *>();
    QVERIFY(!timer->isActive());
    window.show();
    QVERIFY(timer->isActive());
    c->setVisible(false);
    QVERIFY(!timer->isActive());
    c->setVisible(true);
    window.hide();
    QVERIFY(!timer->isActive());
    const int frame = c->frame();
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
    c.setAnimationName(QStringLiteral("moonwalk"));
    QCOMPARE(c.animation(), SpriteAnimation::wristTap);
}

void TestPixelCharacter::sheet_decodedOnce_oneTimerEach()
{
    PixelCharacter a;
    PixelCharacter b;
    a.setAnimation(SpriteAnimation::coffee);
    b.setAnimation(SpriteAnimation::coffee);
    QVERIFY(!a.sheet().isNull());
    QCOMPARE(a.sheet().cacheKey(), b.sheet().cacheKey());
    // Frames move the drawing, never the sheet.
    const qint64 key = a.sheet().cacheKey();
    a.advance();
    QCOMPARE(a.sheet().cacheKey(), key);
    QCOMPARE(a.findChildren<QTimer *>().size(), 1);
    a.setAnimation(SpriteAnimation::portraits);
    a.setAnimation(SpriteAnimation::typing);
    QCOMPARE(a.findChildren<QTimer *>().size(), 1);
}

void TestPixelCharacter::paint_showsExactlyTheCurrentFrame_withoutSmoothing()
{
    // streak's frames are 200 × 256: at size 256 each frame shows at its own size,
    // in a box from x = 28.
    const QImage sheet = QImage(SpriteAnimations::resourcePath(SpriteAnimation::streak))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!sheet.isNull());
    PixelCharacter c;
    c.setAnimation(SpriteAnimation::streak);
    c.setSide(256);
    for (int i = 0; i < 3; ++i)
        c.advance();

    QImage out(256, 256, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    c.paint(&p);
    p.end();
    QVERIFY(imagediff::same(out.copy(28, 0, 200, 256), sheet.copy(3 * 200, 0, 200, 256)));
    // Nothing outside the box.
    for (int y = 0; y < 256; ++y) {
        for (int x : {0, 27, 228, 255})
            QCOMPARE(qAlpha(out.pixel(x, y)), 0);
    }

    // At an odd size the pixels are sampled, never blended: every colour drawn is in the sheet.
    c.setSide(97);
    QImage small(97, 97, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    QPainter q(&small);
    c.paint(&q);
    q.end();
    QSet<QRgb> sheetColours;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            sheetColours.insert(sheet.pixel(x, y));
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            QVERIFY2(sheetColours.contains(small.pixel(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void TestPixelCharacter::sheets_matchTheTable()
{
    QCOMPARE(int(SpriteAnimations::count), 25);
    QCOMPARE(SpriteAnimations::name(SpriteAnimations::at(0)), QStringLiteral("typing"));
    QCOMPARE(SpriteAnimations::name(SpriteAnimations::at(24)), QStringLiteral("portraits"));
    for (int i = 0; i < SpriteAnimations::count; ++i) {
        const SpriteAnimation a = SpriteAnimations::at(i);
        const SpriteSheet &s = SpriteAnimations::sheet(a);
        const QImage image(SpriteAnimations::resourcePath(a));
        QVERIFY2(!image.isNull(), qPrintable(s.assetPath));
        QCOMPARE(image.size(), QSize(s.frameSize.width() * s.frameCount, s.frameSize.height()));
        QVERIFY2(image.hasAlphaChannel(), qPrintable(s.assetPath));
    }
}

void TestPixelCharacter::names_followTheNamingRule()
{
    for (int i = 0; i < SpriteAnimations::count; ++i) {
        const SpriteAnimation a = SpriteAnimations::at(i);
        const QString name = SpriteAnimations::name(a);
        QCOMPARE(SpriteAnimations::fromName(name), std::optional(a));
        QCOMPARE(SpriteAnimations::sheet(a).assetPath, SpriteAnimations::sheetPathFor(name, SpriteAnimations::sheet(a).frameCount));
    }
    QCOMPARE(SpriteAnimations::sheet(SpriteAnimation::seatedBlink).assetPath, QStringLiteral("assets/sprites/seated_blink_2f.png"));
    QCOMPARE(SpriteAnimations::fromName(QStringLiteral("Typing")), std::nullopt);
}

void TestPixelCharacter::trayIcons_present_data()
{
    QTest::addColumn<QString>("file");
    for (const char *f : {"base_1", "typing_1", "typing_2", "stretch_1", "stretch_2", "sleeping_1", "sleeping_2"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

void TestPixelCharacter::trayIcons_present()
{
    QFETCH(QString, file);
    const QImage normal(QStringLiteral(":/assets/tray/%1.png").arg(file));
    const QImage doubled(QStringLiteral(":/assets/tray/%1@2x.png").arg(file));
    QCOMPARE(normal.size(), QSize(24, 24));
    QCOMPARE(doubled.size(), QSize(48, 48));
}

void TestPixelCharacter::appIcons_present()
{
    for (const int size : {48, 128, 256})
        QCOMPARE(QImage(QStringLiteral(":/assets/icons/app.nubo.Nubo_%1.png").arg(size)).size(), QSize(size, size));
    QVERIFY(QFile::exists(QStringLiteral(":/assets/icons/app.nubo.Nubo.svg")));
}

QTEST_MAIN(TestPixelCharacter)
#include "tst_pixelcharacter.moc"
