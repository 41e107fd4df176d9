// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise media and the break screen mirror: finding and fitting strips, the
// clip views' claim on the mirror slot, and the mirror's capture and back-off.
#include "core/hostchannels.h"
#include "core/servicelocator.h"
#include "data/models/exercise.h"
#include "imagediff/imagediff.h"
#include "presentation/common/assetmanifest.h"
#include "presentation/features/break/exerciseframes.h"
#include "presentation/features/break/exercisevideo.h"
#include "presentation/features/break/mirroredvideo.h"
#include "presentation/features/break/mirrorsender.h"
#include "presentation/features/break/screenmirror.h"
#include "support/logcapture.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QMediaPlayer>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>

using namespace nubo;

namespace {

// Builds the map a screens handler returns for updateMirror: whether the host showed the mirror
// and its pixel size. Width and height default to 0, which the "zero keeps target" row of
// captureScale relies on.
QVariantMap shownReply(bool shown, qint64 w = 0, qint64 h = 0)
{
    return {{"shown", shown}, {"width", w}, {"height", h}};
}

// Ticks until the next capture starts; -1 when none starts within `limit`.
int ticksUntilCapture(MirrorSender &s, int limit = 40)
{
    // Counts beginTick calls from 1 and returns the number of the first call that starts a
    // capture. It never sends, so a sender left busy would stop further ticks from counting. With
    // the default limit of 40, a sender that has stopped has 40 ticks taken off its skipTicks,
    // which backOff checks.
    for (int i = 1; i <= limit; ++i)
        if (s.beginTick())
            return i;
    // No capture started within the limit.
    return -1;
}

} // namespace

// Test cases for the strip animation (ExerciseFrames), the clip view (ExerciseVideo) and its
// MirroredVideoSlot, the mirror's channel pacing (MirrorSender) and ScreenMirror's image helpers.
// Each private slot runs once, or once per row of its _data slot.
class TestExerciseMedia : public QObject {
    Q_OBJECT
private slots:
    // GST_PLUGIN_FEATURE_RANK takes feature:rank pairs, and rank NONE keeps a feature out of
    // autoplugging. The clip tests below therefore pass only if the remaining plug-ins can decode
    // every delivered clip.
    void initTestCase()
    {
        // Play as a machine with only the decoders scripts/setup installs would:
        // no libav, no openh264, no hardware decoders (set before GStreamer starts).
        qputenv("GST_PLUGIN_FEATURE_RANK",
                "avdec_h264:NONE,avdec_vp9:NONE,avdec_vp8:NONE,openh264dec:NONE,vah264dec:NONE,vavp9dec:NONE,"
                "nvh264dec:NONE,nvvp9dec:NONE,v4l2slh264dec:NONE,v4l2slvp9dec:NONE");
    }

    // Each row gives a manifest, an exercise id, the expected frame count and the expected path. A
    // count of 0 means no strip is found. The rows pin the match down: the id is compared
    // literally, a "_0f" strip is skipped, the first match in manifest order wins (6 over 2), the
    // path must match whole with nothing before or after, and "x" must not take "x_y_2f.png".
    void findStrip_data()
    {
        QTest::addColumn<QStringList>("manifest");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QString>("path");
        // Strips are matched only under this exact relative directory.
        const QString dir = QStringLiteral("assets/exercises/frames/");
        QTest::newRow("found") << QStringList{dir + "neck_tilts_4f.png"} << "neck_tilts" << 4
                               << dir + "neck_tilts_4f.png";
        QTest::newRow("dot in the id is literal")
            << QStringList{dir + "aXb_3f.png", dir + "a.b_5f.png"} << "a.b" << 5 << dir + "a.b_5f.png";
        QTest::newRow("dot matches nothing else") << QStringList{dir + "aXb_3f.png"} << "a.b" << 0 << QString();
        QTest::newRow("zero frames ignored")
            << QStringList{dir + "x_0f.png", dir + "x_2f.png"} << "x" << 2 << dir + "x_2f.png";
        QTest::newRow("first in manifest order")
            << QStringList{dir + "x_6f.png", dir + "x_2f.png"} << "x" << 6 << dir + "x_6f.png";
        QTest::newRow("whole path only") << QStringList{"other/" + dir + "x_2f.png", dir + "x_2f.png.bak"} << "x" << 0
                                         << QString();
        QTest::newRow("another exercise's prefix") << QStringList{dir + "x_y_2f.png"} << "x" << 0 << QString();
    }
    // A frame count of 0 in the row stands for "no strip", so has_value is compared with frames >
    // 0.
    void findStrip()
    {
        QFETCH(QStringList, manifest);
        QFETCH(QString, id);
        QFETCH(int, frames);
        QFETCH(QString, path);
        const auto strip = ExerciseFrames::findStrip(manifest, id);
        QCOMPARE(strip.has_value(), frames > 0);
        if (strip) {
            QCOMPARE(strip->frameCount, frames);
            QCOMPARE(strip->path, path);
        }
    }

