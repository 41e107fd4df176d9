// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/break/dashedborder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace nubo {

// Antialiasing is turned on for the item here, and again on the painter in paint(), so the dashes
// along the rounded corners are smoothed.
DashedBorder::DashedBorder(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void DashedBorder::setColor(const QColor &color)
{
    // Setting the colour it already has does nothing: no signal and no repaint.
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void DashedBorder::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    // The radius property also notifies through colorChanged, because the header gives both
    // properties that one signal.
    emit colorChanged();
    update();
}

void DashedBorder::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPen pen(m_color, stroke);
    // Dash lengths are in units of the pen width.
    pen.setDashPattern({dash / stroke, (period - dash) / stroke});
    pen.setCapStyle(Qt::FlatCap);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the path, so the rectangle is moved in by half a stroke (0.75) on
    // every side and the whole line stays inside the item.
    const qreal inset = stroke / 2;
    painter->drawRoundedRect(QRectF(inset, inset, width() - stroke, height() - stroke), m_radius, m_radius);
}

} // namespace nubo
