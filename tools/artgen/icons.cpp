// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons.h"

#include "fx.h"
#include "nubo.h"
#include "sprites.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace nubo::art {

namespace {

// A small cloud face that stays readable at 16 pixels on light and dark panels:
// white body, dark rim, on a 10 × 10 grid that every tray size holds at a whole
// scale with room to spare.
void miniBody(Canvas &l)
{
    l.ellipse(5, 6.6, 4.2, 2.3, ink::body);
    l.disc(3.3, 4.9, 2.0, ink::body);
    l.disc(6.2, 4.3, 2.3, ink::body);
}

void miniFace(Canvas &c, bool closed)
{
    if (closed) {
        c.rect(2, 5, 2, 1, ink::eye);
        c.rect(6, 5, 2, 1, ink::eye);
    } else {
        c.rect(3, 4, 1, 2, ink::eye);
        c.rect(6, 4, 1, 2, ink::eye);
    }
    c.px(2, 6, ink::cheek);
    c.px(7, 6, ink::cheek);
}

Canvas restingTrayIcon()
{
    // Off for the day: Nubo settled low, eyes shut, calm, under a crescent moon.
    // The body reads by its rim on light panels and by its white on dark ones; the
    // moon has no room for a rim, so its gold sits between the two, at 3:1 or more
    // against white and black panels and the greys near them.
    Canvas c(trayGrid, trayGrid);
    c.grid(0, 0,
           {
               "........mm",
               ".......mm.",
               "..oooo.mm.",
               ".owwwwo.mm",
               "owwwwwwoo.",
               "oweewweewo",
               "owcwwwwcwo",
               "owwweewwwo",
               ".oowwwwoo.",
               "...oooo...",
           },
           {{u'o', ink::outline}, {u'w', ink::body}, {u'e', ink::eye}, {u'c', ink::cheek}, {u'm', ink::moon}});
    return c;
}

} // namespace

QImage trayIconAt(const QString &stem, int frame, int size)
{
    const int scale = std::max(1, (size - 2) / trayGrid);
    const QImage big = trayIcon(stem, frame)
                           .image()
                           .scaled(trayGrid * scale, trayGrid * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage out(size, size, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter p(&out);
    const int at = (size - big.width()) / 2;
    p.drawImage(at, at, big);
    return out;
}

Canvas trayIcon(const QString &stem, int frame)
{
    if (stem == QLatin1String("resting"))
        return restingTrayIcon();
    Canvas c(trayGrid, trayGrid);
    if (stem == QLatin1String("stretch")) {
        // Arms raised: out to the sides, then straight up; the grid keeps a row above them.
        outlinedShape(c, [&](Canvas &l) {
            if (frame == 0) {
                l.line(2.0, 4.5, 0.9, 2.0, ink::body, 1.2);
                l.line(8.0, 4.5, 9.1, 2.0, ink::body, 1.2);
            } else {
                l.rect(1, 1, 1, 4, ink::body);
                l.rect(8, 1, 1, 4, ink::body);
            }
        });
        outlinedShape(c, [&](Canvas &l) { miniBody(l); });
        miniFace(c, frame == 1);
        c.rect(4, 7, 2, 1, ink::eye);
        return c;
    }
    outlinedShape(c, [&](Canvas &l) { miniBody(l); });
    if (stem == QLatin1String("typing")) {
        miniFace(c, false);
        outlinedShape(c, [&](Canvas &l) { l.rect(2, 8, 6, 1, ink::steel); });
        c.px(frame == 0 ? 3 : 6, 7, ink::amber);
    } else if (stem == QLatin1String("sleeping")) {
        miniFace(c, true);
        // A "z" drifting up and to the right.
        const int zx = frame == 0 ? 6 : 5;
        const int zy = frame == 0 ? 0 : 1;
        c.rect(zx, zy, 4, 1, ink::zee);
        c.px(zx + 2, zy + 1, ink::zee);
        c.px(zx + 1, zy + 2, ink::zee);
        c.rect(zx, zy + 3, 4, 1, ink::zee);
    } else {
        miniFace(c, false);
        c.rect(4, 7, 2, 1, ink::eye);
    }
    return c;
}

QImage appIcon(int size)
{
    QImage out(size, size, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    const double inset = size * 0.06;
    const QRectF tile(inset, inset, size - 2 * inset, size - 2 * inset);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::amber);
    p.drawRoundedRect(tile, size * 0.22, size * 0.22);
    p.setBrush(ink::amber.lighter(112));
    p.drawRoundedRect(tile.adjusted(0, 0, 0, -tile.height() * 0.5), size * 0.22, size * 0.22);
    p.setBrush(ink::amber);
    p.drawRect(tile.adjusted(0, tile.height() * 0.3, 0, -tile.height() * 0.45));

    const Canvas face = portrait(0);
    const int room = int(size * 0.72);
    const int scale = std::max(1, room / face.width());
    QImage art =
        face.image().scaled(face.width() * scale, face.height() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Below one art pixel a pixel the face would cover the tile: shrink it to fit.
    if (art.width() > room)
        art = face.image().scaled(room, room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage((size - art.width()) / 2, (size - art.height()) / 2 + size / 24, art);
    return out;
}

QByteArray appIconSvg()
{
    const Canvas face = portrait(0);
    const int cell = 12;
    const int size = 256;
    const int ox = (size - face.width() * cell) / 2;
    const int oy = (size - face.height() * cell) / 2 + size / 24;
    QByteArray svg;
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 256 256\" width=\"256\" height=\"256\" "
           "shape-rendering=\"crispEdges\">\n";
    svg += "<rect x=\"15\" y=\"15\" width=\"226\" height=\"226\" rx=\"56\" fill=\"#eea824\"/>\n";
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            if (!face.filled(x, y))
                continue;
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" fill=\"%4\"/>\n")
                       .arg(ox + x * cell)
                       .arg(oy + y * cell)
                       .arg(cell)
                       .arg(face.at(x, y).name())
                       .toUtf8();
        }
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace nubo::art
