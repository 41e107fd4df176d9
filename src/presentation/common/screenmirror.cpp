/*
 * A scene item that, on each tick of its timer, captures itself into an image at a size the sender
 * picks and hands the pixels to the MirrorSender. Control runs from the timer to send(), which
 * asks beginTick() for a slot and starts an asynchronous grab held in m_grab; the grab's ready
 * signal calls deliver(), which reads and drops m_grab. deliver() packs the image into tightly
 * packed premultiplied RGBA bytes and sends them with the background colour and the placement of
 * the mirrored video, if any. Every failed step after a granted tick calls abandon().
 */
#include "screenmirror.h"

#include "di/servicelocator.h"

#include <QQuickWindow>

#include <cmath>
#include <cstring>

namespace nubo {

// The sender may be null; send() checks for it on every tick.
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

void ScreenMirror::send()
{
    // Only a laid-out item in a shown window can be rendered.
    if (!m_sender || !window() || !isVisible() || width() <= 0 || height() <= 0) {
        return;
    }
    // When beginTick() refuses, this tick is skipped. Once it agrees, each path below ends in
    // abandon() here or in deliver().
    if (!m_sender->beginTick())
        return;
    const double scale = m_sender->captureScale(size());
    // Example: a 300 × 200 item at scale 0.5 gives a 150 × 100 image; the max with 1 keeps a very
    // small item from asking for a zero-sized image.
    const QSize target(std::max(1, int(std::lround(width() * scale))), std::max(1, int(std::lround(height() * scale))));
    m_grab = grabToImage(target);
    if (!m_grab) {
        m_sender->abandon();
        return;
    }
    // The grab renders later; deliver() picks up the result when it is ready.
    connect(m_grab.data(), &QQuickItemGrabResult::ready, this, &ScreenMirror::deliver);
}

void ScreenMirror::deliver()
{
    const QImage image = m_grab ? m_grab->image() : QImage();
    m_grab.reset();
    // The window may have gone between the grab and its result.
    if (image.isNull() || !window()) {
        m_sender->abandon();
        return;
    }
    const QByteArray bytes = rgbaBytes(image);
    if (bytes.isEmpty()) {
        m_sender->abandon();
        return;
    }
    m_sender->send(bytes, image.width(), image.height(), m_background,
                   videoInfo(m_slot ? m_slot->current() : std::nullopt, this));
    emit sent();
}

QByteArray ScreenMirror::rgbaBytes(const QImage &image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const qsizetype row = qsizetype(rgba.width()) * 4;
    // Rows are width × 4 bytes, for example 600 for a 150-wide image. When the image pads its
    // rows, the loop below copies each row and drops the padding.
    if (rgba.bytesPerLine() == row)
        return QByteArray(reinterpret_cast<const char *>(rgba.constBits()), row * rgba.height());
    QByteArray out(row * rgba.height(), Qt::Uninitialized);
    for (int y = 0; y < rgba.height(); ++y)
        std::memcpy(out.data() + row * y, rgba.constScanLine(y), size_t(row));
    return out;
}

QVariant ScreenMirror::videoInfo(const std::optional<MirroredVideo> &video, const QQuickItem *boundary)
{
    if (!video || !boundary || boundary->width() <= 0 || boundary->height() <= 0)
        return {};
    const QQuickItem *box = video->box;
    if (!box || !box->window() || box->width() <= 0 || box->height() <= 0 || !video->initialised())
        return {};
    // The video box's corners, mapped into the boundary's coordinates, become fractions of the
    // boundary. Example: in a 400-wide boundary, a box at x 100 that is 200 wide gives x 0.25 and
    // width 0.5.
    const QPointF topLeft = box->mapToItem(boundary, QPointF(0, 0));
    const QPointF bottomRight = box->mapToItem(boundary, QPointF(box->width(), box->height()));
    const double bw = boundary->width();
    const double bh = boundary->height();
    // radius is 24 box units, scaled by the box-to-boundary ratio and normalised by the boundary's
    // width. A 200-wide box that maps to 200 units in a 400-wide boundary gives 24 / 400 = 0.06.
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
