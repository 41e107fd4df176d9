/*
 * Keeps the root view's appearance mode in step with the saved settings. It starts from the loaded
 * settings, listens to every save, and emits appearanceChanged only when the mode differs.
 */
#include "approot.h"

#include "data/repositories/settingsrepository.h"
#include "di/servicelocator.h"

namespace nubo {

AppRoot::AppRoot(QObject *parent) : AppRoot(ServiceLocator::current().get<SettingsRepository>(), parent) {}

AppRoot::AppRoot(SettingsRepository &settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_appearance(Mode(int(settings.load().appearance)))
{
    m_subscription = m_settings.changes().listen([this](const Settings &s) {
        const Mode next = Mode(int(s.appearance));
        if (next == m_appearance)
            return;
        m_appearance = next;
        emit appearanceChanged();
    });
}

} // namespace nubo
