// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws Nubo's artwork from the pixel descriptions in this folder and writes the
// PNGs the app ships: sprite sheets, tray icons and the application icon.
//
//   nubo_artgen <assets directory>
//   nubo_artgen --check <assets directory>   (exit 1 when a file differs from what the code draws,
//                                            beyond a few pixels of rendering noise)
//   nubo_artgen --clip-frames <directory>    (the clips' frames, for make-clips.sh to encode)

#include "exercises.h"
#include "icons.h"
#include "nubo.h"
#include "sprites.h"

#include "imagediff/imagediff.h"
#include "presentation/common/spriteanimation.h"
#include "presentation/tray/trayiconsizes.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>

#include <cstdio>

namespace {

bool checkOnly = false;

// Writes `image`; with --check compares the file with `drawn` (the drawing
// itself, when `image` is a re-encoding of it that must not change a pixel).
bool save(const QImage &image, const QString &path, const QImage &drawn = {})
{
    if (checkOnly) {
        // Rendering noise from another CPU is tolerated; a changed drawing is not.
        const QImage existing(path);
        const auto diff = nubo::imagediff::compare(existing, drawn.isNull() ? image : drawn);
        if (diff.sizeDiffers || diff.pixels > nubo::imagediff::allowedPixels) {
            std::fprintf(stderr, "nubo_artgen: %s differs from its drawing (%d pixels, by up to %d); regenerate it\n",
                         qPrintable(path), diff.pixels, diff.largest);
            return false;
        }
        return true;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "nubo_artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The image with a palette of exactly its own colours, alpha included (Qt's own
// conversion to 8 bits quantises an image with alpha to a colour cube); as it
// is when it has more than 256.
QImage exactPalette(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> colours;
    QHash<QRgb, int> index;
    QImage out(argb.size(), QImage::Format_Indexed8);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            // Every fully transparent pixel is the same colour.
            const QRgb c = qAlpha(row[x]) == 0 ? 0 : row[x];
            auto it = index.constFind(c);
            if (it == index.cend()) {
                if (colours.size() == 256)
                    return image;
                it = index.insert(c, int(colours.size()));
                colours.append(c);
            }
            dst[x] = uchar(*it);
        }
    }
    out.setColorTable(colours);
    return out;
}

// An exercise frame as the clips show it: 512 × 320 on the media card's white,
// Nubo standing on a strip of sand.
QImage clipFrame(const QString &id, int frame)
{
    QImage out(512, 320, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.fillRect(0, 320 - 24, 512, 24, nubo::art::ink::sand);
    const auto &strips = nubo::art::exerciseStrips();
    const bool strip = std::any_of(strips.cbegin(), strips.cend(), [&](const auto &s) { return s.id == id; });
    p.drawImage(0, -24, nubo::art::exerciseFrame(id, strip ? frame / 4 : frame).render(8, 512, 320));
    return out;
}

// Every animation drawn on its own grid, shifted so that Nubo stands on the same
// spot, then cut to one shared frame: the union of what any frame shows, with one
// empty pixel all round for the halo the app draws on dark grounds. One sheet pixel is one art pixel; the app scales by
// whole numbers.
struct Drawn {
    QString name;
    QList<nubo::art::Canvas> frames;
    QPoint anchor;
};

bool writeSprites(const QDir &root)
{
    using namespace nubo;
    QList<Drawn> drawn;
    int left = 0, right = 0, top = 0, bottom = 0;
    for (int i = 0; i < SpriteAnimations::count; ++i) {
        const auto animation = SpriteAnimations::at(i);
        if (animation == SpriteAnimation::portraits)
            continue;
        const auto &sheet = SpriteAnimations::sheet(animation);
        Drawn d{SpriteAnimations::name(animation), {}, {}};
        const int w = art::spriteCanvasWidth(d.name);
        std::optional<QPoint> anchor;
        for (int f = 0; f < sheet.frameCount; ++f) {
            art::AnchorProbe probe;
            d.frames.append(art::spriteFrame(d.name, f, w, art::spriteCanvasHeight));
            if (!anchor)
                anchor = probe.anchor();
        }
        // Without Nubo (the streak's flame) the grid's middle stands where his feet would.
        d.anchor = anchor.value_or(QPoint(w / 2, 30));
        for (const art::Canvas &c : d.frames) {
            for (int y = 0; y < c.height(); ++y) {
                for (int x = 0; x < c.width(); ++x) {
                    if (!c.filled(x, y))
                        continue;
                    left = std::min(left, x - d.anchor.x());
                    right = std::max(right, x - d.anchor.x() + 1);
                    top = std::min(top, y - d.anchor.y());
                    bottom = std::max(bottom, y - d.anchor.y() + 1);
                }
            }
        }
        drawn.append(d);
    }
    left -= 1;
    right += 1;
    top -= 1;
    bottom += 1;
    const QSize frame(right - left, bottom - top);
    const QSize listed = SpriteAnimations::sheet(SpriteAnimation::typing).frameSize;
    if (frame != listed) {
        std::fprintf(stderr, "nubo_artgen: the shared frame is %d x %d but the sprite table lists %d x %d; update it\n",
                     frame.width(), frame.height(), listed.width(), listed.height());
        return false;
    }

    // The app centres his body on the anchor the table lists: the middle of his
    // outline as he stands idle.
    const Drawn &idle = *std::find_if(drawn.cbegin(), drawn.cend(), [](const Drawn &d) {
        return d.name == SpriteAnimations::name(SpriteAnimation::idle);
    });
    const QImage still = idle.frames.first().image();
    QRect body;
    for (int y = 0; y < still.height(); ++y)
        for (int x = 0; x < still.width(); ++x)
            if (qAlpha(still.pixel(x, y)) > 0)
                body |= QRect(x - left - idle.anchor.x(), y - top - idle.anchor.y(), 1, 1);
    const QPointF centre((body.left() + body.right() + 1) / 2.0, (body.top() + body.bottom() + 1) / 2.0);
    const auto listedAnchor = SpriteAnimations::sheet(SpriteAnimation::typing).anchor;
    if (listedAnchor != centre) {
        std::fprintf(
            stderr, "nubo_artgen: Nubo's body centre is (%g, %g) but the sprite table lists (%g, %g); update it\n",
            centre.x(), centre.y(), listedAnchor.value_or(QPointF()).x(), listedAnchor.value_or(QPointF()).y());
        return false;
    }

    bool ok = true;
    for (const Drawn &d : drawn) {
        const auto &sheet = SpriteAnimations::sheet(*SpriteAnimations::fromName(d.name));
        QImage out(frame.width() * sheet.frameCount, frame.height(), QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        QPainter p(&out);
        for (int f = 0; f < d.frames.size(); ++f)
            p.drawImage(f * frame.width() - left - d.anchor.x(), -top - d.anchor.y(), d.frames[f].image());
        p.end();
        ok &= save(out, root.filePath(sheet.assetPath.mid(QStringLiteral("assets/").size())));
    }

    // The portraits keep their own half-height frame.
    const auto &portraits = SpriteAnimations::sheet(SpriteAnimation::portraits);
    QImage out(portraits.frameSize.width() * portraits.frameCount, portraits.frameSize.height(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter p(&out);
    for (int f = 0; f < portraits.frameCount; ++f)
        p.drawImage(f * portraits.frameSize.width(), 0, art::portrait(f).image());
    p.end();
    ok &= save(out, root.filePath(portraits.assetPath.mid(QStringLiteral("assets/").size())));
    return ok;
}

int writeClipFrames(const QDir &dir)
{
    for (const auto &clip : nubo::art::exerciseClips()) {
        const QDir clipDir(dir.filePath(clip.id));
        QDir().mkpath(clipDir.path());
        for (int f = 0; f < clip.frames; ++f) {
            if (!clipFrame(clip.id, f)
                     .save(clipDir.filePath(QStringLiteral("%1.png").arg(f, 3, 10, QLatin1Char('0'))))) {
                std::fprintf(stderr, "nubo_artgen: cannot write frames under %s\n", qPrintable(clipDir.path()));
                return 1;
            }
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--clip-frames")
        return writeClipFrames(QDir(QString::fromLocal8Bit(argv[2])));
    checkOnly = argc == 3 && QByteArray(argv[1]) == "--check";
    if (argc != 2 && !checkOnly) {
        std::fprintf(stderr, "usage: nubo_artgen [--check] <assets directory>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[argc - 1]));
    bool ok = true;

    ok &= writeSprites(root);

    // Tray icons, drawn at every size tray hosts ask for.
    const struct {
        const char *stem;
        int frames;
    } tray[] = {{"base", 1}, {"typing", 2}, {"stretch", 2}, {"sleeping", 2}, {"resting", 1}};
    for (const auto &t : tray) {
        for (int f = 0; f < t.frames; ++f) {
            const QString base = root.filePath(QStringLiteral("tray/%1_%2").arg(QLatin1String(t.stem)).arg(f + 1));
            for (const int size : nubo::TrayIconSizes::all) {
                const QString suffix = size == nubo::TrayIconSizes::base ? QString() : QStringLiteral("-%1").arg(size);
                ok &=
                    save(nubo::art::trayIconAt(QLatin1String(t.stem), f, size), base + suffix + QStringLiteral(".png"));
            }
        }
    }

    // Exercise frame strips: 32 × 32 art at 8 sheet pixels, frames side by side.
    for (const auto &strip : nubo::art::exerciseStrips()) {
        QImage out(256 * strip.frames, 256, QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        QPainter p(&out);
        for (int f = 0; f < strip.frames; ++f)
            p.drawImage(f * 256, 0, nubo::art::exerciseFrame(strip.id, f).render(8, 256, 256));
        p.end();
        // A palette PNG: the app keeps the strip at a byte a pixel and expands
        // only the frame it shows.
        ok &= save(exactPalette(out),
                   root.filePath(QStringLiteral("exercises/frames/%1_%2f.png").arg(strip.id).arg(strip.frames)), out);
    }

    // The application icon.
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512})
        ok &= save(nubo::art::appIcon(size), root.filePath(QStringLiteral("icons/app.nubo.Nubo_%1.png").arg(size)));
    QFile svg(root.filePath(QStringLiteral("icons/app.nubo.Nubo.svg")));
    if (checkOnly) {
        const bool same = svg.open(QIODevice::ReadOnly) && svg.readAll() == nubo::art::appIconSvg();
        if (!same)
            std::fprintf(stderr, "nubo_artgen: %s differs from its drawing; regenerate it\n",
                         qPrintable(svg.fileName()));
        ok &= same;
    } else {
        ok &= svg.open(QIODevice::WriteOnly) && svg.write(nubo::art::appIconSvg()) > 0;
    }

    return ok ? 0 : 1;
}
