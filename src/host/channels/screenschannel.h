// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/hostchannels.h"
#include "platform/loopingclip.h"

#include <QPointer>
#include <QRectF>
#include <QWindow>

#include <memory>
#include <vector>

class QScreen;

namespace nubo::host {

class CoverWindow;

/// "nubo/screens": during a break, a cover window on every display but the
/// application window's, showing the break screen's mirror image with its clip
/// replayed on top; and keeping the application window on its display.
class ScreensChannel {
public:
    /// Drift beyond which the mirrored clip is moved to the break screen's position.
    static constexpr double maxDrift = 0.6;

    ScreensChannel();
    ~ScreensChannel();
    ScreensChannel(const ScreensChannel &) = delete;
    ScreensChannel &operator=(const ScreensChannel &) = delete;

    /// The application window, held weakly; without it the window calls do nothing.
    void setApplicationWindow(QWindow *window);

    ChannelReply handle(const QString &method, const QVariantMap &arguments);

    void coverOtherScreens();
    void uncoverScreens();
    [[nodiscard]] QVariantMap updateMirror(const QVariantMap &arguments);
    void clampToScreen();
    /// A display went away during a break: its cover goes too, rather than
    /// moving onto a display that is still there (perhaps over the break itself).
    void forgetScreen(QScreen *screen);

    [[nodiscard]] const std::vector<std::unique_ptr<CoverWindow>> &covers() const { return m_covers; }
    [[nodiscard]] platform::LoopingClip *videoClip() const { return m_clip.get(); }
    [[nodiscard]] QString videoAsset() const { return m_videoAsset; }

    /// Whether a clip at `current` must seek to `position`: the distance around a
    /// loop of `duration` seconds (0 when unknown) is more than 0.6 s.
    [[nodiscard]] static bool needsSeek(double current, double duration, double position);
    /// A window frame moved and shrunk to lie inside the available area.
    [[nodiscard]] static QRect clamped(const QRect &frame, const QRect &available);

private:
    void stopMirrorVideo();
    void loadMirrorVideo(const QString &asset);
    void layoutMirrorVideo(const QVariant &video);
    void onVideoFrame(const QImage &frame);

    QPointer<QWindow> m_window;
    QObject m_context;
    std::vector<std::unique_ptr<CoverWindow>> m_covers;
    std::unique_ptr<platform::LoopingClip> m_clip;
    QString m_videoAsset;
};

} // namespace nubo::host
