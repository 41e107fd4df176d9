// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/clock.h"
#include "core/result.h"

#include <QString>

#include <chrono>
#include <functional>

class QWindow;

namespace nubo {

class HostChannels;
class MenuBarItem;
class ServiceLocator;
class WindowManager;

/// Where the running app keeps its files and what it talks to. Empty paths mean
/// the user's standard locations.
struct LocatorConfig {
    QString preferencesPath;
    QString dataDirectory;
    Clock clock = systemClock();
    UptimeClock uptime = systemUptimeClock();
    HostChannels *channels = nullptr;
    /// The platform's window manager and tray item; the running app passes its own.
    WindowManager *windowManager = nullptr;
    MenuBarItem *menuBarItem = nullptr;
    /// Told the application window as soon as it exists, before it is first
    /// placed: the host's screens channel keeps it on its display.
    std::function<void(QWindow *)> windowCreated;
    /// Paces the wait while another Nubo holds the data folder; returning false
    /// ends it and the set-up fails. Without it the set-up waits as long as it takes.
    std::function<bool(std::chrono::milliseconds)> lockPause;
};

/// Opens the record store, then the preferences (so they are read while this
/// process holds the data folder), then makes every registration in its fixed
/// order. Fails when a store cannot be opened.
Status setupServiceLocator(ServiceLocator &locator, const LocatorConfig &config);

} // namespace nubo
