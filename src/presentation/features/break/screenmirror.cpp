// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/break/screenmirror.h"

#include "core/servicelocator.h"

#include <QQuickWindow>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace nubo {

ScreenMirror::ScreenMirror(QQuickItem *parent)
    : QQuickItem(parent), m_sender(ServiceLocator::current().create<MirrorSender>())
{
    m_ticker.setInterval(tickMs);
    connect(&m_ticker, &QTimer::timeout, this, &ScreenMirror::send);
    m_ticker.start();
}

ScreenMirror::~ScreenMirror()
{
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
    if (!m_sender->beginTick())
        return;
    const double scale = m_sender->captureScale(size());
    const QSize target(std::max(1, int(std::lround(width() * scale))), std::max(1, int(std::lround(height() * scale))));
    m_grab = grabToImage(target);
    if (!m_grab) {
        m_sender->abandon();
        return;
    }
    connect(m_grab.data(), &QQuickItemGrabResult::ready, this, &ScreenMirror::deliver);
}

void ScreenMirror::deliver()
{
    const QImage image = m_grab ? m_grab->image() : QImage();
    m_grab.reset();
    if (image.isNull() || !window()) {
        m_sender->abandon();
        return;
    }
    const QVariant video = videoInfo(m_slot ? m_slot->current() : std::nullopt, this);
    std::optional<QList<QRect>> changed;
    if (!m_shown.isNull() && m_shown.size() == image.size() && m_shown.format() == image.format())
        changed = changedRects(m_shown, image);
    // Nothing moved: the host keeps what it shows. A playing clip still reports
    // where it is, so the host's copy stays in step.
    if (changed && changed->isEmpty() && video.isNull()) {
        m_sender->abandon();
        emit unchanged();
        return;
    }
    QByteArray bytes;
    if (changed) {
        for (const QRect &r : *changed)
            bytes += rgbaBytes(image.copy(r));
    } else {
        bytes = rgbaBytes(image);
        if (bytes.isEmpty()) {
            m_sender->abandon();
            return;
        }
    }
    const bool shown = m_sender->send(bytes, image.width(), image.height(), m_background, video, m_ground,
                                      m_groundHeight / height(), changed);
    // Whatever the host did not show, it must get whole next time.
    m_shown = shown ? image : QImage();
    emit sent();
}

QList<QRect> ScreenMirror::changedRects(const QImage &before, const QImage &after)
{
    QList<QRect> out;
    if (before.size() != after.size() || before.format() != after.format() || before.depth() != 32)
        return {QRect(QPoint(0, 0), after.size())};
    const int w = after.width();
    const int h = after.height();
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
            if (std::memcmp(a, b, size_t(w) * 4) == 0)
                continue;
            for (int c = 0; c < columns; ++c) {
                if (dirty[c])
                    continue;
                const int x = c * tile;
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
            runs.append(QRect(x, top, std::min(c * tile, w) - x, rows));
        }
        // A run under one of the same columns grows it; the others are done.
        QList<QRect> next;
        for (const QRect &run : runs) {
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
        out.append(open);
        open = next;
    }
    out.append(open);
    std::sort(out.begin(), out.end(), [](const QRect &a, const QRect &b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    return out;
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
    if (!video || !boundary || boundary->width() <= 0 || boundary->height() <= 0)
        return {};
    const QQuickItem *box = video->box;
    if (!box || !box->window() || box->width() <= 0 || box->height() <= 0 || !video->initialised())
        return {};
    const QPointF topLeft = box->mapToItem(boundary, QPointF(0, 0));
    const QPointF bottomRight = box->mapToItem(boundary, QPointF(box->width(), box->height()));
    const double bw = boundary->width();
    const double bh = boundary->height();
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
