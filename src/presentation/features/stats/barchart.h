// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace nubo {

/// Bars of equal width in list order, each with its value label above and its
/// label below, scaled against the larger of the largest value and the goal.
/// The last bar is drawn in the highlight colour.
class BarChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<int> values READ values WRITE setValues NOTIFY changed)
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY changed)
    Q_PROPERTY(QStringList valueLabels READ valueLabels WRITE setValueLabels NOTIFY changed)
    Q_PROPERTY(int goal READ goal WRITE setGoal NOTIFY changed)
    Q_PROPERTY(QColor barColor READ barColor WRITE setBarColor NOTIFY changed)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY changed)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY changed)
    Q_PROPERTY(QColor valueColor READ valueColor WRITE setValueColor NOTIFY changed)
public:
    explicit BarChart(QQuickItem *parent = nullptr);

    [[nodiscard]] QList<int> values() const { return m_values; }
    void setValues(const QList<int> &values);
    [[nodiscard]] QStringList labels() const { return m_labels; }
    void setLabels(const QStringList &labels);
    [[nodiscard]] QStringList valueLabels() const { return m_valueLabels; }
    void setValueLabels(const QStringList &labels);
    [[nodiscard]] int goal() const { return m_goal; }
    void setGoal(int goal);
    [[nodiscard]] QColor barColor() const { return m_barColor; }
    void setBarColor(const QColor &c);
    [[nodiscard]] QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor &c);
    [[nodiscard]] QColor labelColor() const { return m_labelColor; }
    void setLabelColor(const QColor &c);
    [[nodiscard]] QColor valueColor() const { return m_valueColor; }
    void setValueColor(const QColor &c);

    /// Each bar's height: value ÷ max(largest, goal) × 150, at least 3.
    [[nodiscard]] static std::vector<double> barHeights(const QList<int> &values, int goal);
    /// 70 % of a bar's slot, at most 36.
    [[nodiscard]] static double barWidth(double width, int count);
    /// The bars' rectangles in an item of this width, bottoms on the baseline.
    [[nodiscard]] std::vector<QRectF> barRects() const;

    void paint(QPainter *painter) override;

    static constexpr double maxBarHeight = 150;
    static constexpr double minBarHeight = 3;
    static constexpr double maxBarWidth = 36;
    static constexpr double slotShare = 0.7;

signals:
    void changed();

private:
    void changedLook();
    [[nodiscard]] double labelHeight() const;
    [[nodiscard]] double baseline() const;

    QList<int> m_values;
    QStringList m_labels;
    QStringList m_valueLabels;
    int m_goal = 0;
    QColor m_barColor;
    QColor m_highlightColor;
    QColor m_labelColor;
    QColor m_valueColor;
};

} // namespace nubo
