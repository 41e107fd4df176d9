// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/setupservicelocator.h"
#include "core/result.h"
#include "core/servicelocator.h"
#include "core/subscription.h"

#include <QObject>
#include <QString>

#include <memory>

class QQmlApplicationEngine;
class QQuickWindow;

namespace nubo {

class AppRouter;
class DesktopActions;
class QuickWindowManager;
class MenuBarItem;

/// The application library's entry: brings the services up in their fixed order
/// and shows the one window on its first page.
class Application : public QObject {
    Q_OBJECT
public:
    explicit Application(LocatorConfig config, QObject *parent = nullptr);
    ~Application() override;

    /// The start sequence. Fails, showing nothing, when a store cannot be opened
    /// or the window or tray cannot be set up.
    Status start();

    [[nodiscard]] ServiceLocator &locator() { return m_locator; }
    [[nodiscard]] QQuickWindow *window() const { return m_window; }
    /// The router's current path: the page the window shows.
    [[nodiscard]] QString currentPath() const;
    /// What the desktop may ask of the running app; exists once start() succeeded.
    [[nodiscard]] DesktopActions *desktopActions() const { return m_desktopActions.get(); }

private:
    LocatorConfig m_config;
    // The platform facilities outlive the services that use them.
    std::unique_ptr<QuickWindowManager> m_windowManager;
    std::unique_ptr<MenuBarItem> m_trayItem;
    ServiceLocator m_locator;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    AppRouter *m_router = nullptr;
    std::unique_ptr<DesktopActions> m_desktopActions;
    Subscription m_frontHold;
};

} // namespace nubo
