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

/// The catch-up card for QML: a break held back during a call is about to start;
/// stretch now or, where the break mode lets the user snooze, later. Follows the engine's state while the card is up.
class CatchUpViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    /// "We held it back while you were busy. Starting in 0:25."
    Q_PROPERTY(QString startingText READ startingText NOTIFY changed)
    Q_PROPERTY(QString stretchText READ stretchText CONSTANT)
    Q_PROPERTY(QString laterText READ laterText CONSTANT)
    /// Whether "Later" is offered; fixed when the card opens.
    Q_PROPERTY(bool canLater READ canLater CONSTANT)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit CatchUpViewModel(QObject *parent = nullptr);
    explicit CatchUpViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~CatchUpViewModel() override;

    [[nodiscard]] static QString title() { return QStringLiteral("You missed a break"); }
    [[nodiscard]] QString startingText() const { return m_startingText; }
    [[nodiscard]] static QString stretchText() { return QStringLiteral("Stretch now"); }
    [[nodiscard]] static QString laterText() { return QStringLiteral("Later"); }
    [[nodiscard]] bool canLater() const { return m_canLater; }

    /// "Stretch now": the held break starts.
    Q_INVOKABLE void stretchNow();
    /// "Later": the break is snoozed; nothing when the mode does not allow it.
    Q_INVOKABLE void later();
    /// Escape: the card goes away and the countdown carries on.
    Q_INVOKABLE void close();

    [[nodiscard]] static QString startingTextFor(const TimerState &state);

signals:
    void changed();

private:
    void onState();

    ServiceLocator &m_locator;
    TimerEngine &m_engine;
    TimerState m_state;
    bool m_canLater = false;
    QString m_startingText;
    Subscription m_subscription;
};

} // namespace nubo
