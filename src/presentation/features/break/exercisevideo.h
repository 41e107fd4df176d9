// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/loopingclip.h"
#include "presentation/features/break/mirroredvideo.h"

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace nubo {

/// A muted, looping clip of the exercise (or the demonstration clip), painted
/// from the player's frames; publishes itself for the mirror once it plays.
/// Until then (or without any clip) the caller's placeholder shows.
class ExerciseVideo : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString asset READ asset WRITE setAsset NOTIFY assetChanged)
    Q_PROPERTY(nubo::MirroredVideoSlot *mirrorSlot READ mirrorSlot WRITE setMirrorSlot NOTIFY assetChanged)
    /// Set before the item completes to look in another list than the resources.
    Q_PROPERTY(QStringList manifest READ manifest WRITE setManifest NOTIFY assetChanged)
    Q_PROPERTY(QString chosenAsset READ chosenAsset NOTIFY playingChanged)
    /// A frame has arrived: the clip shows instead of the placeholder.
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    /// The clip's own aspect while playing, the placeholder's 1.6 before.
    Q_PROPERTY(qreal aspect READ aspect NOTIFY playingChanged)
    /// Corner radius the clip is clipped to.
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY assetChanged)
public:
    static inline const QString demoAsset = QStringLiteral("assets/exercises/demo.mp4");
    static constexpr qreal placeholderAspect = 1.6;

    explicit ExerciseVideo(QQuickItem *parent = nullptr);
    ~ExerciseVideo() override;

    /// The exercise's clip when delivered, else the demonstration clip, else none.
    [[nodiscard]] static QString chooseClip(const QStringList &manifest, const QString &asset);

    [[nodiscard]] QString asset() const { return m_asset; }
    void setAsset(const QString &asset);
    [[nodiscard]] MirroredVideoSlot *mirrorSlot() const { return m_slot; }
    void setMirrorSlot(MirroredVideoSlot *slot);
    [[nodiscard]] QStringList manifest() const { return m_manifest; }
    void setManifest(const QStringList &manifest);
    [[nodiscard]] QString chosenAsset() const { return m_chosen; }
    [[nodiscard]] bool playing() const { return m_playing; }
    [[nodiscard]] qreal aspect() const;
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    [[nodiscard]] quint64 videoKey() const { return m_key; }
    [[nodiscard]] platform::LoopingClip *clip() const { return m_clip.get(); }

    void paint(QPainter *painter) override;

signals:
    void assetChanged();
    void playingChanged();

protected:
    void componentComplete() override;

private:
    /// Whether stop() deletes the clip at once or on the event loop (always
    /// safe, also inside one of the clip's signals).
    enum class Release { now, later };

    void start();
    void stop(Release release);
    void fail(const QString &error);
    void onFrame(const QImage &frame);

    QString m_asset;
    QPointer<MirroredVideoSlot> m_slot;
    QStringList m_manifest;
    bool m_manifestSet = false;
    QString m_chosen;
    quint64 m_key;
    std::unique_ptr<platform::LoopingClip> m_clip;
    QImage m_frame;
    bool m_playing = false;
    qreal m_radius = 0;
};

} // namespace nubo