    // The longer side of the fitted box is always 360 and the other side follows the aspect: 2.0
    // gives 360 × 180, 0.5 gives 180 × 360 and 1.0 gives a square.
    void fittedSize_data()
    {
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("wide") << 2.0 << QSizeF(360, 180);
        QTest::newRow("tall") << 0.5 << QSizeF(180, 360);
        QTest::newRow("square") << 1.0 << QSizeF(360, 360);
    }
    void fittedSize()
    {
        QFETCH(double, aspect);
        QFETCH(QSizeF, size);
        QCOMPARE(ExerciseFrames::fittedSize(aspect), size);
    }

    // Three strips on disk and one id with no strip. wide_2f is 720 × 180 in two frames, so each
    // frame is 360 × 180 (aspect 2.0, fitted 360 × 180) and the timer steps every 333 ms. still_1f
    // is one 100 × 200 frame (aspect 0.5, fitted 180 × 360) and has no timer. bad_3f is not a PNG,
    // and "missing" has no strip at all. Both of those show the fallback.
    void strips_measureAndAnimate_oneFrameStaysStill()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("assets/exercises/frames");
        QImage(720, 180, QImage::Format_ARGB32).save(dir.filePath("assets/exercises/frames/wide_2f.png"));
        QImage(100, 200, QImage::Format_ARGB32).save(dir.filePath("assets/exercises/frames/still_1f.png"));
        QFile bad(dir.filePath("assets/exercises/frames/bad_3f.png"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a png");
        bad.close();
        const QStringList manifest{"assets/exercises/frames/wide_2f.png", "assets/exercises/frames/still_1f.png",
                                   "assets/exercises/frames/bad_3f.png"};
        // Sets the properties between classBegin and componentComplete, the order the QML engine
        // uses for a declared object. Each call builds a fresh item on the same manifest and root.
        auto make = [&](const QString &id) {
            auto f = std::make_unique<ExerciseFrames>();
            static_cast<QQmlParserStatus *>(f.get())->classBegin();
            f->setManifest(manifest);
            // The manifest paths are relative, so the root needs the trailing slash to join them.
            f->setAssetRoot(dir.path() + "/");
            f->setExerciseId(id);
            static_cast<QQmlParserStatus *>(f.get())->componentComplete();
            return f;
        };
        auto wide = make("wide");
        QVERIFY(wide->ready() && !wide->showFallback());
        QCOMPARE(wide->aspect(), 2.0);
        QCOMPARE(QSizeF(wide->implicitWidth(), wide->implicitHeight()), QSizeF(360, 180));
        QVERIFY(wide->timer().isActive());
        QCOMPARE(wide->timer().interval(), 333);
        // With two frames, the first advance goes to frame 1 and the second wraps back to 0.
        wide->advance();
        wide->advance();
        QCOMPARE(wide->frame(), 0);

        auto still = make("still");
        QVERIFY(!still->timer().isActive());
        QCOMPARE(QSizeF(still->implicitWidth(), still->implicitHeight()), QSizeF(180, 360));

        // Started before the broken strip is made, so its one decode warning is collected. The
        // filter keeps only this class's lines, and exactly one must name the path.
        test::LogCapture log;
        auto broken = make("bad");
        QVERIFY(broken->showFallback());
        const QStringList lines = log.lines().filter(QStringLiteral("ExerciseFrames: "));
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().startsWith(
            QStringLiteral("ExerciseFrames: assets/exercises/frames/bad_3f.png cannot decode: ")));

        // An id with no strip in the manifest also falls back, without a decode attempt to log.
        auto none = make("missing");
        QVERIFY(none->showFallback());
    }

