// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>

#include <map>

namespace nubo::art {

/// A small pixel grid to draw the art on, one cell per art pixel; scaled up
/// with nearest-neighbour when written out.
class Canvas {
public:
    Canvas(int width, int height);

    [[nodiscard]] int width() const { return m_image.width(); }
    [[nodiscard]] int height() const { return m_image.height(); }
    [[nodiscard]] const QImage &image() const { return m_image; }

    void px(int x, int y, const QColor &c);
    [[nodiscard]] QColor at(int x, int y) const;
    [[nodiscard]] bool filled(int x, int y) const;
    void rect(int x, int y, int w, int h, const QColor &c);
    /// Cells whose centres lie inside the ellipse centred at (cx, cy).
    void ellipse(double cx, double cy, double rx, double ry, const QColor &c);
    void disc(double cx, double cy, double r, const QColor &c) { ellipse(cx, cy, r, r, c); }
    /// A line `thickness` cells wide.
    void line(double x0, double y0, double x1, double y1, const QColor &c, double thickness = 1);
    /// Rows of characters; each character maps to a colour, '.' and ' ' stay empty.
    void grid(int x, int y, const QStringList &rows, const std::map<QChar, QColor> &colors);
    /// Recolours filled cells for which `pred(x, y)` holds.
    template <typename F>
    void tint(const QColor &c, F pred)
    {
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (filled(x, y) && pred(x, y))
                    px(x, y, c);
    }
    /// An outline ring around every filled shape (4-neighbourhood).
    [[nodiscard]] Canvas outlined(const QColor &c) const;
    /// Draws `other` over this one at (dx, dy).
    void stamp(const Canvas &other, int dx = 0, int dy = 0);
    /// Mirror left to right.
    [[nodiscard]] Canvas mirrored() const;

    /// The grid scaled by `scale` into a `w` × `h` image, centred horizontally and
    /// standing on the bottom edge.
    [[nodiscard]] QImage render(int scale, int w, int h) const;

private:
    QImage m_image;
};

} // namespace nubo::art
