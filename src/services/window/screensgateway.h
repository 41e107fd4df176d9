// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace nubo {

class HostChannels;

/// What a call to the host's screens came back with.
struct ScreensReply {
    enum class Kind { done, failed, unavailable };
    Kind kind = Kind::done;
    /// Why it failed or is unavailable, for the log.
    QString reason;
    /// trayYCorrection's points; zero otherwise.
    double value = 0.0;
};

/// The displays as the window service uses them: covers on the other screens
/// during a break, keeping the window on its screen, and the host's correction of
/// the tray item's position.
class ScreensGateway {
public:
    virtual ~ScreensGateway() = default;
    virtual ScreensReply coverOtherScreens() = 0;
    virtual ScreensReply uncoverScreens() = 0;
    /// Moves the window back inside its screen's available area.
    virtual ScreensReply clampToScreen() = 0;
    /// Points to add to the tray item's y; a null reply counts as zero.
    virtual ScreensReply trayYCorrection() = 0;
};

/// Asks the host ("nubo/screens"); a missing handler or method is unavailable.
class PlatformScreensGateway final : public ScreensGateway {
public:
    explicit PlatformScreensGateway(HostChannels &channels) : m_channels(channels) {}
    ScreensReply coverOtherScreens() override;
    ScreensReply uncoverScreens() override;
    ScreensReply clampToScreen() override;
    ScreensReply trayYCorrection() override;

private:
    ScreensReply call(const QString &method);

    HostChannels &m_channels;
};

} // namespace nubo