    // The shown frame, scaled to the painter's device pixels: the strip's own
    // colours fill the fitted box at every scale, the other frame shows nowhere.
    void strips_paintTheShownFrameAtAnyScale_data()
    {
        // A negative scale marks the rotated case. Its magnitude (1) is the scale the pixels are
        // checked at.
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
        QTest::newRow("rotated falls back to a scaled draw") << -1.0;
    }
    // The item is 200 × 100 and the 40 × 40 frame has aspect 1, so the fitted box is 100 × 100,
    // centred at the item's (100, 50). The output is 200s square. The item is moved down by 50s,
    // so its centre lands on the image centre. Probes at +45s lie inside the box and must show the
    // frame's colour, and probes at +55s lie outside and must stay transparent.
    void strips_paintTheShownFrameAtAnyScale()
    {
        QFETCH(qreal, scale);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("assets/exercises/frames");
        // Two 40 × 40 frames, red then blue, stored as a palette PNG as the strips are.
        QImage strip(80, 40, QImage::Format_ARGB32);
        strip.fill(Qt::red);
        QPainter(&strip).fillRect(40, 0, 40, 40, Qt::blue);
        // Saved as Format_Indexed8, so paint must also handle a palette source.
        QVERIFY(
            strip.convertToFormat(QImage::Format_Indexed8).save(dir.filePath("assets/exercises/frames/two_2f.png")));
        ExerciseFrames frames;
        static_cast<QQmlParserStatus &>(frames).classBegin();
        frames.setManifest({"assets/exercises/frames/two_2f.png"});
        frames.setAssetRoot(dir.path() + "/");
        frames.setExerciseId("two");
        static_cast<QQmlParserStatus &>(frames).componentComplete();
        frames.setSize({200, 100});

        // The first pass expects frame 0 (red). advance then moves to frame 1 (blue) for the
        // second pass.
        for (const QColor expected : {QColor(Qt::red), QColor(Qt::blue)}) {
            const qreal s = std::abs(scale);
            QImage out(int(200 * s), int(200 * s), QImage::Format_ARGB32_Premultiplied);
            out.fill(Qt::transparent);
            QPainter painter(&out);
            if (scale < 0) {
                // A quarter turn about the middle: no plain scale, so the general path.
                painter.translate(out.width() / 2.0, out.height() / 2.0);
                painter.rotate(90);
                // Takes the item's centre (100, 50) to the origin, which the earlier translate
                // placed on the image centre. The square box still spans ±50 around it after the
                // quarter turn.
                painter.translate(-100, -50);
            } else {
                painter.translate(0, 50 * s);
                painter.scale(s, s);
            }
            frames.paint(&painter);
            painter.end();
            // The box is 100 × 100 in the middle of the 200 × 100 item.
            const QPoint centre(out.width() / 2, out.height() / 2);
            QVERIFY(imagediff::sameColor(out.pixel(centre), expected.rgba()));
            QVERIFY(imagediff::sameColor(out.pixel(centre + QPoint(int(45 * s), int(45 * s))), expected.rgba()));
            QCOMPARE(qAlpha(out.pixel(centre + QPoint(int(55 * s), int(55 * s)))), 0);
            frames.advance();
        }
    }

    // Checks the real delivered assets. Every catalogue exercise has a readable strip whose width
    // is its height times the frame count, so every frame is square. The clips kept as a second
    // choice are checked too, and each clip must stay under 500 KiB.
    void deliveredMedia_coverTheCatalogue()
    {
        const QStringList manifest = AssetManifest::paths();
        // Every exercise has a strip, so a break never needs the media framework.
        QVERIFY(!exerciseCatalogue().empty());
        for (const Exercise &exercise : exerciseCatalogue()) {
            const auto strip = ExerciseFrames::findStrip(manifest, exercise.id);
            QVERIFY2(strip.has_value(), qPrintable(exercise.id));
            QImageReader reader(AssetManifest::resourcePath(strip->path));
            QVERIFY2(reader.canRead(), qPrintable(strip->path));
            QCOMPARE(reader.size().width(), reader.size().height() * strip->frameCount);
        }
        // The clips stay, for a strip that cannot be read.
        QCOMPARE(ExerciseVideo::chooseClip(manifest, "assets/exercises/marching.mp4"),
                 QStringLiteral("assets/exercises/marching.mp4"));
        QCOMPARE(ExerciseVideo::chooseClip(manifest, "assets/exercises/deep_breathing.mp4"),
                 QStringLiteral("assets/exercises/deep_breathing.mp4"));
        QCOMPARE(ExerciseVideo::chooseClip(manifest, "assets/exercises/neck_tilts.mp4"), ExerciseVideo::demoAsset);
        QCOMPARE(ExerciseVideo::chooseClip({}, "assets/exercises/neck_tilts.mp4"), QString());
        for (const QString &path : manifest)
            if (path.endsWith(".mp4"))
                QVERIFY2(QFileInfo(AssetManifest::resourcePath(path)).size() < 500 * 1024, qPrintable(path));
    }

