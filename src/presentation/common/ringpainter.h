// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace nubo {

/// The progress ring's drawing: a faint full circle and the progress arc from the
/// top, clockwise, with rounded ends. Repaints only when the progress or a colour
/// actually changes.
class RingPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY trackColorChanged)
    Q_PROPERTY(int paintCount READ paintCount NOTIFY painted)
public:
    explicit RingPainter(QQuickItem *parent = nullptr);

    /// Clamped to 0.0..1.0.
    [[nodiscard]] qreal progress() const { return m_progress; }
    void setProgress(qreal progress);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    /// The track: the colour set, else the arc colour at 25 % opacity.
    [[nodiscard]] QColor trackColor() const;
    void setTrackColor(const QColor &color);
    /// How many times the ring has been asked to repaint (tests count it).
    [[nodiscard]] int paintCount() const { return m_updates; }

    void paint(QPainter *painter) override;

    static constexpr qreal strokeWidth = 11;

signals:
    void progressChanged();
    void colorChanged();
    void trackColorChanged();
    void painted();

private:
    void repaint();

    qreal m_progress = 0;
    QColor m_color;
    QColor m_trackColor;
    int m_updates = 0;
};

} // namespace nubo
