// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include "app/desktopactions.h"

#include "app/log.h"
#include "app/translations.h"
#include "core/route/approuter.h"
#include "data/repositories/settingsrepository.h"
#include "data/sources/local/statsdatabase.h"
#include "presentation/theme/appfonts.h"
#include "presentation/tray/menubaritemfactory.h"
#include "presentation/window/quickwindowmanager.h"
#include "services/headsupwatcher.h"
#include "services/idleservice.h"
#include "services/meetingservice.h"
#include "services/soundservice.h"
#include "services/timerengine.h"
#include "services/tray/trayservice.h"
#include "services/waterreminderservice.h"
#include "services/window/windowservice.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace nubo {

Application::Application(LocatorConfig config, QObject *parent) : QObject(parent), m_config(std::move(config)) {}

Application::~Application()
{
    // The window and its views go before the services they look at.
    m_engine.reset();
}

Status Application::start()
{
    // The platform's window manager and tray item, unless a test brings its own.
    if (!m_config.windowManager) {
        m_windowManager = std::make_unique<QuickWindowManager>();
        m_config.windowManager = m_windowManager.get();
    }
    if (!m_config.menuBarItem) {
        m_trayItem = createMenuBarItem(QDBusConnection::sessionBus());
        m_config.menuBarItem = m_trayItem.get();
    }

    // Stores open and registrations made.
    NUBO_TRY(setupServiceLocator(m_locator, m_config));
    ServiceLocator::setCurrent(&m_locator);

    // Buffered record writes are at risk when the session ends: hand them to the disk.
    if (auto *app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            if (const Status st = m_locator.get<StatsDatabase>().flush(); !st)
                qCWarning(lcApp).noquote()
                    << QStringLiteral("Application: flushing the record store failed: %1").arg(st.error().message);
        });
    }

    // The root view is loaded hidden before the window service starts: its window
    // is the one the service prepares. In Nubo's own font, and in the locale of its texts.
    AppFonts::install();
    QLocale::setDefault(translationLocale());
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icons/app.nubo.Nubo_256.png")));
    m_router = &m_locator.get<AppRouter>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // Qt 6.4 does not look in the resource root for modules; the Nubo module's
    // qmldir lives there, and its files are found only through it.
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->load(QUrl(QStringLiteral("qrc:/Nubo/shell/Main.qml")));
    const auto roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!m_window)
        return Error{QStringLiteral("the main window could not be created")};
    if (m_windowManager)
        m_windowManager->setWindow(m_window);
    if (m_config.windowCreated)
        m_config.windowCreated(m_window);

    // The window service prepares the window.
    if (const Status st = m_locator.get<WindowService>().init(); !st)
        return Error{QStringLiteral("the window could not be set up: %1").arg(st.error().message)};
    // The tray item.
    if (const Status st = m_locator.get<TrayService>().init(); !st)
        return Error{QStringLiteral("the tray item could not be set up: %1").arg(st.error().message)};

    // Background services, each returning at once.
    m_locator.get<IdleService>().start();
    m_locator.get<SoundService>().start();
    m_locator.get<MeetingService>().start();
    m_locator.get<WaterReminderService>().start();
    m_locator.get<HeadsUpWatcher>().start();
    // A video, game or slides going full screen in front takes the heads-up card away.
    m_frontHold = m_locator.get<MeetingService>().stream().listen([this](const MeetingStatus &status) {
        if (status.appInFront)
            (void)m_locator.get<WindowService>().dismissHeadsUp();
    });

    // The popover on its first page.
    const Settings settings = m_locator.get<SettingsRepository>().load();
    const QString first = routes::path(settings.onboardingDone ? RouteName::timer : RouteName::onboarding);
    if (const Status st = m_locator.get<WindowService>().showPopover(std::nullopt, first); !st)
        return Error{QStringLiteral("the window could not be shown: %1").arg(st.error().message)};
    m_desktopActions = std::make_unique<DesktopActions>(m_locator.get<TimerEngine>(), m_locator.get<WindowService>(),
                                                        m_locator.get<TrayService>(), m_locator.get<MeetingService>(),
                                                        *m_config.windowManager);
    return ok();
}

QString Application::currentPath() const
{
    return m_router && m_window ? m_router->path() : QString();
}

} // namespace nubo