    // Two views share one slot and publish under their own distinct keys. Destroying the older
    // view leaves the newer record in place, so a view withdraws only a record with its own key.
    // Destroying the newer view then empties the slot.
    void twoClipViews_olderOneLeavesTheNewerRecord()
    {
        MirroredVideoSlot slot;
        auto older = std::make_unique<ExerciseVideo>();
        auto newer = std::make_unique<ExerciseVideo>();
        older->setMirrorSlot(&slot);
        newer->setMirrorSlot(&slot);
        QVERIFY(older->videoKey() != newer->videoKey());
        slot.publish(MirroredVideo{"a.mp4", older->videoKey(), older.get(), nullptr});
        slot.publish(MirroredVideo{"b.mp4", newer->videoKey(), newer.get(), nullptr});
        older.reset();
        QVERIFY(slot.current());
        QCOMPARE(slot.current()->asset, QStringLiteral("b.mp4"));
        newer.reset();
        QVERIFY(!slot.current());
    }

    // With an empty manifest no clip is chosen (matching chooseClip({}, …) above). No player is
    // made, the aspect stays at its default of 1.6, and nothing is published.
    void clipView_withoutAnyClip_keepsThePlaceholder()
    {
        ExerciseVideo video;
        static_cast<QQmlParserStatus &>(video).classBegin();
        MirroredVideoSlot slot;
        video.setMirrorSlot(&slot);
        video.setManifest({});
        video.setAsset("assets/exercises/neck_tilts.mp4");
        static_cast<QQmlParserStatus &>(video).componentComplete();
        QVERIFY(video.chosenAsset().isEmpty());
        QVERIFY(!video.clip());
        QCOMPARE(video.aspect(), 1.6);
        QVERIFY(!slot.current());
    }

    // Every delivered clip plays with GStreamer's base and good plug-ins alone.
    void deliveredClips_playWithTheDeclaredDecoders()
    {
        int clips = 0;
        for (const QString &path : AssetManifest::paths()) {
            if (!path.startsWith(QStringLiteral("assets/exercises/")) || !path.endsWith(QStringLiteral(".mp4")))
                continue;
            ++clips;
            QMediaPlayer player;
            QVideoSink sink;
            player.setVideoSink(&sink);
            QString error;
            connect(&player, &QMediaPlayer::errorOccurred, &player,
                    [&](QMediaPlayer::Error, const QString &message) { error = message; });
            bool framed = false;
            connect(&sink, &QVideoSink::videoFrameChanged, &sink,
                    [&](const QVideoFrame &frame) { framed = framed || frame.isValid(); });
            player.setSource(QUrl(QStringLiteral("qrc:/") + path));
            player.play();
            QTRY_VERIFY2_WITH_TIMEOUT(framed || !error.isEmpty(), qPrintable(path), 15000);
            QVERIFY2(error.isEmpty(), qPrintable(path + ": " + error));
            player.setSource(QUrl()); // the decoder goes before the player
        }
        QCOMPARE(clips, 3);
    }

    // A clip no installed decoder can play: the placeholder stays, the player is
    // let go after (never inside) its error signal, and nothing crashes.
    void clipView_undecodableClip_keepsThePlaceholderAndNeverCrashes()
    {
        const QString clip = QStringLiteral("clips/undecodable.mp4");
        QVERIFY(QFile::exists(":/" + clip));
        test::LogCapture log;
        MirroredVideoSlot slot;
        for (int round = 0; round < 3; ++round) {
            auto video = std::make_unique<ExerciseVideo>();
            static_cast<QQmlParserStatus &>(*video).classBegin();
            video->setMirrorSlot(&slot);
            video->setManifest({clip});
            video->setAsset(clip);
            static_cast<QQmlParserStatus &>(*video).componentComplete();
            QCOMPARE(video->chosenAsset(), clip);
            QVERIFY(video->clip());
            QPointer<platform::LoopingClip> clip = video->clip();
            QTRY_VERIFY_WITH_TIMEOUT(!video->clip(), 15000);
            // The clip outlives its own signal and goes on the event loop.
            QTRY_VERIFY(!clip);
            QVERIFY(!video->playing());
            QCOMPARE(video->aspect(), 1.6);
            QVERIFY(!slot.current());
            // Lets late queued events from this round run before the next view is built.
            QTest::qWait(100);
        }
        const QStringList lines = log.lines().filter(QStringLiteral("ExerciseVideo: "));
        QCOMPARE(lines.size(), 3);
        for (const QString &line : lines)
            QVERIFY2(line.contains(QStringLiteral(" cannot play: ")), qPrintable(line));
    }

