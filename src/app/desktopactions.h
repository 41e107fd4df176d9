// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/result.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace nubo {

class MeetingService;
class TimerEngine;
class TrayService;
class WindowManager;
class WindowService;

/// What the desktop may ask of a running Nubo (its launcher, its desktop entry's
/// actions, a second launch): the popover and the tray menu's commands. Each
/// action is the tray menu's entry, and only while the menu offers it, so no
/// request gets around a break mode that the menu would not.
class DesktopActions {
public:
    DesktopActions(TimerEngine &engine, WindowService &windows, TrayService &tray, MeetingService &meeting,
                   WindowManager &window);

    /// The action names, in menu order.
    [[nodiscard]] static QStringList names();

    /// Shows the popover, or brings forward what the window shows; never hides it.
    void activate();
    /// Runs the named action. Fails for a name it does not know or a parameter it
    /// cannot take; an action the menu does not offer now does nothing.
    Status activateAction(const QString &name, const QVariantList &parameters);

private:
    bool click(const QString &key, bool onlyWhenPaused, bool onlyWhenNotPaused);

    TimerEngine &m_engine;
    WindowService &m_windows;
    TrayService &m_tray;
    MeetingService &m_meeting;
    WindowManager &m_window;
};

} // namespace nubo
