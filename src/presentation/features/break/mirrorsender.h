// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRect>
#include <QSizeF>
#include <QVariant>

#include <optional>

namespace nubo {

class HostChannels;

/// The break screen mirror's bookkeeping: when to capture, at what scale, and
/// what the host's replies mean for the next ticks.
class MirrorSender {
public:
    /// Ticks to rest after the host showed nothing, after an error, and for good.
    static constexpr int restAfterNotShown = 4;
    static constexpr int restAfterError = 30;
    static constexpr int restForever = 1 << 30;

    explicit MirrorSender(HostChannels &channels);

    /// A tick: true when a capture should start now (then busy is set).
    [[nodiscard]] bool beginTick();
    /// The pixel ratio that fills the host's target from a boundary of this
    /// logical size, limited to 0.5 .. 3.0.
    [[nodiscard]] double captureScale(QSizeF boundary) const;
    /// Sends one captured image and reads the reply; clears busy. `groundHeight`
    /// is the ground strip along the image's bottom as a fraction of its height
    /// (0: none), in the colour `ground`. With `changed`, `pixels` holds only
    /// those rectangles of the width × height image, one after another, and the
    /// host keeps the rest of the image it has. True when the host showed it.
    bool send(const QByteArray &pixels, int width, int height, QColor background, const QVariant &video,
              QColor ground = {}, double groundHeight = 0, const std::optional<QList<QRect>> &changed = {});
    /// The capture came to nothing; clears busy.
    void abandon() { m_busy = false; }

    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] int skipTicks() const { return m_skipTicks; }
    [[nodiscard]] QSizeF targetSize() const { return m_targetSize; }

private:
    HostChannels &m_channels;
    QSizeF m_targetSize{1280, 800};
    bool m_busy = false;
    int m_skipTicks = 0;
};

} // namespace nubo
