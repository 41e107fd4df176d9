// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/subscription.h"
#include "core/timerstate.h"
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
class TimerEngine;
class TimerSummaryController;

/// The timer screen for QML: follows the engine's state and the screen's
/// TimerSummaryController (closed with it), turns them into one TimerScreen and sends
/// the user's commands to the engine.
class TimerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Everything shown; replaced as a whole, and `changed` fires only when it differs.
    Q_PROPERTY(nubo::TimerScreen screen READ screen NOTIFY changed)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit TimerViewModel(QObject *parent = nullptr);
    explicit TimerViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~TimerViewModel() override;

    [[nodiscard]] const TimerScreen &screen() const { return m_screen; }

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

private:
    void update();

    void setScreen(TimerScreen next);
    void setAsking(bool asking);

    TimerEngine &m_engine;
    TimerState m_state;
    std::unique_ptr<TimerSummaryController> m_summary;
    Greeter &m_greeter;
    ExternalLinks &m_links;
    AppRouter &m_router;
    std::function<void()> m_quit;
    TimerScreen m_screen;
    QTimer m_shareNoteTimer;
    Subscription m_subscription;
};

} // namespace nubo
