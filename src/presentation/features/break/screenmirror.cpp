// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/break/screenmirror.h"

#include "core/servicelocator.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace nubo {

// The sender comes from the process-wide locator, and the ticker starts at once; each timeout runs
// send().
ScreenMirror::ScreenMirror(QQuickItem *parent)
    : QQuickItem(parent), m_sender(ServiceLocator::current().create<MirrorSender>())
{
    m_ticker.setInterval(tickMs);
    connect(&m_ticker, &QTimer::timeout, this, &ScreenMirror::send);
    m_ticker.start();
}

ScreenMirror::~ScreenMirror()
{
    // The ticker is stopped so that no tick runs while the item is being torn down.
    m_ticker.stop();
}

void ScreenMirror::setMirrorSlot(MirroredVideoSlot *slot)
{
    if (slot == m_slot)
        return;
    m_slot = slot;
    emit mirrorSlotChanged();
}

void ScreenMirror::setBackground(const QColor &color)
{
    if (color == m_background)
        return;
    m_background = color;
    emit backgroundChanged();
}

void ScreenMirror::setGround(const QColor &color)
{
    if (color == m_ground)
        return;
    m_ground = color;
    emit groundChanged();
}

void ScreenMirror::setGroundHeight(qreal height)
{
    // qFuzzyCompare cannot compare values near zero, so 1 is added to both sides; a height of 0
    // compared with 0 then counts as equal.
    if (qFuzzyCompare(height + 1, m_groundHeight + 1))
        return;
    m_groundHeight = height;
    emit groundChanged();
}

void ScreenMirror::send()
{
    // Only a laid-out item in a shown window can be rendered.
    if (!m_sender || !window() || !isVisible() || width() <= 0 || height() <= 0) {
        return;
    }
    // beginTick() returns false while busy or resting. When it returns true it sets busy, and
    // every path below must clear it again through send() or abandon().
    if (!m_sender->beginTick())
        return;
    // For example, a 640×400 item with a 1280×800 target gives scale 2.0 and a 1280×800 capture.
    const double scale = m_sender->captureScale(size());
    const QSize target(std::max(1, int(std::lround(width() * scale))), std::max(1, int(std::lround(height() * scale))));
    // The software scene graph hands out the frame the window has drawn (after
    // drawing what changed since, as it would have anyway); rendering the page
    // again at the host's size would draw every item twice a second. Only a
    // host that needs more pixels than the window has gets the page rendered.
    const auto *renderer = window()->rendererInterface();
    // The window's own frame is reused only on the software renderer and only when the scale does
    // not exceed the window's pixel ratio; the 1e-9 keeps an equal ratio from failing through
    // rounding.
    if (renderer && renderer->graphicsApi() == QSGRendererInterface::Software
        && scale <= window()->effectiveDevicePixelRatio() + 1e-9 && captureFrame(target)) {
        return;
    }
    // Dropping the window frame makes the next captureFrame() reduce the whole area instead of
    // comparing.
    m_frame = QImage();
    m_grab = grabToImage(target);
    // Without a grab result nothing is pending, so busy is cleared here.
    if (!m_grab) {
        m_sender->abandon();
        return;
    }
    // The grab finishes later; busy stays set until deliver() posts the image or abandons it.
    connect(m_grab.data(), &QQuickItemGrabResult::ready, this, &ScreenMirror::deliver);
}

void ScreenMirror::deliver()
{
    // The grab result is released before posting, so the next tick can start a new grab.
    const QImage image = m_grab ? m_grab->image() : QImage();
    m_grab.reset();
    if (image.isNull() || !window()) {
        m_sender->abandon();
        return;
    }
    std::optional<QList<QRect>> changed;
    // Only rectangles are sent when the host already shows an image of the same size and format;
    // otherwise the whole image goes.
    if (!m_shown.isNull() && m_shown.size() == image.size() && m_shown.format() == image.format())
        changed = changedRects(m_shown, image);
    post(image, changed);
}

