#pragma once

#include "core/subscription.h"
#include "core/timerstate.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace nubo {

class ServiceLocator;
class TimerEngine;

/// The welcome-back card for QML: back from an absence that counted as a break;
/// start a new focus interval or leave the timer stopped. The greeting is chosen
/// once, so it does not change while the card is up. Follows the engine's state while the card is up.
class WelcomeBackViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString greeting READ greeting CONSTANT)
    /// "You were away for 25 minutes, so we paused your timer and counted it as a break."
    Q_PROPERTY(QString awayLine READ awayLine NOTIFY changed)
    Q_PROPERTY(QString startText READ startText CONSTANT)
    Q_PROPERTY(QString notNowText READ notNowText CONSTANT)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit WelcomeBackViewModel(QObject *parent = nullptr);
    explicit WelcomeBackViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~WelcomeBackViewModel() override;

    [[nodiscard]] QString greeting() const { return m_greeting; }
    [[nodiscard]] QString awayLine() const { return m_awayLine; }
    [[nodiscard]] static QString startText() { return QStringLiteral("Start focus"); }
    [[nodiscard]] static QString notNowText() { return QStringLiteral("Not now"); }

    /// "Start focus": a new work interval.
    Q_INVOKABLE void startFocus();
    /// "Not now": the timer stops.
    Q_INVOKABLE void notNow();
    /// Escape: the card goes away; the timer keeps waiting.
    Q_INVOKABLE void close();

    [[nodiscard]] static QString awayLineFor(const TimerState &state);

signals:
    void changed();

private:
    void onState();

    ServiceLocator &m_locator;
    TimerEngine &m_engine;
    TimerState m_state;
    QString m_greeting;
    QString m_awayLine;
    Subscription m_subscription;
};

} // namespace nubo
