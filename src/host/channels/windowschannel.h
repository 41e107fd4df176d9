// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/hostchannels.h"
#include "host/channels/frontwindowwatch.h"

namespace nubo::host {

/// "nubo/windows": the front window ("getFrontWindow": fullScreen, own, appNames)
/// and the applications with windows ("listWindows"), from a FrontWindowWatch on
/// the X server; every change of the front window is reported on the channel as
/// "frontWindowChanged". Without an X server every method is not implemented.
class WindowsChannel {
public:
    /// Starts following at once when follow is true (an X11 or XWayland session).
    WindowsChannel(HostChannels &channels, bool follow, QByteArray display = {});
    ChannelReply handle(const QString &method, const QVariantMap &arguments);

private:
    HostChannels &m_channels;
    FrontWindowWatch m_watch;
};

} // namespace nubo::host
