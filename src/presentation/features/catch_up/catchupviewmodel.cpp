#include "presentation/features/catch_up/catchupviewmodel.h"

#include "core/breakrules.h"
#include "core/servicelocator.h"
#include "core/timeformat.h"
#include "data/repositories/settingsrepository.h"
#include "presentation/features/timer/timercubit.h"
#include "services/window/windowservice.h"

namespace nubo {

CatchUpViewModel::CatchUpViewModel(QObject *parent) : CatchUpViewModel(ServiceLocator::current(), parent) {}

CatchUpViewModel::CatchUpViewModel(ServiceLocator &locator, QObject *parent)
    : QObject(parent), m_locator(locator), m_timer(locator.create<TimerCubit>())
{
    // Before the break has begun, only the mode decides whether it may be put off.
    const BreakMode mode = locator.get<SettingsRepository>().load().breakMode;
    m_canLater = BreakRules::permissionsFor(Duration::zero(), 0, mode, Duration::zero()).canSnooze;
    m_startingText = startingTextFor(m_timer->state());
    connect(m_timer.get(), &StateHolderBase::stateChanged, this, &CatchUpViewModel::onState);
}

CatchUpViewModel::~CatchUpViewModel()
{
    m_timer->close();
}

void CatchUpViewModel::stretchNow()
{
    m_timer->acceptCatchUp();
}

void CatchUpViewModel::later()
{
    if (m_canLater)
        m_timer->declineCatchUp();
}

void CatchUpViewModel::close()
{
    m_locator.get<WindowService>().onWindowClose();
}

QString CatchUpViewModel::startingTextFor(const TimerState &state)
{
    const auto *catchUp = std::get_if<TimerCatchUp>(&state);
    return QStringLiteral("We held it back while you were busy. Starting in %1.")
        .arg(formatShortClock(catchUp ? catchUp->remaining : Duration::zero()));
}

void CatchUpViewModel::onState()
{
    QString text = startingTextFor(m_timer->state());
    if (text == m_startingText)
        return;
    m_startingText = std::move(text);
    emit changed();
}

} // namespace nubo
