// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/break/exerciseframes.h"

#include "presentation/common/assetmanifest.h"
#include "presentation/log.h"

#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace nubo {

ExerciseFrames::ExerciseFrames(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    m_timer.setInterval(1000 / framesPerSecond);
    connect(&m_timer, &QTimer::timeout, this, &ExerciseFrames::advance);
    setImplicitSize(boxSide, boxSide);
    // On an opaque fill nothing under the item needs drawing when a frame changes.
    connect(this, &QQuickPaintedItem::fillColorChanged, this,
            [this] { setOpaquePainting(fillColor().isValid() && fillColor().alpha() == 255); });
}

ExerciseFrames::~ExerciseFrames()
{
    m_timer.stop();
}

std::optional<ExerciseFrames::Strip> ExerciseFrames::findStrip(const QStringList &manifest, const QString &id)
{
    const QRegularExpression pattern(QStringLiteral("^assets/exercises/frames/") + QRegularExpression::escape(id)
                                     + QStringLiteral("_(\\d+)f\\.png$"));
    for (const QString &path : manifest) {
        const auto match = pattern.match(path);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const int count = match.captured(1).toInt(&ok);
        if (ok && count > 0)
            return Strip{count, path};
    }
    return std::nullopt;
}

QSizeF ExerciseFrames::fittedSize(double aspect, qreal box)
{
    if (aspect <= 0)
        return {box, box};
    const qreal width = box * std::min(aspect, 1.0);
    return {width, std::min(box, width / aspect)};
}

void ExerciseFrames::setExerciseId(const QString &id)
{
    if (id == m_id)
        return;
    m_id = id;
    emit exerciseIdChanged();
    if (isComponentComplete())
        load();
}

void ExerciseFrames::setManifest(const QStringList &manifest)
{
    m_manifest = manifest;
    m_manifestSet = true;
    emit exerciseIdChanged();
}

void ExerciseFrames::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    load();
}

void ExerciseFrames::load()
{
    m_timer.stop();
    m_frame = 0;
    m_image = QImage();
    m_current = QImage();
    m_scaled = QImage();
    m_strip = findStrip(m_manifestSet ? m_manifest : AssetManifest::paths(), m_id);
    m_ready = !m_strip;
    if (m_strip) {
        QImageReader reader(m_assetRoot + m_strip->path);
        m_image = reader.read();
        if (m_image.isNull()) {
            qCWarning(lcPresentation).noquote()
                << QStringLiteral("ExerciseFrames: %1 cannot decode: %2").arg(m_strip->path, reader.errorString());
            m_strip.reset();
        } else {
            m_aspect = double(m_image.width()) / m_strip->frameCount / m_image.height();
            const QSizeF shown = fittedSize(m_aspect);
            setImplicitSize(shown.width(), shown.height());
            cutFrame();
            if (m_strip->frameCount > 1)
                m_timer.start();
        }
        m_ready = true;
    }
    emit stateChanged();
    emit frameChanged();
    update();
}

void ExerciseFrames::advance()
{
    if (!m_strip || m_strip->frameCount < 1)
        return;
    m_frame = (m_frame + 1) % m_strip->frameCount;
    cutFrame();
    emit frameChanged();
    update();
}

void ExerciseFrames::cutFrame()
{
    // Strips are palette PNGs, a byte a pixel; only the shown frame is expanded
    // to the format painting blits directly.
    const int frameWidth = m_image.width() / m_strip->frameCount;
    m_current = m_image.copy(frameWidth * m_frame, 0, frameWidth, m_image.height())
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_scaled = QImage();
}

void ExerciseFrames::paint(QPainter *painter)
{
    if (!m_strip || m_current.isNull())
        return;
    // The strip fitted in the box at its frame aspect, centred in this item.
    QSizeF shown = fittedSize(m_aspect);
    const qreal fit = std::min({1.0, width() / shown.width(), height() / shown.height()});
    shown *= fit;
    const QRectF target((width() - shown.width()) / 2, (height() - shown.height()) / 2, shown.width(), shown.height());
    // Scaled once per frame to the device pixels it covers, then copied as it is:
    // a scaled draw on every paint spreads its rows over Qt's thread pool and
    // wakes every pooled thread, several times a frame.
    const QTransform device = painter->deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawImage(target, m_current);
        return;
    }
    const QRectF pixels = device.mapRect(target);
    const QSize size(std::max(1, int(std::lround(pixels.width()))), std::max(1, int(std::lround(pixels.height()))));
    if (m_scaled.size() != size) {
        m_scaled = m_current.size() == size ? m_current
                                            : m_current.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Whole device pixels, so the copy needs no filtering.
    const QPointF at = device.inverted().map(QPointF(std::round(pixels.x()), std::round(pixels.y())));
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(QRectF(at, QSizeF(size.width() / device.m11(), size.height() / device.m22())), m_scaled);
    painter->restore();
}

} // namespace nubo
