#pragma once

#include "presentation/features/break/breaksessioncontroller.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <memory>

namespace nubo {

class Greeter;

/// The break screen's view model: turns the controller's states into the texts
/// and choices the page shows, holds the emergency button's armed mark and the
/// completion countdown, and forwards the user's taps.
class BreakSessionViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(View view READ view NOTIFY changed)
    Q_PROPERTY(QString exerciseId READ exerciseId NOTIFY exerciseChanged)
    Q_PROPERTY(QString title READ title NOTIFY exerciseChanged)
    Q_PROPERTY(QString instruction READ instruction NOTIFY exerciseChanged)
    Q_PROPERTY(QString placeholderAnimation READ placeholderAnimation NOTIFY exerciseChanged)
    Q_PROPERTY(QString videoAsset READ videoAsset NOTIFY exerciseChanged)
    Q_PROPERTY(int dotCount READ dotCount NOTIFY changed)
    Q_PROPERTY(int dotIndex READ dotIndex NOTIFY changed)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)
    Q_PROPERTY(QString segmentText READ segmentText NOTIFY changed)
    Q_PROPERTY(QString nextUpText READ nextUpText NOTIFY changed)
    Q_PROPERTY(Actions actions READ actions NOTIFY changed)
    Q_PROPERTY(QString lockedText READ lockedText NOTIFY changed)
    Q_PROPERTY(double unlockProgress READ unlockProgress NOTIFY changed)
    Q_PROPERTY(QString emergencyLabel READ emergencyLabel NOTIFY changed)
    Q_PROPERTY(QString greeting READ greeting NOTIFY changed)
    /// The greeting as [before the name, the name, after it]; a line without the
    /// name is all in the first. The view shortens only the name to fit.
    Q_PROPERTY(QStringList greetingParts READ greetingParts NOTIFY changed)
    Q_PROPERTY(QString summaryChip READ summaryChip NOTIFY changed)
    Q_PROPERTY(QString streakChip READ streakChip NOTIFY changed)
    Q_PROPERTY(QString notSavedText READ notSavedText NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY countdownChanged)
    Q_PROPERTY(bool showCount READ showCount NOTIFY countdownChanged)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY countdownChanged)
    Q_PROPERTY(QString skipsLeftLine READ skipsLeftLine NOTIFY changed)
public:
    enum class View { Empty, Active, Completed, Disappointed };
    Q_ENUM(View)
    enum class Actions { None, SnoozeAndSkip, Skip, LockedSkip, EmergencySkip, NoSkipsLeft };
    Q_ENUM(Actions)

    static constexpr int completionSeconds = 6;

    /// Takes a fresh controller and the greeter from the process-wide locator (QML creates it).
    explicit BreakSessionViewModel(QObject *parent = nullptr);
    BreakSessionViewModel(std::unique_ptr<BreakSessionController> controller, Greeter &greeter, QObject *parent = nullptr);
    /// Closes the controller.
    ~BreakSessionViewModel() override;

    /// The design canvas's scale for an available size: fit 1280 × 800, 1.0 to 2.0.
    [[nodiscard]] static double canvasScale(double width, double height);
    Q_INVOKABLE [[nodiscard]] double scaleFor(double width, double height) const { return canvasScale(width, height); }

    [[nodiscard]] View view() const;
    [[nodiscard]] QString exerciseId() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString instruction() const;
    /// The exercise's animation, or "cheering" when no animation has that name.
    [[nodiscard]] QString placeholderAnimation() const;
    [[nodiscard]] QString videoAsset() const;
    [[nodiscard]] int dotCount() const;
    [[nodiscard]] int dotIndex() const;
    [[nodiscard]] QString remainingText() const;
    [[nodiscard]] QString segmentText() const;
    /// "Next up: …", empty in the last segment.
    [[nodiscard]] QString nextUpText() const;
    [[nodiscard]] Actions actions() const;
    [[nodiscard]] QString lockedText() const;
    [[nodiscard]] double unlockProgress() const;
    [[nodiscard]] bool emergencyArmed() const { return m_armed; }
    [[nodiscard]] QString emergencyLabel() const;
    [[nodiscard]] QString greeting() const { return m_greetingParts.join(QString()); }
    [[nodiscard]] QStringList greetingParts() const { return m_greetingParts; }
    [[nodiscard]] QString summaryChip() const;
    [[nodiscard]] QString streakChip() const;
    /// On the completion view when the break's record could not be written; else empty.
    [[nodiscard]] QString notSavedText() const;
    /// 6 − ticks of the completion countdown, shown within 1 to 3.
    [[nodiscard]] int count() const { return std::clamp(completionSeconds - m_ticks, 1, 3); }
    /// The big number shows for the last three seconds.
    [[nodiscard]] bool showCount() const { return completionSeconds - m_ticks <= 3; }
    [[nodiscard]] QString countdownText() const;
    [[nodiscard]] QString skipsLeftLine() const;

    Q_INVOKABLE void snooze();
    Q_INVOKABLE void skip();
    /// The first tap arms the button, the second spends an emergency skip.
    Q_INVOKABLE void tapEmergencySkip();

    [[nodiscard]] BreakSessionController &controller() { return *m_controller; }
    /// The completion countdown's timer (1 s); tests shorten it.
    [[nodiscard]] QTimer &countdownTimer() { return m_countdown; }

signals:
    void changed();
    /// The exercise on screen is another one (its media views start afresh).
    void exerciseChanged();
    void countdownChanged();

private:
    void onState();
    void onCountdownTick();
    [[nodiscard]] const BreakSessionActive *active() const;

    std::unique_ptr<BreakSessionController> m_controller;
    Greeter &m_greeter;
    View m_view = View::Empty;
    QString m_exerciseId;
    bool m_armed = false;
    QStringList m_greetingParts{QString(), QString(), QString()};
    int m_ticks = 0;
    QTimer m_countdown;
};

} // namespace nubo
