// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/timer/timerviewmodel.h"

#include "core/route/approuter.h"
#include "core/route/routename.h"
#include "core/servicelocator.h"
#include "presentation/features/timer/timersummarycontroller.h"
#include "presentation/shell/externallinks.h"
#include "services/greeter.h"
#include "services/timerengine.h"
#include "services/tray/trayservice.h"

#include <QCoreApplication>

namespace nubo {

// QML builds it with no arguments, so it delegates to the process-wide locator.
TimerViewModel::TimerViewModel(QObject *parent) : TimerViewModel(ServiceLocator::current(), parent) {}

// Members are initialised in header order, so m_engine is bound before m_state reads it. The quit
// action captures the locator by reference, so the locator must outlive this object unless
// setQuitAction replaces it.
TimerViewModel::TimerViewModel(ServiceLocator &locator, QObject *parent)
    : QObject(parent), m_engine(locator.get<TimerEngine>()), m_state(m_engine.state()),
      m_summary(locator.create<TimerSummaryController>()), m_greeter(locator.get<Greeter>()),
      m_links(locator.get<ExternalLinks>()), m_router(locator.get<AppRouter>()), m_quit([&locator] {
          // The tray service tidies its item away before the process ends.
          if (locator.isRegistered<TrayService>())
              locator.get<TrayService>().quit();
          else
              QCoreApplication::quit();
      })
{
    // The screen is built once before any listener can call update().
    m_screen = TimerScreen::of(m_state, m_summary->state(), m_greeter.name());
    m_subscription = m_engine.states().listen([this](const TimerState &s) {
        m_state = s;
        update();
    });
    // A changed summary rebuilds the screen just as a new engine state does.
    connect(m_summary.get(), &StateHolderBase::stateChanged, this, &TimerViewModel::update);
    m_shareNoteTimer.setSingleShot(true);
    m_shareNoteTimer.setInterval(shareNoteMs);
    // Clears only the note and keeps the rest of the current screen.
    connect(&m_shareNoteTimer, &QTimer::timeout, this, [this] {
        TimerScreen next = m_screen;
        next.shareNote.clear();
        setScreen(std::move(next));
    });
}

// The engine listener is cancelled before the summary closes, so no engine state reaches update()
// during teardown.
TimerViewModel::~TimerViewModel()
{
    m_subscription.cancel();
    m_summary->close();
}

// The question stays open only while the button still offers Start anyway. For example, if the
// engine starts running and the button turns to Pause, the question closes. The share note is
// carried over, so an engine tick does not drop it before its timer clears it.
void TimerViewModel::update()
{
    TimerScreen next = TimerScreen::of(m_state, m_summary->state(), m_greeter.name());
    next.askingStartAnyway = m_screen.askingStartAnyway && next.primary == TimerScreen::Primary::startAnyway;
    next.shareNote = m_screen.shareNote;
    setScreen(std::move(next));
}

// Equal screens emit nothing, so QML rebinds only on a real change.
void TimerViewModel::setScreen(TimerScreen next)
{
    if (next == m_screen)
        return;
    m_screen = std::move(next);
    emit changed();
}

void TimerViewModel::primary()
{
    if (!m_screen.primaryEnabled)
        return;
    switch (m_screen.primary) {
    case TimerScreen::Primary::start: m_engine.start(); break;
    case TimerScreen::Primary::resume: m_engine.resume(); break;
    case TimerScreen::Primary::pause: m_engine.pause(); break;
    // Start anyway does not reach the engine here; it first opens the question, which
    // startAnyway() answers.
    case TimerScreen::Primary::startAnyway: setAsking(true); break;
    }
}

// A call while no question is shown does nothing. The question closes before the engine is told.
void TimerViewModel::startAnyway()
{
    if (!m_screen.askingStartAnyway)
        return;
    setAsking(false);
    m_engine.startAnyway();
}

void TimerViewModel::cancelStartAnyway()
{
    setAsking(false);
}

void TimerViewModel::setAsking(bool asking)
{
    TimerScreen next = m_screen;
    next.askingStartAnyway = asking;
    setScreen(std::move(next));
}

void TimerViewModel::takeBreakNow()
{
    if (m_screen.takeBreakEnabled)
        m_engine.takeBreakNow();
}

void TimerViewModel::endStepAway()
{
    m_engine.endStepAway();
}

void TimerViewModel::openStepAway()
{
    if (m_screen.stepAwayEnabled)
        m_router.go(routes::path(RouteName::stepAway));
}

void TimerViewModel::openStats()
{
    m_router.go(routes::path(RouteName::stats));
}

void TimerViewModel::openSettings()
{
    m_router.go(routes::path(RouteName::settings));
}

void TimerViewModel::about()
{
    m_links.openSite();
}

// toAlignedRect gives the smallest integer rectangle that covers the anchor, so (10.5, 4, 20, 8)
// becomes (10, 4, 21, 8). Starting an active QTimer restarts it, so a second share within 2000 ms
// keeps the note up for another 2000 ms.
void TimerViewModel::share(const QRectF &anchor)
{
    const std::optional<QRect> rect = anchor.isEmpty() ? std::nullopt : std::optional(anchor.toAlignedRect());
    TimerScreen next = m_screen;
    next.shareNote = m_links.shareSite(rect);
    setScreen(std::move(next));
    m_shareNoteTimer.start();
}

void TimerViewModel::quit()
{
    m_quit();
}

} // namespace nubo
