// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/stats/barchart.h"

#include "presentation/theme/apptheme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace nubo {

namespace {

// Between a bar and its labels.
constexpr double labelGap = 4;
// This is the top corner radius. paint caps it at half the bar's width and half its height.
constexpr double barRadius = 4;

QFont valueFont()
{
    return AppTheme::font(12, QFont::DemiBold);
}
QFont labelFont()
{
    return AppTheme::font(12, QFont::Normal);
}

} // namespace

BarChart::BarChart(QQuickItem *parent)
    : QQuickPaintedItem(parent), m_barColor(FixedColors::accent), m_highlightColor(FixedColors::coral),
      m_labelColor(AppPalette::light().textMuted), m_valueColor(AppPalette::light().text)
{
    setAntialiasing(true);
    // The height reserves one label band above the tallest bar and one below the baseline, each
    // with its gap, plus the full bar height.
    setImplicitHeight(2 * (labelHeight() + labelGap) + maxBarHeight);
}

// Setters use the returned flag so they repaint and signal only on a real change.
template <typename T>
static bool assign(T &member, const T &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

void BarChart::setValues(const QList<int> &v)
{
    if (assign(m_values, v))
        changedLook();
}
void BarChart::setLabels(const QStringList &v)
{
    if (assign(m_labels, v))
        changedLook();
}
void BarChart::setValueLabels(const QStringList &v)
{
    if (assign(m_valueLabels, v))
        changedLook();
}
void BarChart::setGoal(int v)
{
    if (assign(m_goal, v))
        changedLook();
}
void BarChart::setBarColor(const QColor &v)
{
    if (assign(m_barColor, v))
        changedLook();
}
void BarChart::setHighlightColor(const QColor &v)
{
    if (assign(m_highlightColor, v))
        changedLook();
}
void BarChart::setLabelColor(const QColor &v)
{
    if (assign(m_labelColor, v))
        changedLook();
}
void BarChart::setValueColor(const QColor &v)
{
    if (assign(m_valueColor, v))
        changedLook();
}

void BarChart::changedLook()
{
    // All eight properties share this one notification, and update() schedules a repaint.
    emit changed();
    update();
}

std::vector<double> BarChart::barHeights(const QList<int> &values, int goal)
{
    // The scale starts at the goal, so bars below the goal stay short. For example, values {30,
    // 60} with goal 120 give heights 37.5 and 75. With goal 0 and values {0, 0} the scale is 0,
    // and every bar gets minBarHeight, 3.
    int scale = goal;
    for (int v : values)
        scale = std::max(scale, v);
    std::vector<double> heights;
    heights.reserve(std::size_t(values.size()));
    for (int v : values)
        heights.push_back(scale > 0 ? std::max(minBarHeight, double(v) / scale * maxBarHeight) : minBarHeight);
    return heights;
}

double BarChart::barWidth(double width, int count)
{
    if (count <= 0)
        return 0;
    // For example, width 300 and count 5 give a slot of 60. Seventy percent of that is 42, which
    // is capped to 36.
    return std::min(width / count * slotShare, maxBarWidth);
}

double BarChart::labelHeight() const
{
    // The taller of the two fonts' line heights is rounded up to whole pixels.
    return std::ceil(std::max(QFontMetricsF(valueFont()).height(), QFontMetricsF(labelFont()).height()));
}

double BarChart::baseline() const
{
    // The baseline is the y where every bar stands: the label band, then the gap, then room for
    // the tallest bar.
    return labelHeight() + labelGap + maxBarHeight;
}

std::vector<QRectF> BarChart::barRects() const
{
    const auto heights = barHeights(m_values, m_goal);
    const int n = int(heights.size());
    const double slot = n > 0 ? width() / n : 0;
    const double w = barWidth(width(), n);
    std::vector<QRectF> rects;
    rects.reserve(heights.size());
    for (int i = 0; i < n; ++i)
        rects.emplace_back(i * slot + (slot - w) / 2, baseline() - heights[std::size_t(i)], w, heights[std::size_t(i)]);
    return rects;
}

void BarChart::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const auto rects = barRects();
    const double lh = labelHeight();
    // This slot matches the one barRects uses, so labels line up with their bars.
    const double slot = rects.empty() ? 0 : width() / double(rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const QRectF &bar = rects[i];
        const bool last = i + 1 == rects.size();
        painter->setPen(Qt::NoPen);
        painter->setBrush(last ? m_highlightColor : m_barColor);
        // Rounded at the top only: the bottom stands on the baseline.
        const double r = std::min({barRadius, bar.width() / 2, bar.height() / 2});
        // The path starts at the bottom left, goes up, and turns each top corner with a quadratic
        // curve whose control point is the corner itself.
        QPainterPath path(bar.bottomLeft());
        path.lineTo(bar.left(), bar.top() + r);
        path.quadTo(bar.topLeft(), QPointF(bar.left() + r, bar.top()));
        path.lineTo(bar.right() - r, bar.top());
        path.quadTo(bar.topRight(), QPointF(bar.right(), bar.top() + r));
        path.lineTo(bar.bottomRight());
        path.closeSubpath();
        painter->drawPath(path);

        // Label boxes span the whole slot rather than the bar, so text wider than a bar still
        // centres over it.
        const QRectF slotBox(double(i) * slot, 0, slot, lh);
        // Label lists may be shorter than values; bars beyond their length get no text.
        if (qsizetype(i) < m_valueLabels.size()) {
            painter->setFont(valueFont());
            painter->setPen(m_valueColor);
            // The value label's bottom sits labelGap above the bar's top, so it follows each bar's
            // height.
            painter->drawText(slotBox.translated(0, bar.top() - labelGap - lh), Qt::AlignHCenter | Qt::AlignBottom,
                              m_valueLabels[qsizetype(i)]);
        }
        if (qsizetype(i) < m_labels.size()) {
            painter->setFont(labelFont());
            painter->setPen(m_labelColor);
            painter->drawText(slotBox.translated(0, baseline() + labelGap), Qt::AlignHCenter | Qt::AlignTop,
                              m_labels[qsizetype(i)]);
        }
    }
}

} // namespace nubo
