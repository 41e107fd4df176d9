// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nubo::art {

Canvas::Canvas(int width, int height) : m_image(width, height, QImage::Format_ARGB32)
{
    m_image.fill(Qt::transparent);
}

void Canvas::px(int x, int y, const QColor &c)
{
    // Writes outside the grid are dropped, so shapes may run past the edges and are simply
    // clipped.
    if (x >= 0 && y >= 0 && x < width() && y < height())
        m_image.setPixelColor(x, y, c);
}

QColor Canvas::at(int x, int y) const
{
    // Cells outside the grid read as transparent, so filled() treats everything beyond the border
    // as empty.
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return Qt::transparent;
    return m_image.pixelColor(x, y);
}

bool Canvas::filled(int x, int y) const
{
    // Any nonzero alpha counts as filled, including partly transparent colours.
    return at(x, y).alpha() > 0;
}

void Canvas::rect(int x, int y, int w, int h, const QColor &c)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            px(i, j, c);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, const QColor &c)
{
    // A zero or negative radius would divide by zero in the centre test below, so nothing is
    // drawn.
    if (rx <= 0 || ry <= 0)
        return;
    // The scan starts one cell before the floored bounding box; cells that fall off the grid are
    // clipped by px.
    for (int y = int(std::floor(cy - ry)) - 1; y <= int(std::ceil(cy + ry)); ++y) {
        for (int x = int(std::floor(cx - rx)) - 1; x <= int(std::ceil(cx + rx)); ++x) {
            // Tests the cell centre. For cx 5 and rx 2, cell 3 has centre 3.5, dx -0.75, and is
            // inside; cell 2 has centre 2.5, dx -1.25, and is outside.
            const double dx = (x + 0.5 - cx) / rx;
            const double dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0)
                px(x, y, c);
        }
    }
}

void Canvas::line(double x0, double y0, double x1, double y1, const QColor &c, double thickness)
{
    const double len = std::hypot(x1 - x0, y1 - y0);
    // Two samples per cell of length keep the line from skipping cells; a zero-length line still
    // gets one step and plots its endpoint.
    const int steps = std::max(1, int(std::ceil(len * 2)));
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double x = x0 + (x1 - x0) * t;
        const double y = y0 + (y1 - y0) * t;
        // Thickness 1 or less fills the cell under each sample; otherwise a disc of half the
        // thickness, e.g. radius 0.6 for 1.2.
        if (thickness <= 1)
            px(int(std::floor(x)), int(std::floor(y)), c);
        else
            disc(x, y, thickness / 2, c);
    }
}

void Canvas::grid(int x, int y, const QStringList &rows, const std::map<QChar, QColor> &colors)
{
    for (int j = 0; j < rows.size(); ++j) {
        const QString &row = rows[j];
        for (int i = 0; i < row.size(); ++i) {
            // A character with no entry in `colors` leaves its cell unchanged.
            const auto it = colors.find(row[i]);
            if (it != colors.end())
                px(x + i, y + j, it->second);
        }
    }
}

Canvas Canvas::outlined(const QColor &c) const
{
    // Neighbours are read from *this, not from `out`, so new outline cells never seed further
    // outline and the ring stays one cell wide.
    Canvas out = *this;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (filled(x, y))
                continue;
            // Only empty cells with a filled 4-neighbour are coloured, so the ring lies outside
            // the shape and never covers it.
            if (filled(x - 1, y) || filled(x + 1, y) || filled(x, y - 1) || filled(x, y + 1))
                out.px(x, y, c);
        }
    }
    return out;
}

void Canvas::stamp(const Canvas &other, int dx, int dy)
{
    for (int y = 0; y < other.height(); ++y)
        for (int x = 0; x < other.width(); ++x)
            if (other.filled(x, y))
                px(x + dx, y + dy, other.at(x, y));
}

Canvas Canvas::mirrored() const
{
    Canvas out(width(), height());
    out.m_image = m_image.mirrored(true, false);
    return out;
}

QImage Canvas::render(int scale, int w, int h) const
{
    QImage out(w, h, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    // Nearest-neighbour scaling keeps every art pixel a hard-edged square.
    const QImage big = m_image.scaled(width() * scale, height() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter p(&out);
    // Centred across and standing on the bottom edge. A 32-cell grid at scale 8 fills 256 × 256
    // from (0, 0); in 512 × 320 it lands at (128, 64).
    p.drawImage((w - big.width()) / 2, h - big.height(), big);
    return out;
}

} // namespace nubo::art
