// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

namespace nubo {

/// An exercise's frame strip (all frames side by side in one PNG) played at
/// 3 frames a second in a 360 box. Without a strip it asks for the fallback.
class ExerciseFrames : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString exerciseId READ exerciseId WRITE setExerciseId NOTIFY exerciseIdChanged)
    /// Set before the item completes to look in another list than the resources.
    Q_PROPERTY(QStringList manifest READ manifest WRITE setManifest NOTIFY exerciseIdChanged)
    /// Where asset paths are found, ":/" (the resources) unless a test says otherwise.
    Q_PROPERTY(QString assetRoot READ assetRoot WRITE setAssetRoot NOTIFY exerciseIdChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    /// Ready without a strip: the caller shows its fallback.
    Q_PROPERTY(bool showFallback READ showFallback NOTIFY stateChanged)
    Q_PROPERTY(int frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(int frameCount READ frameCount NOTIFY stateChanged)
public:
    static constexpr int framesPerSecond = 3;
    static constexpr qreal boxSide = 360;

    struct Strip {
        int frameCount = 0;
        QString path;
        bool operator==(const Strip &) const = default;
    };

    explicit ExerciseFrames(QQuickItem *parent = nullptr);
    ~ExerciseFrames() override;

    /// The first path, in manifest order, that is this exercise's strip with a
    /// frame count above 0. The id is taken literally.
    [[nodiscard]] static std::optional<Strip> findStrip(const QStringList &manifest, const QString &id);
    /// The shown size of a frame of this aspect ratio in the 360 box.
    [[nodiscard]] static QSizeF fittedSize(double aspect, qreal box = boxSide);

    [[nodiscard]] QString exerciseId() const { return m_id; }
    void setExerciseId(const QString &id);
    [[nodiscard]] QStringList manifest() const { return m_manifest; }
    void setManifest(const QStringList &manifest);
    [[nodiscard]] QString assetRoot() const { return m_assetRoot; }
    void setAssetRoot(const QString &root)
    {
        m_assetRoot = root;
        emit exerciseIdChanged();
    }
    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] bool showFallback() const { return m_ready && !m_strip; }
    [[nodiscard]] int frame() const { return m_frame; }
    [[nodiscard]] int frameCount() const { return m_strip ? m_strip->frameCount : 0; }
    [[nodiscard]] double aspect() const { return m_aspect; }
    [[nodiscard]] const QTimer &timer() const { return m_timer; }

    /// One timer tick: the next frame, looping.
    void advance();
    void paint(QPainter *painter) override;

signals:
    void exerciseIdChanged();
    void stateChanged();
    void frameChanged();

protected:
    void componentComplete() override;

private:
    void load();
    void cutFrame();

    QString m_id;
    QStringList m_manifest;
    bool m_manifestSet = false;
    QString m_assetRoot = QStringLiteral(":/");
    std::optional<Strip> m_strip;
    bool m_ready = false;
    double m_aspect = 1.0;
    int m_frame = 0;
    QImage m_image;
    QImage m_current;
    QImage m_scaled;
    QTimer m_timer;
};

} // namespace nubo
