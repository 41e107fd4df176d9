// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace nubo {

/// A rounded rectangle along the item's edge drawn as dashes 6 long every 10.
class DashedBorder : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY colorChanged)
public:
    static constexpr qreal dash = 6;
    static constexpr qreal period = 10;
    static constexpr qreal stroke = 1.5;

    explicit DashedBorder(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    void paint(QPainter *painter) override;

signals:
    void colorChanged();

private:
    QColor m_color;
    qreal m_radius = 16;
};

} // namespace nubo
