#include "icons.h"

#include "fx.h"
#include "nubo.h"
#include "sprites.h"

#include <QPainter>
#include <QPainterPath>

namespace nubo::art {

namespace {

// A small cloud face that stays readable at 18 pixels on light and dark panels:
// white body, dark rim.
void miniBody(Canvas &l, int lift)
{
    l.ellipse(6, 8 - lift, 5.5, 3.2, ink::body);
    l.disc(4, 5.5 - lift, 2.6, ink::body);
    l.disc(7.6, 4.8 - lift, 2.9, ink::body);
}

void miniFace(Canvas &c, int lift, bool closed, bool down)
{
    const int y = 6 - lift + (down ? 1 : 0);
    if (closed) {
        c.px(3, y + 1, ink::eye);
        c.px(4, y + 1, ink::eye);
        c.px(7, y + 1, ink::eye);
        c.px(8, y + 1, ink::eye);
    } else {
        c.rect(3, y, 1, 2, ink::eye);
        c.rect(8, y, 1, 2, ink::eye);
    }
    c.px(2, 8 - lift, ink::cheek);
    c.px(9, 8 - lift, ink::cheek);
}

} // namespace

Canvas trayIcon(const QString &stem, int frame)
{
    Canvas c(12, 12);
    if (stem == QLatin1String("stretch")) {
        // Arms raised: out to the corners, then straight up.
        outlinedShape(c, [&](Canvas &l) {
            if (frame == 0) {
                l.line(2.5, 4.5, 0.5, 1.5, ink::body, 1.6);
                l.line(9.5, 4.5, 11.5, 1.5, ink::body, 1.6);
            } else {
                l.rect(1, 0, 2, 5, ink::body);
                l.rect(9, 0, 2, 5, ink::body);
            }
        });
        outlinedShape(c, [&](Canvas &l) { miniBody(l, -1); });
        miniFace(c, -1, frame == 1, false);
        c.rect(5, 10, 2, 1, ink::eye);
        return c;
    }
    outlinedShape(c, [&](Canvas &l) { miniBody(l, 0); });
    if (stem == QLatin1String("typing")) {
        miniFace(c, 0, false, false);
        outlinedShape(c, [&](Canvas &l) { l.rect(2, 10, 8, 2, ink::steel); });
        c.px(frame == 0 ? 3 : 8, 9, ink::amber);
    } else if (stem == QLatin1String("sleeping")) {
        miniFace(c, 0, true, false);
        const int zx = frame == 0 ? 8 : 7;
        const int zy = frame == 0 ? 0 : 1;
        c.rect(zx, zy, 4, 1, ink::zee);
        c.px(zx + 2, zy + 1, ink::zee);
        c.px(zx + 1, zy + 2, ink::zee);
        c.rect(zx, zy + 3, 4, 1, ink::zee);
    } else {
        miniFace(c, 0, false, false);
        c.px(5, 9, ink::eye);
        c.px(6, 9, ink::eye);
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
