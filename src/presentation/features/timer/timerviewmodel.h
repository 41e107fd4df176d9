#pragma once

#include "presentation/features/timer/timerscreen.h"

#include <QObject>
#include <QRectF>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace nubo {

class AppRouter;
class ExternalLinks;
class Greeter;
class ServiceLocator;
class TimerCubit;
class TimerSummaryCubit;

/// The timer screen for QML: owns the screen's TimerCubit and TimerSummaryCubit
/// (closed with it) and turns their states into display-ready values. `changed`
/// fires only when something shown actually changed.
class TimerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool away READ away NOTIFY changed)
    Q_PROPERTY(bool working READ working NOTIFY changed)
    Q_PROPERTY(bool hasClock READ hasClock NOTIFY changed)
    Q_PROPERTY(QString clock READ clock NOTIFY changed)
    Q_PROPERTY(QString clockNote READ clockNote NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(double ring READ ring NOTIFY changed)
    Q_PROPERTY(QString sprite READ sprite NOTIFY changed)
    Q_PROPERTY(QString primaryText READ primaryText NOTIFY changed)
    Q_PROPERTY(bool primaryEnabled READ primaryEnabled NOTIFY changed)
    Q_PROPERTY(bool takeBreakEnabled READ takeBreakEnabled NOTIFY changed)
    Q_PROPERTY(bool stepAwayEnabled READ stepAwayEnabled NOTIFY changed)
    Q_PROPERTY(QString modeText READ modeText NOTIFY changed)
    Q_PROPERTY(QString breaksText READ breaksText NOTIFY changed)
    Q_PROPERTY(QString focusText READ focusText NOTIFY changed)
    Q_PROPERTY(QString streakText READ streakText NOTIFY changed)
    Q_PROPERTY(bool waterVisible READ waterVisible NOTIFY changed)
    Q_PROPERTY(QString waterText READ waterText NOTIFY changed)
    Q_PROPERTY(QString awayClock READ awayClock NOTIFY changed)
    /// Start was pressed outside the working hours: the question stands in place of the button.
    Q_PROPERTY(bool askingStartAnyway READ askingStartAnyway NOTIFY changed)
    /// "Link copied" for a moment after sharing, otherwise empty.
    Q_PROPERTY(QString shareNote READ shareNote NOTIFY shareNoteChanged)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit TimerViewModel(QObject *parent = nullptr);
    explicit TimerViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~TimerViewModel() override;

    [[nodiscard]] const TimerScreen &screen() const { return m_screen; }
    [[nodiscard]] bool away() const { return m_screen.away; }
    [[nodiscard]] bool working() const { return m_screen.working; }
    [[nodiscard]] bool hasClock() const { return m_screen.hasClock; }
    [[nodiscard]] QString clock() const { return m_screen.clock; }
    [[nodiscard]] QString clockNote() const { return m_screen.clockNote; }
    [[nodiscard]] QString caption() const { return m_screen.caption; }
    [[nodiscard]] double ring() const { return m_screen.ring; }
    [[nodiscard]] QString sprite() const { return m_screen.sprite; }
    [[nodiscard]] QString primaryText() const { return m_screen.primaryText; }
    [[nodiscard]] bool primaryEnabled() const { return m_screen.primaryEnabled; }
    [[nodiscard]] bool takeBreakEnabled() const { return m_screen.takeBreakEnabled; }
    [[nodiscard]] bool stepAwayEnabled() const { return m_screen.stepAwayEnabled; }
    [[nodiscard]] QString modeText() const { return m_screen.modeText; }
    [[nodiscard]] QString breaksText() const { return m_screen.breaksText; }
    [[nodiscard]] QString focusText() const { return m_screen.focusText; }
    [[nodiscard]] QString streakText() const { return m_screen.streakText; }
    [[nodiscard]] bool waterVisible() const { return m_screen.waterVisible; }
    [[nodiscard]] QString waterText() const { return m_screen.waterText; }
    [[nodiscard]] QString awayClock() const { return m_screen.awayClock; }
    [[nodiscard]] QString shareNote() const { return m_shareNote; }
    [[nodiscard]] bool askingStartAnyway() const { return m_askingStartAnyway; }

    /// Start, Resume or Pause, whichever the button shows; nothing when disabled.
    Q_INVOKABLE void primary();
    /// The answers to "Start anyway until the end of the day?".
    Q_INVOKABLE void startAnyway();
    Q_INVOKABLE void cancelStartAnyway();
    Q_INVOKABLE void takeBreakNow();
    Q_INVOKABLE void endStepAway();
    Q_INVOKABLE void openStepAway();
    Q_INVOKABLE void openStats();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void about();
    /// `anchor`: the More button on screen; an empty rectangle when unknown.
    Q_INVOKABLE void share(const QRectF &anchor);
    Q_INVOKABLE void quit();

    /// What Quit runs; by default the application's quit.
    void setQuitAction(std::function<void()> action) { m_quit = std::move(action); }

    static constexpr int shareNoteMs = 2000;

signals:
    void changed();
    void shareNoteChanged();

private:
    void update();

    std::unique_ptr<TimerCubit> m_timer;
    std::unique_ptr<TimerSummaryCubit> m_summary;
    Greeter &m_greeter;
    ExternalLinks &m_links;
    AppRouter &m_router;
    std::function<void()> m_quit;
    TimerScreen m_screen;
    QString m_shareNote;
    bool m_askingStartAnyway = false;
    QTimer m_shareNoteTimer;
};

} // namespace nubo
