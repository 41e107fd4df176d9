// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/subscription.h"
#include "core/timerstate.h"
#include "presentation/features/welcome_back/welcomebackscreen.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace nubo {

class ServiceLocator;
class TimerEngine;

/// The welcome-back card for QML: back from an absence that counted as a break;
/// start a new focus interval or leave the timer stopped. The greeting is chosen
/// once, so it does not change while the card is up; the away time follows the engine.
class WelcomeBackViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Everything shown; replaced as a whole, and `changed` fires only when it differs.
    Q_PROPERTY(nubo::WelcomeBackScreen screen READ screen NOTIFY changed)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit WelcomeBackViewModel(QObject *parent = nullptr);
    explicit WelcomeBackViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~WelcomeBackViewModel() override;

    [[nodiscard]] const WelcomeBackScreen &screen() const { return m_screen; }

    /// "Start focus": a new work interval.
    Q_INVOKABLE void startFocus();
    /// "Not now": the timer stops.
    Q_INVOKABLE void notNow();
    /// Escape: the card goes away; the timer keeps waiting.
    Q_INVOKABLE void close();

signals:
    void changed();

private:
    void onState();

    ServiceLocator &m_locator;
    TimerEngine &m_engine;
    TimerState m_state;
    WelcomeBackScreen m_screen;
    Subscription m_subscription;
};

} // namespace nubo
