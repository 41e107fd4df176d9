// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/break/breaksessionviewmodel.h"

#include "core/servicelocator.h"
#include "services/greeter.h"

#include <algorithm>

namespace nubo {

// The controller is created here and owned by the view model; the greeter is shared and only
// referenced.
BreakSessionViewModel::BreakSessionViewModel(QObject *parent)
    : BreakSessionViewModel(ServiceLocator::current().create<BreakSessionController>(),
                            ServiceLocator::current().get<Greeter>(), parent)
{
}

BreakSessionViewModel::BreakSessionViewModel(std::unique_ptr<BreakSessionController> controller, Greeter &greeter,
                                             QObject *parent)
    : QObject(parent), m_controller(std::move(controller)), m_greeter(greeter)
{
    m_countdown.setInterval(1000);
    connect(&m_countdown, &QTimer::timeout, this, &BreakSessionViewModel::onCountdownTick);
    connect(m_controller.get(), &StateHolderBase::stateChanged, this, &BreakSessionViewModel::onState);
    // Called once by hand so the first screen reflects the state the controller already took from
    // the engine.
    onState();
}

BreakSessionViewModel::~BreakSessionViewModel()
{
    // The countdown stops first so no tick can call into the controller while it closes.
    m_countdown.stop();
    m_controller->close();
}

// The smaller of the two ratios to 1280×800, kept within 1 to 2: 1920×1080 gives min(1.5, 1.35) =
// 1.35, and 1024×768 gives 1.
double BreakSessionViewModel::canvasScale(double width, double height)
{
    return std::clamp(std::min(width / 1280.0, height / 800.0), 1.0, 2.0);
}

void BreakSessionViewModel::onState()
{
    const BreakSessionState &state = m_controller->state();
    View next = View::Empty;
    if (std::holds_alternative<BreakSessionActive>(state))
        next = View::Active;
    else if (std::holds_alternative<BreakSessionCompleted>(state))
        next = View::Completed;
    else if (std::holds_alternative<BreakSessionEmergencySkipped>(state))
        next = View::Disappointed;

    // The active state changes every second, so entry and exit work runs only when the view itself
    // changes.
    if (next != m_view) {
        if (next == View::Completed) {
            const QString plain = tr("Nice stretch!");
            const QString named = tr("Nice stretch, {name}!");
            const QString line = m_greeter.line(plain, named);
            const auto name = m_greeter.name();
            const qsizetype at = named.indexOf(QStringLiteral("{name}"));
            // When the greeter chose the named line and a name exists, the template is split
            // around "{name}" (6 characters) so the view can shorten only the name; otherwise the
            // whole line goes in the first part.
            if (line != plain && name)
                m_greetingParts = {named.left(at), *name, named.mid(at + 6)};
            else
                m_greetingParts = {line, QString(), QString()};
            m_ticks = 0;
            m_countdown.start();
        } else if (m_view == View::Completed) {
            m_countdown.stop();
        }
        m_view = next;
    }
    update();
}

void BreakSessionViewModel::update()
{
    BreakSessionScreen next = BreakSessionScreen::of(m_controller->state(), m_armed, m_ticks, m_greetingParts);
    // The armed mark belongs to the button: it goes when the button does.
    if (next.actions != Actions::EmergencySkip)
        m_armed = false;
    // Repeated identical states emit nothing, so QML only rebinds on a real change.
    if (next == m_screen)
        return;
    m_screen = std::move(next);
    emit changed();
}

void BreakSessionViewModel::onCountdownTick()
{
    ++m_ticks;
    update();
    // Tick 6 first shows the count at 1, then hands control back to work.
    if (m_ticks >= completionSeconds) {
        m_countdown.stop();
        m_controller->continueWork();
    }
}

void BreakSessionViewModel::snooze()
{
    m_controller->snooze();
}

void BreakSessionViewModel::skip()
{
    m_controller->skip();
}

void BreakSessionViewModel::tapEmergencySkip()
{
    if (m_screen.actions != Actions::EmergencySkip)
        return;
    // The first tap only arms the button and changes its label; the second spends the skip.
    if (!m_armed) {
        m_armed = true;
        update();
        return;
    }
    m_controller->emergencySkip();
}

} // namespace nubo
