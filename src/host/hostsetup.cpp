// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/hostsetup.h"

#include "core/hostchannels.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdlib>
#include <string_view>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace nubo::host {

void prepareProcess()
{
#if defined(__GLIBC__)
    // glibc gives each thread that allocates an arena of its own (up to eight per
    // core), and the media threads of a break leave theirs fragmented and never
    // reused. Two are plenty for a program this quiet. Before any thread starts.
    mallopt(M_ARENA_MAX, 2);
    // Blocks above the threshold (128 kB) are mapped afresh and unmapped when
    // freed, so the break mirror's two window frames a second (8 MB each on a
    // 1080p display) cost a page fault for every page they fill. From the heap
    // they are reused; what stays free is given back after the break, with the
    // trim that follows every break and hidden window.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif

    // The window service needs to place the window itself, which Wayland forbids.
    const char *session = std::getenv("XDG_SESSION_TYPE");
    const bool wayland = (session && std::string_view(session) == "wayland") || std::getenv("WAYLAND_DISPLAY");
    if (wayland && !std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    // Nubo's windows are small or still; the software renderer costs a third of the memory.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // A window's update request otherwise waits on a 5 ms timer of its own: one
    // more wake-up for every frame the character steps. Updates asked for in one
    // pass of the event loop still make one frame.
    if (!std::getenv("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");

    // Video frames are otherwise converted through a GL context that, once made
    // for the first break, stays for the life of the process; a short clip
    // converts on the CPU at no visible cost.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

HostHandlers::HostHandlers(HostChannels &channels)
    : m_channels(channels), m_windows(channels, QGuiApplication::platformName() == QLatin1String("xcb")),
      m_desktop(channels, QDBusConnection::sessionBus())
{
    using namespace std::placeholders;
    channels.setHandler(channel::idle, std::bind(&IdleChannel::handle, &m_idle, _1, _2));
    channels.setHandler(channel::system, std::bind(&SystemChannel::handle, &m_system, _1, _2));
    channels.setHandler(channel::screens, std::bind(&ScreensChannel::handle, &m_screens, _1, _2));
    channels.setHandler(channel::launchAtStartup, std::bind(&LaunchChannel::handle, &m_launch, _1, _2));
    channels.setHandler(channel::meeting, std::bind(&MeetingChannel::handle, &m_meeting, _1, _2));
    channels.setHandler(channel::windows, std::bind(&WindowsChannel::handle, &m_windows, _1, _2));
    channels.setHandler(channel::desktop, std::bind(&DesktopSettingsChannel::handle, &m_desktop, _1, _2));
}

HostHandlers::~HostHandlers()
{
    for (const QString &name : {channel::idle, channel::system, channel::screens, channel::launchAtStartup,
                                channel::meeting, channel::windows, channel::desktop})
        m_channels.removeHandler(name);
}

} // namespace nubo::host
