#include "presentation/features/welcome_back/welcomebackviewmodel.h"

#include "core/servicelocator.h"
#include "presentation/features/welcome_back/awaytext.h"
#include "services/greeter.h"
#include "services/timerengine.h"
#include "services/window/windowservice.h"

namespace nubo {

WelcomeBackViewModel::WelcomeBackViewModel(QObject *parent) : WelcomeBackViewModel(ServiceLocator::current(), parent) {}

WelcomeBackViewModel::WelcomeBackViewModel(ServiceLocator &locator, QObject *parent)
    : QObject(parent), m_locator(locator), m_engine(locator.get<TimerEngine>()), m_state(m_engine.state()),
      m_greeting(locator.get<Greeter>().line(QStringLiteral("Welcome back!"), QStringLiteral("Welcome back, {name}!"))),
      m_awayLine(awayLineFor(m_state))
{
    m_subscription = m_engine.states().listen([this](const TimerState &s) {
        m_state = s;
        onState();
    });
}

WelcomeBackViewModel::~WelcomeBackViewModel() = default;

void WelcomeBackViewModel::startFocus()
{
    m_engine.start();
}

void WelcomeBackViewModel::notNow()
{
    m_engine.stop();
}

void WelcomeBackViewModel::close()
{
    m_locator.get<WindowService>().onWindowClose();
}

QString WelcomeBackViewModel::awayLineFor(const TimerState &state)
{
    const auto *back = std::get_if<TimerWelcomeBack>(&state);
    return QStringLiteral("You were away for %1, so we paused your timer and counted it as a break.")
        .arg(awayText(back ? back->awayFor : Duration::zero()));
}

void WelcomeBackViewModel::onState()
{
    QString line = awayLineFor(m_state);
    if (line == m_awayLine)
        return;
    m_awayLine = std::move(line);
    emit changed();
}

} // namespace nubo
