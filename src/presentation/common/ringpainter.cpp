// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/common/ringpainter.h"

#include "presentation/theme/apptheme.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace nubo {

RingPainter::RingPainter(QQuickItem *parent) : QQuickPaintedItem(parent), m_color(FixedColors::accent)
{
    setAntialiasing(true);
}

void RingPainter::setProgress(qreal progress)
{
    const qreal clamped = std::clamp(progress, 0.0, 1.0);
    if (qFuzzyCompare(clamped + 1.0, m_progress + 1.0))
        return;
    m_progress = clamped;
    emit progressChanged();
    repaint();
}

void RingPainter::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    repaint();
}

void RingPainter::setTrackColor(const QColor &color)
{
    if (color == m_trackColor)
        return;
    m_trackColor = color;
    emit trackColorChanged();
    repaint();
}

QColor RingPainter::trackColor() const
{
    if (m_trackColor.isValid())
        return m_trackColor;
    QColor c = m_color;
    c.setAlphaF(c.alphaF() * 0.25f);
    return c;
}

void RingPainter::repaint()
{
    ++m_updates;
    update();
    emit painted();
}

void RingPainter::paint(QPainter *painter)
{
    const qreal inset = strokeWidth / 2;
    const QRectF box = QRectF(0, 0, width(), height()).adjusted(inset, inset, -inset, -inset);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    // On the cleared image, and for an opaque arc over the track, Source gives the
    // same pixels as SourceOver; Qt's raster engine fills it on this thread,
    // where SourceOver hands the ring's many spans to its thread pool each second.
    painter->setCompositionMode(QPainter::CompositionMode_Source);

    QPen track(trackColor(), strokeWidth);
    painter->setPen(track);
    painter->drawEllipse(box);

    if (m_progress <= 0)
        return;
    if (m_color.alpha() < 255)
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen arc(m_color, strokeWidth, Qt::SolidLine, Qt::RoundCap);
    painter->setPen(arc);
    // QPainter counts sixteenths of a degree, counter-clockwise from three o'clock.
    const int start = 90 * 16;
    const int span = -int(std::lround(m_progress * 360 * 16));
    painter->drawArc(box, start, span);
}

} // namespace nubo
