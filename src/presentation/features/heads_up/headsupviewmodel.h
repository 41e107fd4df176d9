#pragma once

#include "core/subscription.h"
#include "core/timerstate.h"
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
/// Marks the heads-up shown when created; owns the card's TimerController.
class HeadsUpViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// "Break in 0:45"; 0:00 outside the final minute.
    Q_PROPERTY(QString breakInText READ breakInText NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    /// The current step's animation, by member name.
    Q_PROPERTY(QString sprite READ sprite NOTIFY changed)
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(QString gotItText READ gotItText CONSTANT)
    Q_PROPERTY(QString startNowText READ startNowText CONSTANT)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit HeadsUpViewModel(QObject *parent = nullptr);
    explicit HeadsUpViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~HeadsUpViewModel() override;

    [[nodiscard]] QString breakInText() const { return m_breakInText; }
    [[nodiscard]] QString message() const;
    [[nodiscard]] QString sprite() const;
    [[nodiscard]] int step() const { return m_step; }
    [[nodiscard]] static QString gotItText() { return QStringLiteral("Got it"); }
    [[nodiscard]] static QString startNowText() { return QStringLiteral("Start now"); }
    [[nodiscard]] const WarningChain &chain() const { return m_chain; }
    /// How long the current step still has; none on the last step.
    [[nodiscard]] std::optional<std::chrono::milliseconds> stepTimerInterval() const;

    /// "Got it": the heads-up is answered and the card closes.
    Q_INVOKABLE void gotIt();
    /// "Start now": a break right away.
    Q_INVOKABLE void startNow();
    /// The step timer ran out: on to the next step.
    void advance();

    [[nodiscard]] static QString breakInTextFor(const TimerState &state);

signals:
    void changed();

private:
    void scheduleNext();
    void onState();

    ServiceLocator &m_locator;
    TimerEngine &m_engine;
    TimerState m_state;
    HeadsUpWatcher &m_watcher;
    WarningChain m_chain;
    int m_step = 0;
    QString m_breakInText;
    QTimer m_stepTimer;
    Subscription m_subscription;
};

} // namespace nubo
