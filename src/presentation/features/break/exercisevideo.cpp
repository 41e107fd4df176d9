// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/break/exercisevideo.h"

#include "presentation/common/assetmanifest.h"
#include "presentation/log.h"

#include <QPainter>
#include <QPainterPath>

namespace nubo {

// Each view gets its own key from the slot's counter, so a slot entry published by this view can
// be told apart from a newer view's entry.
ExerciseVideo::ExerciseVideo(QQuickItem *parent) : QQuickPaintedItem(parent), m_key(MirroredVideoSlot::newKey()) {}

ExerciseVideo::~ExerciseVideo()
{
    // The destructor releases the clip at once and clears the slot only if this view still holds
    // it.
    stop(Release::now);
}

QString ExerciseVideo::chooseClip(const QStringList &manifest, const QString &asset)
{
    // For example, an asset "x.mp4" that is not in the manifest gives the demonstration path when
    // the manifest lists it, and an empty string when it does not.
    if (!asset.isEmpty() && manifest.contains(asset))
        return asset;
    if (manifest.contains(demoAsset))
        return demoAsset;
    return {};
}

void ExerciseVideo::setAsset(const QString &asset)
{
    if (asset == m_asset)
        return;
    m_asset = asset;
    emit assetChanged();
    // Before the item completes, the asset is only stored; componentComplete() then starts the
    // first clip once, whatever order QML set the properties in.
    if (isComponentComplete())
        start();
}

void ExerciseVideo::setMirrorSlot(MirroredVideoSlot *slot)
{
    if (slot == m_slot)
        return;
    m_slot = slot;
    // Only stored here: the slot is used when the first frame arrives and when the clip stops.
    emit assetChanged();
}

void ExerciseVideo::setManifest(const QStringList &manifest)
{
    m_manifest = manifest;
    // Setting any list, even an empty one, replaces AssetManifest::paths() from the next start on.
    m_manifestSet = true;
    emit assetChanged();
}

void ExerciseVideo::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit assetChanged();
    update();
}

qreal ExerciseVideo::aspect() const
{
    // For a 1920×1080 frame this gives 1.78; before the first frame, or after a stop, it gives
    // 1.6.
    if (m_playing && !m_frame.isNull() && m_frame.height() > 0)
        return qreal(m_frame.width()) / m_frame.height();
    return placeholderAspect;
}

void ExerciseVideo::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    start();
}

void ExerciseVideo::start()
{
    // Also called from the asset's change, which a clip's signal can cause.
    stop(Release::later);
    m_chosen = chooseClip(m_manifestSet ? m_manifest : AssetManifest::paths(), m_asset);
    // chosenAsset notifies through playingChanged, so this tells QML about the newly chosen path.
    emit playingChanged();
    // With no clip to play, playing stays false and the caller's placeholder stays up.
    if (m_chosen.isEmpty())
        return;
    // Manifest paths are relative to the resource root, so "qrc:/" is put in front.
    m_clip = platform::LoopingClip::open(QUrl(QStringLiteral("qrc:/") + m_chosen));
    connect(m_clip.get(), &platform::LoopingClip::frame, this, &ExerciseVideo::onFrame);
    connect(m_clip.get(), &platform::LoopingClip::failed, this, &ExerciseVideo::fail);
    m_clip->play();
}

void ExerciseVideo::fail(const QString &error)
{
    qCWarning(lcPresentation).noquote() << QStringLiteral("ExerciseVideo: %1 cannot play: %2").arg(m_key).arg(error);
    // This runs inside the clip's own failure signal, and the player goes on using
    // itself after the signal returns: it must outlive this call.
    stop(Release::later);
    update();
}

void ExerciseVideo::stop(Release release)
{
    // The slot is cleared only when it still holds this view's key; an entry a newer view has
    // published stays.
    if (m_slot)
        m_slot->clearIfHeldBy(m_key);
    if (m_clip) {
        // Disconnecting first means no late frame or failure from the old clip reaches this item.
        m_clip->disconnect(this);
        if (release == Release::later)
            platform::LoopingClip::dispose(std::move(m_clip));
        m_clip.reset();
    }
    // Dropping the frame makes paint() draw nothing until a new clip sends one.
    m_frame = QImage();
    // playingChanged fires only when playing actually turns off.
    if (m_playing) {
        m_playing = false;
        emit playingChanged();
    }
}

void ExerciseVideo::onFrame(const QImage &frame)
{
    m_frame = frame;
    // Only the first frame publishes to the slot and turns playing on; later frames are just
    // stored and repainted.
    if (!m_playing) {
        m_playing = true;
        if (m_slot)
            m_slot->publish(MirroredVideo{m_chosen, m_key, this, m_clip.get()});
        emit playingChanged();
    }
    update();
}

void ExerciseVideo::paint(QPainter *painter)
{
    if (!m_playing || m_frame.isNull())
        return;
    // The frame at its own aspect, fitted and centred.
    const QSizeF size = QSizeF(m_frame.size()).scaled(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setRenderHint(QPainter::Antialiasing, true);
    // White behind the letterbox bands, all inside the rounded card.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, width(), height()), m_radius, m_radius);
    // The clip path rounds the corners of both the white fill and the frame drawn over it.
    painter->setClipPath(shape);
    painter->fillRect(QRectF(0, 0, width(), height()), Qt::white);
    painter->drawImage(target, m_frame);
}

} // namespace nubo
