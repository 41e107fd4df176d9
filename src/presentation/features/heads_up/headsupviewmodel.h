// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/subscription.h"
#include "core/timerstate.h"
#include "presentation/features/heads_up/headsupscreen.h"
#include "presentation/features/heads_up/warningchain.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace nubo {

class HeadsUpWatcher;
class ServiceLocator;
class TimerEngine;

/// The heads-up card for QML: the time to the break, the warning chain's current
/// step (each step with a duration moves on by itself), "Got it" and "Start now".
/// Marks the heads-up shown when created; follows the engine while it is up.
class HeadsUpViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Everything shown; replaced as a whole, and `changed` fires only when it differs.
    Q_PROPERTY(nubo::HeadsUpScreen screen READ screen NOTIFY changed)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit HeadsUpViewModel(QObject *parent = nullptr);
    explicit HeadsUpViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~HeadsUpViewModel() override;

    [[nodiscard]] const HeadsUpScreen &screen() const { return m_screen; }
    [[nodiscard]] const WarningChain &chain() const { return m_chain; }
    /// How long the current step still has; none on the last step.
    [[nodiscard]] std::optional<std::chrono::milliseconds> stepTimerInterval() const;

    /// "Got it": the heads-up is answered and the card closes.
    Q_INVOKABLE void gotIt();
    /// "Start now": a break right away.
    Q_INVOKABLE void startNow();
    /// The step timer ran out: on to the next step.
    void advance();

signals:
    void changed();

private:
    void scheduleNext();
    void update();

    ServiceLocator &m_locator;
    TimerEngine &m_engine;
    TimerState m_state;
    HeadsUpWatcher &m_watcher;
    WarningChain m_chain;
    int m_step = 0;
    HeadsUpScreen m_screen;
    QTimer m_stepTimer;
    Subscription m_subscription;
};

} // namespace nubo
