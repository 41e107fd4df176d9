#include "application.h"

#include "core/log.h"
#include "data/repositories/settingsrepository.h"
#include "data/sources/local/statsdatabase.h"

#include <QCoreApplication>

#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace nubo {

namespace {
const QString onboardingPath = QStringLiteral("/onboarding");
const QString timerPath = QStringLiteral("/");
} // namespace

Application::Application(LocatorConfig config, QObject *parent) : QObject(parent), m_config(std::move(config)) {}

Application::~Application()
{
    // The window and its views go before the services they look at.
    m_engine.reset();
}

Status Application::start()
{
    // 2. Stores open and registrations made.
    if (const Status st = setupServiceLocator(m_locator, m_config); !st)
        return st;
    ServiceLocator::setCurrent(&m_locator);

    // Buffered record writes are at risk when the session ends: hand them to the disk.
    if (auto *app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            if (const Status st = m_locator.get<StatsDatabase>().flush(); !st)
                logLine(QStringLiteral("Application: flushing the record store failed: %1").arg(st.error().message));
        });
    }

    // 3-5. Window, tray and background services come with their own modules.

    // 6. The root view.
    const Settings settings = m_locator.get<SettingsRepository>().load();
    const QString path = settings.onboardingDone ? timerPath : onboardingPath;
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->setInitialProperties({{QStringLiteral("currentPath"), path}});
    m_engine->load(QUrl(QStringLiteral("qrc:/Nubo/qml/Main.qml")));
    const auto roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!m_window)
        return Error{QStringLiteral("the main window could not be created")};

    // 7. The popover on its first page.
    m_window->show();
    return ok();
}

QString Application::currentPath() const
{
    return m_window ? m_window->property("currentPath").toString() : QString();
}

} // namespace nubo
