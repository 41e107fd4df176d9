#include "presentation/features/catch_up/catchupviewmodel.h"

#include "core/breakrules.h"
#include "core/servicelocator.h"
#include "core/timeformat.h"
#include "data/repositories/settingsrepository.h"
#include "services/timerengine.h"
#include "services/window/windowservice.h"

namespace nubo {

CatchUpViewModel::CatchUpViewModel(QObject *parent) : CatchUpViewModel(ServiceLocator::current(), parent) {}

CatchUpViewModel::CatchUpViewModel(ServiceLocator &locator, QObject *parent)
    : QObject(parent), m_locator(locator), m_engine(locator.get<TimerEngine>()), m_state(m_engine.state())
{
    // Before the break has begun, only the mode decides whether it may be put off.
    const BreakMode mode = locator.get<SettingsRepository>().load().breakMode;
    m_canLater = BreakRules::permissionsFor(Duration::zero(), 0, mode, Duration::zero()).canSnooze;
    m_startingText = startingTextFor(m_state);
    m_subscription = m_engine.states().listen([this](const TimerState &s) {
        m_state = s;
        onState();
    });
}

CatchUpViewModel::~CatchUpViewModel() = default;

void CatchUpViewModel::stretchNow()
{
    m_engine.acceptCatchUp();
}

void CatchUpViewModel::later()
{
    if (m_canLater)
        m_engine.declineCatchUp();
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
    QString text = startingTextFor(m_state);
    if (text == m_startingText)
        return;
    m_startingText = std::move(text);
    emit changed();
}

} // namespace nubo
