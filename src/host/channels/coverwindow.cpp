// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/channels/coverwindow.h"

#include "platform/coverhints.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVariant>

#include <utility>

namespace nubo::host {

CoverWindow::CoverWindow(QScreen *screen) : m_unmanaged(platform::tilingCompositor())
{
    // An ordinary window, full screen and above, as window managers give full
    // screen and the layer over panels only to those; it never takes the keyboard.
    // Tiling compositors put every window they manage on the focused output, over
    // the break itself: there the cover is left unmanaged, where it is put.
    Qt::WindowFlags flags =
        Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
    if (m_unmanaged)
        flags |= Qt::X11BypassWindowManagerHint;
    setFlags(flags);
    // Its own name, so it is never taken for the application window.
    setTitle(QStringLiteral("Nubo cover"));
    setScreen(screen);
    setGeometry(screen->geometry());
}

void CoverWindow::showOver()
{
    // Out of the task bar and pager; marked before every map, as the window manager
    // drops the marks when a window goes away.
    if (!m_unmanaged) {
        platform::setSkipTaskbarAndPager(this, true);
        setWindowStates(Qt::WindowFullScreen);
    }
    // The break window keeps the focus: mapping a cover must not move it.
    setProperty("_q_showWithoutActivating", QVariant(true));
    // Not show(): that is showNormal() for a top-level window, which drops full screen.
    setVisible(true);
    raise();
}

void CoverWindow::setMirror(const QImage &image, const QColor &background, std::optional<Ground> ground)
{
    m_image = image;
    m_scaled = QImage();
    m_background = background;
    m_ground = ground;
    update();
}

void CoverWindow::patchMirror(const QImage &patch, QPoint at)
{
    if (m_image.isNull())
        return;
    {
        QPainter painter(&m_image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(at, patch);
    }
    m_patches.append(QRect(at, patch.size()));
}

void CoverWindow::finishPatches(const QColor &background, std::optional<Ground> ground)
{
    const QList<QRect> patches = std::exchange(m_patches, {});
    if (background != m_background || ground != m_ground) {
        setMirror(m_image, background, ground);
        return;
    }
    if (patches.isEmpty())
        return;
    // A scaled copy is made again whole (a patch scaled alone would show seams);
    // the window repaints only where the patches lie.
    m_scaled = QImage();
    const QRectF shown = imageRect();
    const qreal sx = shown.width() / m_image.width();
    const qreal sy = shown.height() / m_image.height();
    for (const QRect &r : patches)
        update(QRectF(shown.x() + r.x() * sx, shown.y() + r.y() * sy, r.width() * sx, r.height() * sy)
                   .toAlignedRect()
                   .adjusted(-1, -1, 1, 1));
}

void CoverWindow::setClip(const QRectF &rect, qreal radius)
{
    if (m_clipVisible && rect == m_clipRect && qFuzzyCompare(radius + 1, m_clipRadius + 1))
        return;
    m_clipRect = rect;
    m_clipRadius = radius;
    m_clipVisible = true;
    update();
}

void CoverWindow::hideClip()
{
    if (!m_clipVisible)
        return;
    m_clipVisible = false;
    m_videoFrame = QImage();
    update();
}

void CoverWindow::setVideoFrame(const QImage &frame)
{
    m_videoFrame = frame;
    if (m_clipVisible)
        update(m_clipRect.toAlignedRect());
}

QRectF CoverWindow::imageRect() const
{
    if (m_image.isNull())
        return {};
    const QSizeF bounds = size();
    const qreal scale = std::min(bounds.width() / m_image.width(), bounds.height() / m_image.height());
    const QSizeF shown(m_image.width() * scale, m_image.height() * scale);
    const qreal top = m_ground ? bounds.height() - shown.height() : (bounds.height() - shown.height()) * 0.5;
    return {(bounds.width() - shown.width()) * 0.5, top, shown.width(), shown.height()};
}

void CoverWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Nothing clips a window's painter to what needs repainting: without this a
    // changed tile would fill the whole display again. One rectangle at a time,
    // as fills clipped to a region go row by row over the thread pool.
    for (const QRect &rect : event->region()) {
        painter.setClipRect(rect);
        draw(painter);
    }
}

QImage CoverWindow::render() const
{
    QImage out(size(), QImage::Format_RGB32);
    QPainter painter(&out);
    draw(painter);
    return out;
}

void CoverWindow::draw(QPainter &painter) const
{
    painter.fillRect(QRect(QPoint(0, 0), size()), m_background);
    if (!m_image.isNull()) {
        const QRectF target = imageRect();
        if (m_ground) {
            const qreal h = m_ground->height * target.height();
            painter.fillRect(QRectF(0, target.bottom() - h, width(), h), m_ground->colour);
        }
        // Scaled once per image to the display's own pixels, not on every clip
        // frame; an image captured at exactly that size is used as it is.
        const qreal dpr = painter.device()->devicePixelRatioF();
        const QSize pixels = (target.size() * dpr).toSize();
        if (m_image.size() == pixels) {
            // Drawn as it is; no copy is kept, so a patch never detaches it.
            painter.drawImage(QRectF(target.topLeft(), target.size()), m_image);
        } else {
            if (m_scaled.isNull() || m_scaled.size() != pixels) {
                m_scaled = m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                m_scaled.setDevicePixelRatio(dpr);
            }
            painter.drawImage(target.topLeft(), m_scaled);
        }
    }
    if (m_clipVisible && !m_clipRect.isEmpty()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        QPainterPath shape;
        shape.addRoundedRect(m_clipRect, m_clipRadius, m_clipRadius);
        painter.setClipPath(shape, Qt::IntersectClip);
        painter.fillRect(m_clipRect, Qt::white);
        if (!m_videoFrame.isNull()) {
            const QSizeF fit = QSizeF(m_videoFrame.size()).scaled(m_clipRect.size(), Qt::KeepAspectRatio);
            const QRectF r(m_clipRect.x() + (m_clipRect.width() - fit.width()) / 2,
                           m_clipRect.y() + (m_clipRect.height() - fit.height()) / 2, fit.width(), fit.height());
            painter.drawImage(r, m_videoFrame);
        }
        painter.restore();
    }
}

} // namespace nubo::host