    // Clip players let go while they play, again and again, as exercises change and
    // breaks end: the decoder goes before its player, so no late pad callback finds
    // a player half gone.
    void clipView_playersLetGoWhilePlaying_neverCrash()
    {
        QStringList clips;
        for (const QString &path : AssetManifest::paths())
            if (path.startsWith(QStringLiteral("assets/exercises/")) && path.endsWith(QStringLiteral(".mp4")))
                clips << path;
        QVERIFY(clips.size() >= 2);
        MirroredVideoSlot slot;
        for (int round = 0; round < 4; ++round) {
            auto video = std::make_unique<ExerciseVideo>();
            static_cast<QQmlParserStatus &>(*video).classBegin();
            video->setMirrorSlot(&slot);
            video->setManifest(clips);
            video->setAsset(clips.at(0));
            static_cast<QQmlParserStatus &>(*video).componentComplete();
            for (int change = 1; change <= 6; ++change) {
                QTRY_VERIFY_WITH_TIMEOUT(video->playing(), 15000);
                video->setAsset(clips.at(change % clips.size())); // the next exercise
            }
            QTRY_VERIFY_WITH_TIMEOUT(video->playing(), 15000);
            video.reset(); // the break ends
            QTest::qWait(50);
        }
    }

    // Scale is the host size over the boundary, clamped to [0.5, 3]. With no reply the start
    // target gives 1.0 for 1280 × 800, so that is the start target. A 2880 × 1800 host gives 2.25.
    // 7680 × 4320 would give 6 and is clamped to 3, and 100 × 100 is clamped up to 0.5. A 0 × 0
    // reply keeps the 1280 × 800 target, so a 640 × 400 boundary gives 2.0.
    void captureScale_data()
    {
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<QSizeF>("boundary");
        QTest::addColumn<double>("scale");
        QTest::newRow("start target") << QVariantMap() << QSizeF(1280, 800) << 1.0;
        QTest::newRow("host target") << shownReply(true, 2880, 1800) << QSizeF(1280, 800) << 2.25;
        QTest::newRow("at most 3") << shownReply(true, 7680, 4320) << QSizeF(1280, 800) << 3.0;
        QTest::newRow("at least 0.5") << shownReply(true, 100, 100) << QSizeF(1280, 800) << 0.5;
        QTest::newRow("zero keeps target") << shownReply(true, 0, 0) << QSizeF(640, 400) << 2.0;
    }
    void captureScale()
    {
        QFETCH(QVariantMap, reply);
        QFETCH(QSizeF, boundary);
        QFETCH(double, scale);
        HostChannels channels;
        channels.setHandler(channel::screens,
                            [&](const QString &, const QVariantMap &) { return ChannelReply::success(reply); });
        MirrorSender sender(channels);
        if (!reply.isEmpty()) {
            QVERIFY(sender.beginTick());
            // Four bytes for a 1 × 1 image, one RGBA pixel. The handler's reply to this send is
            // what updates the host size.
            sender.send("xxxx", 1, 1, Qt::white, {});
        }
        QCOMPARE(sender.captureScale(boundary), scale);
    }

