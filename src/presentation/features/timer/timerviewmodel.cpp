#include "presentation/features/timer/timerviewmodel.h"

#include "core/route/approuter.h"
#include "core/route/routename.h"
#include "core/servicelocator.h"
#include "presentation/shell/externallinks.h"
#include "services/greeter.h"
#include "services/tray/trayservice.h"
#include "presentation/features/timer/timercubit.h"
#include "presentation/features/timer/timersummarycubit.h"

#include <QCoreApplication>

namespace nubo {

TimerViewModel::TimerViewModel(QObject *parent) : TimerViewModel(ServiceLocator::current(), parent) {}

TimerViewModel::TimerViewModel(ServiceLocator &locator, QObject *parent)
    : QObject(parent),
      m_timer(locator.create<TimerCubit>()),
      m_summary(locator.create<TimerSummaryCubit>()),
      m_greeter(locator.get<Greeter>()),
      m_links(locator.get<ExternalLinks>()),
      m_router(locator.get<AppRouter>()),
      m_quit([&locator] {
          // The tray service tidies its item away before the process ends.
          if (locator.isRegistered<TrayService>())
              locator.get<TrayService>().quit();
          else
              QCoreApplication::quit();
      })
{
    m_screen = TimerScreen::of(m_timer->state(), m_summary->state(), m_greeter.name());
    connect(m_timer.get(), &StateHolderBase::stateChanged, this, &TimerViewModel::update);
    connect(m_summary.get(), &StateHolderBase::stateChanged, this, &TimerViewModel::update);
    m_shareNoteTimer.setSingleShot(true);
    m_shareNoteTimer.setInterval(shareNoteMs);
    connect(&m_shareNoteTimer, &QTimer::timeout, this, [this] {
        m_shareNote.clear();
        emit shareNoteChanged();
    });
}

TimerViewModel::~TimerViewModel()
{
    m_timer->close();
    m_summary->close();
}

void TimerViewModel::update()
{
    TimerScreen next = TimerScreen::of(m_timer->state(), m_summary->state(), m_greeter.name());
    const bool asking = m_askingStartAnyway && next.primary == TimerScreen::Primary::startAnyway;
    if (next == m_screen && asking == m_askingStartAnyway)
        return;
    m_askingStartAnyway = asking;
    m_screen = std::move(next);
    emit changed();
}

void TimerViewModel::primary()
{
    if (!m_screen.primaryEnabled)
        return;
    switch (m_screen.primary) {
    case TimerScreen::Primary::start: m_timer->start(); break;
    case TimerScreen::Primary::resume: m_timer->resume(); break;
    case TimerScreen::Primary::pause: m_timer->pause(); break;
    case TimerScreen::Primary::startAnyway:
        m_askingStartAnyway = true;
        emit changed();
        break;
    }
}

void TimerViewModel::startAnyway()
{
    if (!m_askingStartAnyway)
        return;
    m_askingStartAnyway = false;
    m_timer->startAnyway();
    emit changed();
}

void TimerViewModel::cancelStartAnyway()
{
    if (!std::exchange(m_askingStartAnyway, false))
        return;
    emit changed();
}

void TimerViewModel::takeBreakNow()
{
    if (m_screen.takeBreakEnabled)
        m_timer->takeBreakNow();
}

void TimerViewModel::endStepAway()
{
    m_timer->endStepAway();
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

void TimerViewModel::share(const QRectF &anchor)
{
    const std::optional<QRect> rect = anchor.isEmpty() ? std::nullopt : std::optional(anchor.toAlignedRect());
    m_shareNote = m_links.shareSite(rect);
    emit shareNoteChanged();
    m_shareNoteTimer.start();
}

void TimerViewModel::quit()
{
    m_quit();
}

} // namespace nubo
