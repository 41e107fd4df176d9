/*
 * Keeps one screen's copy of the engine state current through a subscription made at construction,
 * and passes each user command straight to the engine. aboutToClose cancels the subscription, so
 * no later engine state reaches this holder.
 */
#include "presentation/features/timer/timercubit.h"

#include "services/timerengine.h"

namespace nubo {

TimerCubit::TimerCubit(TimerEngine &engine, QObject *parent)
    : StateHolder<TimerState>(engine.state(), parent), m_engine(engine)
{
    m_subscription = m_engine.states().listen([this](const TimerState &s) { emitState(s); });
}

void TimerCubit::aboutToClose()
{
    m_subscription.cancel();
}

void TimerCubit::start() { m_engine.start(); }
void TimerCubit::startAnyway() { m_engine.startAnyway(); }
void TimerCubit::stop() { m_engine.stop(); }
void TimerCubit::pause() { m_engine.pause(); }
void TimerCubit::resume() { m_engine.resume(); }
void TimerCubit::takeBreakNow() { m_engine.takeBreakNow(); }
void TimerCubit::acceptCatchUp() { m_engine.acceptCatchUp(); }
void TimerCubit::declineCatchUp() { m_engine.declineCatchUp(); }
void TimerCubit::endStepAway() { m_engine.endStepAway(); }

} // namespace nubo
