#pragma once

#include "core/stateholder.h"
#include "core/subscription.h"
#include "core/timerstate.h"

namespace nubo {

class TimerEngine;

/// Mirrors the engine's state for one screen and forwards the user's commands.
class TimerCubit : public StateHolder<TimerState> {
    Q_OBJECT
public:
    explicit TimerCubit(TimerEngine &engine, QObject *parent = nullptr);

    void start();
    void startAnyway();
    void stop();
    void pause();
    void resume();
    void takeBreakNow();
    void acceptCatchUp();
    void declineCatchUp();
    void endStepAway();

protected:
    void aboutToClose() override;

private:
    TimerEngine &m_engine;
    Subscription m_subscription;
};

} // namespace nubo
