// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/features/break/mirroredvideo.h"
#include "presentation/features/break/mirrorsender.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace nubo {

/// Wraps the break screen and, twice a second, sends its image and where its
/// clip plays to the host, which shows them on the other displays. After the
/// first image only the parts that changed go, and nothing when none did. On
/// the software scene graph the image is made from the frame the window has
/// already drawn, reduced to the host's size where it changed; the page is
/// rendered again only where the host needs more pixels than the window has.
class ScreenMirror : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(nubo::MirroredVideoSlot *mirrorSlot READ mirrorSlot WRITE setMirrorSlot NOTIFY mirrorSlotChanged)
    Q_PROPERTY(QColor background READ background WRITE setBackground NOTIFY backgroundChanged)
    /// The scenery's ground along the bottom edge: its colour and height in this
    /// item's logical pixels (0: no ground).
    Q_PROPERTY(QColor ground READ ground WRITE setGround NOTIFY groundChanged)
    Q_PROPERTY(qreal groundHeight READ groundHeight WRITE setGroundHeight NOTIFY groundChanged)
public:
    static constexpr int tickMs = 500;

    /// Takes the host's channels from the process-wide locator (QML creates it).
    explicit ScreenMirror(QQuickItem *parent = nullptr);
    ~ScreenMirror() override;

    /// The "video" entry for the host: where the clip box lies in the boundary,
    /// as fractions, its corner radius and position; null without a playing clip.
    [[nodiscard]] static QVariant videoInfo(const std::optional<MirroredVideo> &video, const QQuickItem *boundary);
    /// The image as the host takes it: premultiplied RGBA rows, top to bottom.
    [[nodiscard]] static QByteArray rgbaBytes(const QImage &image);
    /// Side of the squares images are compared in.
    static constexpr int tile = 32;
    /// The parts of `after` that differ from `before` (images of one size and
    /// format): changed tiles joined along each row of tiles, then runs of the
    /// same columns joined down; top to bottom, left to right.
    [[nodiscard]] static QList<QRect> changedRects(const QImage &before, const QImage &after);
    /// Fills `area` of `target` with the part `from` of `source` reduced to
    /// `target`'s whole size, each target pixel the average of the source pixels
    /// it covers (32-bit images; `from` at least as large as `target`). Any area
    /// gives the pixels the whole reduction would give there.
    static void reduceInto(const QImage &source, const QRect &from, QImage &target, const QRect &area);
    /// The target pixels whose average reads source pixels in `changed` (both
    /// in `source`'s pixels, `changed` inside `from`).
    [[nodiscard]] static QRect reducedArea(const QRect &changed, const QRect &from, QSize target);

    [[nodiscard]] MirroredVideoSlot *mirrorSlot() const { return m_slot; }
    void setMirrorSlot(MirroredVideoSlot *slot);
    [[nodiscard]] QColor background() const { return m_background; }
    void setBackground(const QColor &color);
    [[nodiscard]] QColor ground() const { return m_ground; }
    void setGround(const QColor &color);
    [[nodiscard]] qreal groundHeight() const { return m_groundHeight; }
    void setGroundHeight(qreal height);
    [[nodiscard]] MirrorSender *sender() const { return m_sender.get(); }
    [[nodiscard]] QTimer &ticker() { return m_ticker; }

    /// One tick: capture and send unless busy or resting.
    void send();

signals:
    void mirrorSlotChanged();
    void backgroundChanged();
    void groundChanged();
    /// A capture was sent to the host (tests and benchmarks wait for it).
    void sent();
    /// A capture showed nothing new, and nothing was sent.
    void unchanged();

private:
    void deliver();
    /// One capture from the window's own frame, reduced to `target`; false
    /// when the frame does not hold the whole page.
    bool captureFrame(QSize target);
    void post(const QImage &image, const std::optional<QList<QRect>> &changed);

    std::unique_ptr<MirrorSender> m_sender;
    QPointer<MirroredVideoSlot> m_slot;
    QColor m_background;
    QColor m_ground;
    qreal m_groundHeight = 0;
    QTimer m_ticker;
    QSharedPointer<QQuickItemGrabResult> m_grab;
    /// The last image the host showed, what the next one is compared with.
    QImage m_shown;
    /// The window's frame that `m_shown` was made from, and the part of it.
    QImage m_frame;
    QRect m_frameArea;
};

} // namespace nubo
