// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Compares rendered images with a small tolerance. QPainter's antialiasing
// depends on the CPU's vector paths, so two machines may disagree on a few edge
// pixels by a few levels; a real change of a drawing moves many pixels by a lot.

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace nubo::imagediff {

/// A channel may differ by this much and still count as the same.
inline constexpr int channelTolerance = 16;
/// This many pixels may differ by more than that.
inline constexpr int allowedPixels = 8;

struct Difference {
    bool sizeDiffers = false;
    int pixels = 0;  ///< pixels with some channel beyond the tolerance
    int largest = 0; ///< the largest channel difference seen
};

inline Difference compare(const QImage &a, const QImage &b, int tolerance = channelTolerance)
{
    Difference d;
    if (a.size() != b.size()) {
        d.sizeDiffers = true;
        return d;
    }
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int delta =
                std::max({std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                          std::abs(qBlue(p[col]) - qBlue(q[col])), std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
            d.largest = std::max(d.largest, delta);
            if (delta > tolerance)
                ++d.pixels;
        }
    }
    return d;
}

/// True when the two images are the same drawing, rendering noise aside.
inline bool same(const QImage &a, const QImage &b)
{
    const Difference d = compare(a, b);
    return !d.sizeDiffers && d.pixels <= allowedPixels;
}

/// True when two colours agree within the channel tolerance.
inline bool sameColor(QRgb a, QRgb b, int tolerance = channelTolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

} // namespace nubo::imagediff