    // nextCaptureAfter is the tick number that next starts a capture. Shown means the very next
    // tick (1). Not shown rests 4 ticks and captures on the 5th. A "shown" of integer 1 counts as
    // not shown. An error rests 30 ticks, captures on the 31st and logs the code and message once.
    // Not implemented, or no handler at all, means no capture within the 40 ticks tried.
    void backOff_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("nextCaptureAfter");
        QTest::addColumn<QString>("log");
        // Stored as int because the row column is int. Cast back to ChannelReply::Kind in backOff.
        const int ok = int(ChannelReply::Kind::Success);
        QTest::newRow("shown") << ok << QVariant(shownReply(true, 1280, 800)) << 1 << QString();
        QTest::newRow("not shown rests 4 ticks") << ok << QVariant(shownReply(false)) << 5 << QString();
        QTest::newRow("shown must be true itself") << ok << QVariant(QVariantMap{{"shown", 1}}) << 5 << QString();
        QTest::newRow("error rests 30 ticks and logs")
            << int(ChannelReply::Kind::Error) << QVariant() << 31
            << QStringLiteral("Break screen mirror failed: refused: bad image");
        QTest::newRow("not implemented stops")
            << int(ChannelReply::Kind::NotImplemented) << QVariant() << -1 << QString();
        QTest::newRow("no handler stops") << int(ChannelReply::Kind::Missing) << QVariant() << -1 << QString();
    }
    void backOff()
    {
        QFETCH(int, kind);
        QFETCH(QVariant, value);
        QFETCH(int, nextCaptureAfter);
        QFETCH(QString, log);
        HostChannels channels;
        int calls = 0;
        // For the Missing row no handler is set, so the channel itself has no screens handler.
        if (ChannelReply::Kind(kind) != ChannelReply::Kind::Missing) {
            channels.setHandler(channel::screens, [&](const QString &method, const QVariantMap &) {
                ++calls;
                // Only updateMirror gets the row's reply. Any other method gets notImplemented.
                if (method != u"updateMirror")
                    return ChannelReply::notImplemented();
                switch (ChannelReply::Kind(kind)) {
                case ChannelReply::Kind::Success: return ChannelReply::success(value);
                case ChannelReply::Kind::Error: return ChannelReply::error("refused", "bad image");
                default: return ChannelReply::notImplemented();
                }
            });
        }
        test::LogCapture capture;
        MirrorSender sender(channels);
        // beginTick starts a capture and marks the sender busy until send delivers its image.
        QVERIFY(sender.beginTick());
        QVERIFY(sender.busy());
        QVERIFY(!sender.beginTick()); // a tick during a capture is dropped
        // Sixteen bytes for a 2 × 2 RGBA image, sent as the capture's result.
        sender.send(QByteArray(16, '\0'), 2, 2, Qt::white, {});
        QVERIFY(!sender.busy());
        QCOMPARE(ticksUntilCapture(sender), nextCaptureAfter);
        if (!log.isEmpty())
            QCOMPARE(capture.lines(), QStringList{log});
        else
            QVERIFY(capture.lines().isEmpty());
        // Each of the 40 dropped ticks took one off skipTicks, so after a stop it reads
        // restForever less 40.
        if (nextCaptureAfter < 0)
            QCOMPARE(sender.skipTicks(), MirrorSender::restForever - 40);
    }

    // Bytes come out row by row from the top, four per pixel in R, G, B, A order, premultiplied.
    // Pixel (1, 0) is green at alpha 128, so its green byte (index 5) is also 128 and its alpha is
    // byte 7. Bytes 8 to 11 are (0, 1), which shows the second row follows the first.
    void rgbaBytes_premultipliedRowsTopDown()
    {
        QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
        image.setPixel(0, 0, qRgba(255, 0, 0, 255));
        image.setPixel(1, 0, qPremultiply(qRgba(0, 255, 0, 128)));
        image.setPixel(0, 1, qRgba(0, 0, 255, 255));
        image.setPixel(1, 1, qRgba(0, 0, 0, 0));
        const QByteArray b = ScreenMirror::rgbaBytes(image);
        QCOMPARE(b.size(), 16);
        QCOMPARE(QByteArray(b.constData(), 4), QByteArray::fromHex("ff0000ff"));
        QCOMPARE(uchar(b[5]), uchar(128)); // green premultiplied by half
        QCOMPARE(uchar(b[7]), uchar(128));
        QCOMPARE(QByteArray(b.constData() + 8, 4), QByteArray::fromHex("0000ffff"));
    }

    // What changed between two captures, in 32-pixel tiles: nothing, one pixel,
    // two areas apart in one band, a tall area joined down, the image's ragged edge.
    void changedRects_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<QRect>>("painted");
        QTest::addColumn<QList<QRect>>("changed");
        QTest::newRow("nothing") << QSize(100, 70) << QList<QRect>{} << QList<QRect>{};
        QTest::newRow("one pixel") << QSize(100, 70) << QList<QRect>{{40, 10, 1, 1}} << QList<QRect>{{32, 0, 32, 32}};
        QTest::newRow("two apart in one band") << QSize(200, 70) << QList<QRect>{{2, 2, 3, 3}, {150, 5, 3, 3}}
                                               << QList<QRect>{{0, 0, 32, 32}, {128, 0, 32, 32}};
        QTest::newRow("joined down") << QSize(100, 100) << QList<QRect>{{33, 10, 20, 70}}
                                     << QList<QRect>{{32, 0, 32, 96}};
        QTest::newRow("ragged edge") << QSize(100, 70) << QList<QRect>{{99, 69, 1, 1}} << QList<QRect>{{96, 64, 4, 6}};
        QTest::newRow("wider below starts anew") << QSize(100, 70) << QList<QRect>{{0, 0, 10, 10}, {0, 40, 60, 4}}
                                                 << QList<QRect>{{0, 0, 32, 32}, {0, 32, 64, 32}};
    }
    void changedRects()
    {
        QFETCH(QSize, size);
        QFETCH(QList<QRect>, painted);
        QFETCH(QList<QRect>, changed);
        QImage before(size, QImage::Format_ARGB32_Premultiplied);
        before.fill(Qt::white);
        QImage after = before.copy();
        for (const QRect &r : painted)
            QPainter(&after).fillRect(r, Qt::black);
        QCOMPARE(ScreenMirror::changedRects(before, after), changed);
        // Another size: the whole image.
        QCOMPARE(ScreenMirror::changedRects(before, after.copy(0, 0, 10, 10)), QList<QRect>{QRect(0, 0, 10, 10)});
    }

    // The window's frame reduced to the host's size: patches give exactly what the
    // whole reduction gives there, which is the average the smooth scale makes
    // (a band of colour keeps its colour, an edge blends), at any ratio.
    void reduceInto_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QRect>("from");
        QTest::addColumn<QSize>("target");
        QTest::newRow("two thirds") << QSize(300, 200) << QRect(0, 0, 300, 200) << QSize(200, 133);
        QTest::newRow("half, of a part") << QSize(320, 220) << QRect(10, 20, 300, 200) << QSize(150, 100);
        QTest::newRow("a quarter (scale 2 to 0.5)") << QSize(400, 240) << QRect(0, 0, 400, 240) << QSize(100, 60);
        QTest::newRow("the same size copies") << QSize(120, 90) << QRect(10, 5, 100, 80) << QSize(100, 80);
    }
    // Paints an opaque blue band at from + (30, 20), 90 × 60, and an antialiased, half-transparent
    // orange ellipse over the band's right side. The full reduction must match Qt's smooth scale
    // to within 40 per channel, on all but width + height pixels (333 for 200 × 133).
    void reduceInto()
    {
        QFETCH(QSize, source);
        QFETCH(QRect, from);
        QFETCH(QSize, target);
        QImage image(source, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.fillRect(QRect(from.topLeft() + QPoint(30, 20), QSize(90, 60)), QColor(30, 60, 200));
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(QColor(250, 160, 20, 180));
            p.drawEllipse(QRect(from.topLeft() + QPoint(from.width() * 2 / 3, 10), QSize(70, 90)));
        }
        QImage whole(target, QImage::Format_ARGB32_Premultiplied);
        ScreenMirror::reduceInto(image, from, whole, whole.rect());
        const QImage smooth = image.copy(from).scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const imagediff::Difference d = imagediff::compare(whole, smooth, 40);
        QVERIFY2(d.pixels <= target.width() + target.height(), qPrintable(QString::number(d.pixels)));
        // Inside the band, well away from its edges, the band's own colour.
        const double sx = double(target.width()) / from.width();
        const double sy = double(target.height()) / from.height();
        // Source offset (40, 50) lies at least 10 pixels inside the band. At 2/3 it maps to target
        // pixel (26, 33).
        QCOMPARE(QColor(whole.pixel(int(40 * sx), int(50 * sy))), QColor(30, 60, 200));
        if (from.size() == target)
            QCOMPARE(whole, image.copy(from));

        // Patches, where a change in the source would send the mirror, over a stale image.
        QImage patched(target, QImage::Format_ARGB32_Premultiplied);
        patched.fill(Qt::black);
        // 41 × 37 patches do not line up with the ratios, so patch edges fall inside target
        // pixels. Each patch is clipped to from.
        for (int y = from.top(); y < from.bottom(); y += 37)
            for (int x = from.left(); x < from.right(); x += 41) {
                const QRect changed = QRect(x, y, 41, 37).intersected(from);
                // reducedArea gives the target pixels the patch feeds, and reduceInto rewrites
                // only those pixels, reading the full source. Equality with whole shows a partial
                // reduction depends only on the source.
                ScreenMirror::reduceInto(image, from, patched, ScreenMirror::reducedArea(changed, from, target));
            }
        QCOMPARE(patched, whole);
    }

    // The target pixels that read a changed source area: every one whose share of
    // the source touches it, none beyond, within the target.
    void reducedArea_data()
    {
        QTest::addColumn<QRect>("changed");
        QTest::addColumn<QRect>("from");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QRect>("area");
        QTest::newRow("halves, aligned") << QRect(4, 6, 4, 2) << QRect(0, 0, 100, 100) << QSize(50, 50)
                                         << QRect(2, 3, 2, 1);
        QTest::newRow("halves, straddling")
            << QRect(5, 5, 1, 1) << QRect(0, 0, 100, 100) << QSize(50, 50) << QRect(2, 2, 1, 1);
        QTest::newRow("two thirds, a pixel read by two")
            << QRect(1, 1, 1, 1) << QRect(0, 0, 300, 300) << QSize(200, 200) << QRect(0, 0, 2, 2);
        QTest::newRow("offset part, at the far edge")
            << QRect(308, 218, 2, 2) << QRect(10, 20, 300, 200) << QSize(150, 100) << QRect(149, 99, 1, 1);
    }
    void reducedArea()
    {
        QFETCH(QRect, changed);
        QFETCH(QRect, from);
        QFETCH(QSize, target);
        QFETCH(QRect, area);
        QCOMPARE(ScreenMirror::reducedArea(changed, from, target), area);
    }

    // In boundary coordinates the box is at (100, 50) and 200 × 100, so x = 100/1000, y = 50/500,
    // width = 200/1000 and height = 100/500.
    void videoInfo_fractionsOfTheBoundary()
    {
        // A boundary of 1000 × 500 with the clip box 200 × 100 at (100, 50),
        // drawn at half size by a scale between them.
        QQuickWindow window;
        window.resize(1000, 500);
        QQuickItem boundary(window.contentItem());
        boundary.setSize({1000, 500});
        QQuickItem holder(&boundary);
        holder.setScale(0.5);
        holder.setTransformOrigin(QQuickItem::TopLeft);
        QQuickItem box(&holder);
        box.setPosition({200, 100});
        box.setSize({400, 200});

        // The demo clip may need a decoder this machine lacks, especially with the ranks lowered
        // in initTestCase, so a load failure skips the test rather than failing it.
        const auto clip = platform::LoopingClip::open(QUrl("qrc:/assets/exercises/demo.mp4"));
        bool failed = false;
        connect(clip.get(), &platform::LoopingClip::failed, clip.get(), [&] { failed = true; });
        QTRY_VERIFY_WITH_TIMEOUT(clip->loaded() || failed, 10000);
        if (!clip->loaded())
            QSKIP("this machine cannot decode the demonstration clip");

        // Asset, key, the item the video is drawn in, and the clip that plays it.
        MirroredVideo video{"assets/exercises/demo.mp4", 1, &box, clip.get()};
        // With no published video there is no info.
        QVERIFY(ScreenMirror::videoInfo(std::nullopt, &boundary).isNull());
        const QVariantMap info = ScreenMirror::videoInfo(video, &boundary).toMap();
        QCOMPARE(info.value("asset").toString(), QStringLiteral("assets/exercises/demo.mp4"));
        QCOMPARE(info.value("x").toDouble(), 0.1);
        QCOMPARE(info.value("y").toDouble(), 0.1);
        QCOMPARE(info.value("width").toDouble(), 0.2);
        QCOMPARE(info.value("height").toDouble(), 0.2);
        // 24 logical pixels at half size, as a share of the boundary width.
        QCOMPARE(info.value("radius").toDouble(), 12.0 / 1000);
        QCOMPARE(info.value("position").toDouble(), 0.0);

        // An empty box gives no info either. The size is then restored, so the last check fails
        // only because the controller is null.
        box.setSize({0, 0});
        QVERIFY(ScreenMirror::videoInfo(video, &boundary).isNull());
        box.setSize({400, 200});
        video.controller = nullptr;
        QVERIFY(ScreenMirror::videoInfo(video, &boundary).isNull());
    }
};

// Builds the application object the window and media tests need, then runs every private slot in
// order.
QTEST_MAIN(TestExerciseMedia)
#include "tst_exercisemedia.moc"