bool ScreenMirror::captureFrame(QSize target)
{
    QImage frame = window()->grabWindow();
    // changedRects() and reduceInto() read 32-bit words, so any other format is converted first.
    if (frame.format() != QImage::Format_ARGB32_Premultiplied && frame.format() != QImage::Format_RGB32)
        frame = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qreal dpr = window()->effectiveDevicePixelRatio();
    const QRectF inScene = mapRectToScene(QRectF(0, 0, width(), height()));
    // The item's scene rectangle in device pixels: an item at (10, 20) of 640×400 with pixel ratio
    // 2 covers (20, 40) 1280×800, clipped to the frame.
    const QRect area = QRectF(inScene.topLeft() * dpr, inScene.size() * dpr).toAlignedRect().intersected(frame.rect());
    // Part of the page off the window: only rendering it shows the rest.
    if (frame.isNull() || area.width() < target.width() || area.height() < target.height()) {
        // Clearing the stored frame makes the next successful capture start with a full reduction.
        m_frame = QImage();
        return false;
    }
    std::optional<QList<QRect>> changed;
    // Comparing is only valid when the last frame, its area and the shown size all match this
    // capture.
    if (!m_shown.isNull() && m_shown.size() == target && m_frame.size() == frame.size() && m_frameArea == area
        && m_frame.format() == frame.format()) {
        // Compared at the window's own pixels; what changed there is reduced again.
        QList<QRect> reduced;
        // Each changed window rectangle is clipped to the item's area, mapped to target pixels,
        // and only that part of m_shown is reduced again.
        for (const QRect &r : changedRects(m_frame, frame)) {
            const QRect inArea = r.intersected(area);
            if (inArea.isEmpty())
                continue;
            const QRect out = reducedArea(inArea, area, target);
            reduceInto(frame, area, m_shown, out);
            reduced.append(out);
        }
        changed = reduced;
    } else {
        // Otherwise the whole area is reduced into a fresh image, and `changed` stays empty so
        // post() sends it whole.
        m_shown = QImage(target, QImage::Format_ARGB32_Premultiplied);
        reduceInto(frame, area, m_shown, m_shown.rect());
    }
    m_frame = frame;
    m_frameArea = area;
    // post() may clear m_shown when the host did not show the image; the window frame is dropped
    // as well, so the next capture starts whole.
    post(m_shown, changed);
    if (m_shown.isNull())
        m_frame = QImage();
    // Returning true tells send() not to grab; busy has been cleared by post() through send() or
    // abandon().
    return true;
}

void ScreenMirror::post(const QImage &image, const std::optional<QList<QRect>> &changed)
{
    const QVariant video = videoInfo(m_slot ? m_slot->current() : std::nullopt, this);
    // Nothing moved: the host keeps what it shows. A playing clip still reports
    // where it is, so the host's copy stays in step.
    if (changed && changed->isEmpty() && video.isNull()) {
        // abandon() clears busy; m_shown stays as the base for the next comparison.
        m_sender->abandon();
        emit unchanged();
        return;
    }
    QByteArray bytes;
    // The changed rectangles' pixels are joined in list order, the order send() lists the
    // rectangles in.
    if (changed) {
        for (const QRect &r : *changed)
            bytes += rgbaBytes(image.copy(r));
    } else {
        bytes = rgbaBytes(image);
        // An image that gives no bytes is not sent, and the shown image is forgotten so the next
        // one goes whole.
        if (bytes.isEmpty()) {
            m_sender->abandon();
            m_shown = QImage();
            return;
        }
    }
    // The ground height is turned into a fraction of the item's height: 80 of 800 gives 0.1.
    const bool shown = m_sender->send(bytes, image.width(), image.height(), m_background, video, m_ground,
                                      m_groundHeight / height(), changed);
    // Whatever the host did not show, it must get whole next time.
    m_shown = shown ? image : QImage();
    // sent fires whether or not the host showed the image.
    emit sent();
}

