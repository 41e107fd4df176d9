// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/subscription.h"
#include "core/timerstate.h"
#include "presentation/features/catch_up/catchupscreen.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace nubo {

class ServiceLocator;
class TimerEngine;

/// The catch-up card for QML: a break held back during a call is about to start;
/// stretch now or, where the break mode lets the user snooze, later. Follows the engine's state while the card is up.
class CatchUpViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Everything shown; replaced as a whole, and `changed` fires only when it differs.
    Q_PROPERTY(nubo::CatchUpScreen screen READ screen NOTIFY changed)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit CatchUpViewModel(QObject *parent = nullptr);
    explicit CatchUpViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~CatchUpViewModel() override;

    [[nodiscard]] const CatchUpScreen &screen() const { return m_screen; }

    /// "Stretch now": the held break starts.
    Q_INVOKABLE void stretchNow();
    /// "Later": the break is snoozed; nothing when the mode does not allow it.
    Q_INVOKABLE void later();
    /// Escape: the card goes away and the countdown carries on.
    Q_INVOKABLE void close();

signals:
    void changed();

private:
    void onState();

    ServiceLocator &m_locator;
    TimerEngine &m_engine;
    TimerState m_state;
    CatchUpScreen m_screen;
    Subscription m_subscription;
};

} // namespace nubo
