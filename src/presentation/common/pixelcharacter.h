// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/common/spriteanimation.h"
#include "presentation/common/spritelayout.h"

#include <QImage>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace nubo {

/// Plays one of Nubo's animations in a size × size square with crisp pixels,
/// enlarged by a whole number of device pixels per art pixel: one timer per
/// character at 1000 / fps ms, back to frame 0 whenever the animation changes
/// (not when only the size does). The timer rests while the character is hidden
/// or its window is, and while motion is reduced (he then holds frame 0). On dark grounds he wears a light halo, since
/// his navy outline disappears there; it follows Theme unless set.
///
/// Each frame is enlarged once into an image of whole device pixels and becomes
/// a texture of the scene graph, so a frame step only swaps the node's texture:
/// no painting and no resampling while he moves.
class PixelCharacter : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(nubo::sprites::SpriteAnimation animation READ animation WRITE setAnimation NOTIFY animationChanged)
    /// The same input by member name ("wristTap"), which is how QML chooses (QML
    /// cannot reach lower-case enum keys); unknown names are ignored.
    Q_PROPERTY(QString animationName READ animationName WRITE setAnimationName NOTIFY animationChanged)
    Q_PROPERTY(qreal size READ side WRITE setSide NOTIFY sizeChanged)
    /// Art pixels across that must fit the square; 0 fits the whole frame. A small tile
    /// fits his body only, so he keeps two device pixels per art pixel and his props
    /// reach past the square.
    Q_PROPERTY(int fitArt READ fitArt WRITE setFitArt NOTIFY sizeChanged)
    Q_PROPERTY(int frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(QColor halo READ halo WRITE setHalo RESET resetHalo NOTIFY haloChanged)
    /// Holds frame 0 with no timer running (motion reduced); follows Theme.reduceMotion.
    Q_PROPERTY(bool still READ still WRITE setStill NOTIFY stillChanged)
    /// He shows how an exercise is done: he keeps moving when motion is reduced.
    Q_PROPERTY(bool demonstrates READ demonstrates WRITE setDemonstrates NOTIFY stillChanged)
public:
    explicit PixelCharacter(QQuickItem *parent = nullptr);

    [[nodiscard]] SpriteAnimation animation() const { return m_animation; }
    void setAnimation(SpriteAnimation animation);
    [[nodiscard]] QString animationName() const;
    void setAnimationName(const QString &name);
    [[nodiscard]] qreal side() const { return m_side; }
    [[nodiscard]] int fitArt() const { return m_fitArt; }
    void setFitArt(int fitArt);
    void setSide(qreal side);
    [[nodiscard]] int frame() const { return m_frame; }
    /// A one-pixel ring around every shape; transparent for none.
    [[nodiscard]] QColor halo() const { return m_halo; }
    void setHalo(const QColor &halo);
    void resetHalo();
    [[nodiscard]] bool still() const { return m_still; }
    void setStill(bool still);
    [[nodiscard]] bool demonstrates() const { return m_demonstrates; }
    void setDemonstrates(bool demonstrates);

    /// The frame timer's period; none when the sheet does not animate.
    [[nodiscard]] std::optional<int> timerInterval() const;
    /// One timer tick: the next frame, looping.
    void advance();
    [[nodiscard]] SpriteLayout layout() const;
    [[nodiscard]] SpriteLayout layout(qreal devicePixelRatio) const;
    /// The decoded sheet, shared with every character showing the same animation.
    [[nodiscard]] const QImage &sheet() const { return m_sheet; }
    /// The current frame as shown at `devicePixelRatio`: each sheet pixel a solid
    /// scale × scale block of device pixels.
    [[nodiscard]] QImage frameImage(qreal devicePixelRatio) const;
    /// Draws the current frame as the scene graph shows it (tools draw characters
    /// outside a window with this); the painter's device pixel ratio picks the scale.
    void paint(QPainter *painter) const;

    /// Frame `frame` of `sheet` (frames of `frameSize` side by side) enlarged by `scale`.
    [[nodiscard]] static QImage enlargedFrame(const QImage &sheet, QSize frameSize, int frame, int scale);

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void componentComplete() override;

signals:
    void animationChanged();
    void sizeChanged();
    void frameChanged();
    void haloChanged();
    void stillChanged();

private:
    void restart();
    void applyHalo(const QColor &halo);
    void followTheme();
    void updateTimer();
    [[nodiscard]] bool holdsStill() const { return m_still && !m_demonstrates; }
    void setSheet(const QImage &sheet);
    [[nodiscard]] bool seen() const;

    SpriteAnimation m_animation = SpriteAnimation::idle;
    qreal m_side = 96;
    int m_fitArt = 0;
    int m_frame = 0;
    QImage m_sheet;
    // Counts sheet changes, so the node knows when its frame textures are stale.
    quint64 m_sheetGeneration = 0;
    QColor m_halo = Qt::transparent;
    bool m_haloSet = false;
    QMetaObject::Connection m_themeDark;
    QMetaObject::Connection m_themeMotion;
    bool m_still = false;
    bool m_demonstrates = false;
    QTimer m_timer;
    QMetaObject::Connection m_windowVisibility;
};

} // namespace nubo
