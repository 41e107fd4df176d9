// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/shell/windowcontrols.h"

#include "core/servicelocator.h"
#include "presentation/log.h"
#include "services/window/windowservice.h"

namespace nubo {

WindowControls::WindowControls(QObject *parent) : QObject(parent) {}

WindowControls::WindowControls(WindowService &service, QObject *parent) : QObject(parent), m_service(&service) {}

// The service is looked up on the first zoom and cached, so later calls skip the locator.
void WindowControls::zoom()
{
    if (!m_service)
        m_service = &ServiceLocator::current().get<WindowService>();
    // A failed zoom is only logged; QML gets no result.
    if (const Status st = m_service->zoom(); !st)
        qCWarning(lcPresentation).noquote()
            << QStringLiteral("WindowControls: zoom failed: %1").arg(st.error().message);
}

} // namespace nubo
