// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "host/channels/desktopsettingschannel.h"
#include "host/channels/idlechannel.h"
#include "host/channels/launchchannel.h"
#include "host/channels/meetingchannel.h"
#include "host/channels/screenschannel.h"
#include "host/channels/systemchannel.h"
#include "host/channels/windowschannel.h"

namespace nubo {
class HostChannels;
}

namespace nubo::host {

/// Process settings that must be made before the QApplication exists: the xcb
/// platform under Wayland (window positions), the software scene graph and the
/// allocator's arena limit.
void prepareProcess();

/// The host's answers to the channels; registers them on construction and
/// must outlive every call.
class HostHandlers {
public:
    explicit HostHandlers(HostChannels &channels);
    ~HostHandlers();
    HostHandlers(const HostHandlers &) = delete;
    HostHandlers &operator=(const HostHandlers &) = delete;

    /// The screens channel, to hand it the application window once it exists.
    [[nodiscard]] ScreensChannel &screens() { return m_screens; }

private:
    HostChannels &m_channels;
    IdleChannel m_idle;
    SystemChannel m_system;
    ScreensChannel m_screens;
    LaunchChannel m_launch;
    MeetingChannel m_meeting;
    WindowsChannel m_windows;
    DesktopSettingsChannel m_desktop;
};

} // namespace nubo::host
