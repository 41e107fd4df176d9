// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRasterWindow>

#include <optional>

class QScreen;

namespace nubo::host {

/// A frameless window over one whole display during a break: the background
/// colour until the first mirror image, then that image fitted and centred,
/// with the mirrored clip drawn at its place. An image with a ground along its
/// bottom stands on the display's bottom edge instead, its ground carried on
/// across the whole width, so a display of another shape shows more sky rather
/// than the ground floating above a band.
class CoverWindow : public QRasterWindow {
    Q_OBJECT
public:
    static inline const QColor initialBackground{0xFF, 0xF7, 0xE6};

    /// The strip along the image's bottom edge: its colour and its height as a
    /// fraction of the image's height.
    struct Ground {
        QColor colour;
        qreal height = 0;
        bool operator==(const Ground &) const = default;
    };

    explicit CoverWindow(QScreen *screen);

    /// Shows the window over its whole display, above panels, without taking focus.
    void showOver();

    void setMirror(const QImage &image, const QColor &background, std::optional<Ground> ground = std::nullopt);
    /// Paints `patch` over the image at `at` (image pixels); `finishPatches`
    /// then repaints only what the patches covered, unless the colours changed.
    void patchMirror(const QImage &patch, QPoint at);
    void finishPatches(const QColor &background, std::optional<Ground> ground);
    /// Where the clip shows, in this window's coordinates, and its corner radius.
    void setClip(const QRectF &rect, qreal radius);
    void hideClip();
    void setVideoFrame(const QImage &frame);

    [[nodiscard]] QColor background() const { return m_background; }
    [[nodiscard]] const QImage &image() const { return m_image; }
    [[nodiscard]] QRectF clipRect() const { return m_clipRect; }
    [[nodiscard]] qreal clipRadius() const { return m_clipRadius; }
    [[nodiscard]] bool clipVisible() const { return m_clipVisible; }
    [[nodiscard]] std::optional<Ground> ground() const { return m_ground; }
    /// Where the image lies in the window: fitted, centred, or standing on the
    /// bottom edge when it has a ground.
    [[nodiscard]] QRectF imageRect() const;
    /// The window drawn as it would be on screen (tests and pictures).
    [[nodiscard]] QImage render() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void draw(QPainter &painter) const;

    const bool m_unmanaged;
    QColor m_background = initialBackground;
    std::optional<Ground> m_ground;
    QImage m_image;
    mutable QImage m_scaled;
    QList<QRect> m_patches;
    QRectF m_clipRect;
    qreal m_clipRadius = 0;
    bool m_clipVisible = false;
    QImage m_videoFrame;
};

} // namespace nubo::host