QList<QRect> ScreenMirror::changedRects(const QImage &before, const QImage &after)
{
    QList<QRect> out;
    if (before.size() != after.size() || before.format() != after.format() || before.depth() != 32)
        return {QRect(QPoint(0, 0), after.size())};
    const int w = after.width();
    const int h = after.height();
    // The column count rounds up: a width of 100 with a tile of 64 would give 2 columns, the
    // second 36 wide.
    const int columns = (w + tile - 1) / tile;
    // Runs of changed tiles in the band above, to extend downwards.
    QList<QRect> open;
    std::vector<bool> dirty(columns);
    for (int top = 0; top < h; top += tile) {
        const int rows = std::min(tile, h - top);
        std::fill(dirty.begin(), dirty.end(), false);
        for (int y = top; y < top + rows; ++y) {
            const auto *a = reinterpret_cast<const quint32 *>(before.constScanLine(y));
            const auto *b = reinterpret_cast<const quint32 *>(after.constScanLine(y));
            // A whole-row compare skips unchanged rows before any per-tile compares.
            if (std::memcmp(a, b, size_t(w) * 4) == 0)
                continue;
            for (int c = 0; c < columns; ++c) {
                // A tile already known to be dirty in this band is not compared again on later
                // rows.
                if (dirty[c])
                    continue;
                const int x = c * tile;
                // The last column may be narrower than a tile, so the compare stops at the image's
                // edge.
                dirty[c] = std::memcmp(a + x, b + x, size_t(std::min(tile, w - x)) * 4) != 0;
            }
        }
        QList<QRect> runs;
        for (int c = 0; c < columns;) {
            if (!dirty[c]) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < columns && dirty[c])
                ++c;
            const int x = first * tile;
            // Neighbouring dirty columns become one run as tall as the band; its width is cut at
            // the image's edge.
            runs.append(QRect(x, top, std::min(c * tile, w) - x, rows));
        }
        // A run under one of the same columns grows it; the others are done.
        QList<QRect> next;
        for (const QRect &run : runs) {
            // A run continues an open rectangle only when it covers exactly the same columns; the
            // rectangle then grows down to include the run.
            const auto above = std::find_if(open.begin(), open.end(), [&](const QRect &r) {
                return r.left() == run.left() && r.right() == run.right();
            });
            if (above != open.end()) {
                next.append(above->united(run));
                open.erase(above);
            } else {
                next.append(run);
            }
        }
        // Open rectangles with no matching run below them are finished.
        out.append(open);
        open = next;
    }
    out.append(open);
    // Output is ordered top to bottom, then left to right.
    std::sort(out.begin(), out.end(), [](const QRect &a, const QRect &b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    return out;
}

namespace {

// How one axis of a reduction reads its source: for each target pixel the
// first source pixel it covers and the share of each one, in 1/256ths adding
// up to 256.
struct Spans {
    std::vector<int> first;
    std::vector<int> start; // into weights, one more entry than targets
    std::vector<quint32> weights;
};

Spans spansFor(int sourceLength, int targetLength, int from, int to)
{
    Spans s;
    // The step is source pixels per target pixel: 3 source pixels onto 2 target pixels gives 1.5.
    const double step = double(sourceLength) / targetLength;
    s.start.push_back(0);
    for (int t = from; t < to; ++t) {
        const double a = t * step;
        const double b = std::min(double(sourceLength), (t + 1) * step);
        const int first = std::min(sourceLength - 1, int(std::floor(a)));
        // With step 1.5, target 0 covers source 0..1.5, so first is 0 and last is 1; target 1
        // covers 1.5..3, so first is 1 and last is 2.
        const int last = std::max(first, std::min(sourceLength - 1, int(std::ceil(b)) - 1));
        s.first.push_back(first);
        quint32 total = 0;
        for (int i = first; i <= last; ++i) {
            const double cover = std::min(b, double(i + 1)) - std::max(a, double(i));
            // For target 0 above, pixel 0 covers 1.0 and gets round(1/1.5·256) = 171, and pixel 1
            // covers 0.5 and gets 85, which adds up to 256.
            const auto w = quint32(std::lround(std::max(0.0, cover) / step * 256));
            s.weights.push_back(w);
            total += w;
        }
        // Rounding may leave the shares a little off 256: the largest takes it.
        auto begin = s.weights.end() - (last - first + 1);
        auto biggest = std::max_element(begin, s.weights.end());
        *biggest = quint32(int(*biggest) + 256 - int(total));
        // start[i+1] − start[i] is the number of weights for target i.
        s.start.push_back(int(s.weights.size()));
    }
    return s;
}

} // namespace

QRect ScreenMirror::reducedArea(const QRect &changed, const QRect &from, QSize target)
{
    // For example, a 2560-wide area reduced to 1280 gives sx 2, so changed columns 100..199 map to
    // target columns 50..99.
    const double sx = double(from.width()) / target.width();
    const double sy = double(from.height()) / target.height();
    const int left = int(std::floor((changed.left() - from.left()) / sx));
    const int top = int(std::floor((changed.top() - from.top()) / sy));
    const int right = int(std::ceil((changed.right() + 1 - from.left()) / sx));
    const int bottom = int(std::ceil((changed.bottom() + 1 - from.top()) / sy));
    // Rounding outward can overshoot the target's edges, so the result is clipped to the target.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(QRect(QPoint(0, 0), target));
}

void ScreenMirror::reduceInto(const QImage &source, const QRect &from, QImage &target, const QRect &area)
{
    const QRect out = area.intersected(target.rect());
    // Nothing is written for an empty area or source, or for images that are not 32 bits deep.
    if (out.isEmpty() || from.isEmpty() || source.depth() != 32 || target.depth() != 32)
        return;
    // At equal sizes, target row y is copied from source row from.top() + y, with no weighting.
    if (from.size() == target.size()) {
        // The same size: a plain copy of the rows.
        for (int y = out.top(); y <= out.bottom(); ++y)
            std::memcpy(target.scanLine(y) + out.left() * 4,
                        source.constScanLine(from.top() + y) + (from.left() + out.left()) * 4, size_t(out.width()) * 4);
        return;
    }
    const Spans xs = spansFor(from.width(), target.width(), out.left(), out.right() + 1);
    const Spans ys = spansFor(from.height(), target.height(), out.top(), out.bottom() + 1);
    // The source columns this area reads, summed down each column first.
    const int firstColumn = xs.first.front();
    // The last source column is the first column of the last target column plus its weight count,
    // minus one, so the sums cover every column any target column reads.
    const int lastColumn = xs.first.back() + (xs.start.back() - xs.start[xs.start.size() - 2]) - 1;
    const int columns = lastColumn - firstColumn + 1;
    std::vector<quint32> sums(size_t(columns) * 4);
    // For each target row, each source column's channels are first summed down the row's weighted
    // source rows; the target pixels then take weighted sums across those columns.
    for (int row = 0; row < out.height(); ++row) {
        std::fill(sums.begin(), sums.end(), 0u);
        const int wFirst = ys.start[row];
        const int wCount = ys.start[row + 1] - wFirst;
        for (int k = 0; k < wCount; ++k) {
            const quint32 w = ys.weights[wFirst + k];
            if (!w)
                continue;
            const auto *line = reinterpret_cast<const quint32 *>(source.constScanLine(from.top() + ys.first[row] + k))
                               + from.left() + firstColumn;
            quint32 *sum = sums.data();
            for (int c = 0; c < columns; ++c, sum += 4) {
                const quint32 p = line[c];
                sum[0] += (p & 0xFF) * w;
                sum[1] += ((p >> 8) & 0xFF) * w;
                sum[2] += ((p >> 16) & 0xFF) * w;
                // Each channel is one byte of the 32-bit word, with alpha in the top byte;
                // 255·256·256 still fits in 32 bits.
                sum[3] += (p >> 24) * w;
            }
        }
        auto *dst = reinterpret_cast<quint32 *>(target.scanLine(out.top() + row)) + out.left();
        for (int col = 0; col < out.width(); ++col) {
            const int first = xs.start[col];
            const int count = xs.start[col + 1] - first;
            const quint32 *sum = sums.data() + size_t(xs.first[col] - firstColumn) * 4;
            // The two sets of weights multiply to 65536, so starting at 32768 makes the shift by
            // 16 round to nearest.
            quint32 acc[4] = {1u << 15, 1u << 15, 1u << 15, 1u << 15};
            for (int k = 0; k < count; ++k, sum += 4) {
                const quint32 w = xs.weights[first + k];
                acc[0] += sum[0] * w;
                acc[1] += sum[1] * w;
                acc[2] += sum[2] * w;
                acc[3] += sum[3] * w;
            }
            // Each channel is scaled back to a byte and put in its original place in the word.
            dst[col] = (acc[0] >> 16) | ((acc[1] >> 16) << 8) | ((acc[2] >> 16) << 16) | ((acc[3] >> 16) << 24);
        }
    }
}

QByteArray ScreenMirror::rgbaBytes(const QImage &image)
{
    // Qt's generic conversion to RGBA8888 is slow for a whole screen; the grab
    // comes as 0xAARRGGBB words, so swap red and blue in one tight pass.
    const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = argb.width();
    const int height = argb.height();
    // The bytes are width × height × 4, with rows packed and no padding.
    QByteArray out(qsizetype(width) * height * 4, Qt::Uninitialized);
    auto *dst = reinterpret_cast<uchar *>(out.data());
    for (int y = 0; y < height; ++y) {
        const auto *src = reinterpret_cast<const quint32 *>(argb.constScanLine(y));
        uchar *row = dst + qsizetype(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            const quint32 v = src[x];
            if constexpr (std::endian::native == std::endian::little) {
                // Whole words: red and blue trade places, which the compiler vectorises.
                const quint32 w = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
                std::memcpy(row + 4 * x, &w, 4);
            } else {
                // On big-endian machines each byte is written one by one, in R, G, B, A order.
                row[4 * x] = uchar(v >> 16);
                row[4 * x + 1] = uchar(v >> 8);
                row[4 * x + 2] = uchar(v);
                row[4 * x + 3] = uchar(v >> 24);
            }
        }
    }
    return out;
}

QVariant ScreenMirror::videoInfo(const std::optional<MirroredVideo> &video, const QQuickItem *boundary)
{
    // With no video or an empty boundary the result is null, and post() treats a null value as no
    // clip to report.
    if (!video || !boundary || boundary->width() <= 0 || boundary->height() <= 0)
        return {};
    const QQuickItem *box = video->box;
    // A box that is gone, off any window or empty, or a clip not yet initialised, is not reported.
    if (!box || !box->window() || box->width() <= 0 || box->height() <= 0 || !video->initialised())
        return {};
    // The box's corners are mapped into the boundary and given as fractions: a 640×360 box at
    // (320, 100) in a 1280×800 boundary gives x 0.25, y 0.125, width 0.5, height 0.45.
    const QPointF topLeft = box->mapToItem(boundary, QPointF(0, 0));
    const QPointF bottomRight = box->mapToItem(boundary, QPointF(box->width(), box->height()));
    const double bw = boundary->width();
    const double bh = boundary->height();
    // For that box the radius is 640 / 640 × 24 / 1280 = 0.01875.
    return QVariantMap{
        {QStringLiteral("asset"), video->asset},
        {QStringLiteral("x"), topLeft.x() / bw},
        {QStringLiteral("y"), topLeft.y() / bh},
        {QStringLiteral("width"), (bottomRight.x() - topLeft.x()) / bw},
        {QStringLiteral("height"), (bottomRight.y() - topLeft.y()) / bh},
        {QStringLiteral("radius"), (bottomRight.x() - topLeft.x()) / box->width() * 24.0 / bw},
        {QStringLiteral("position"), video->position()},
    };
}

} // namespace nubo
