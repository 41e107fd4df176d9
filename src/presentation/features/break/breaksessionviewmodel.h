// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/features/break/breaksessioncontroller.h"
#include "presentation/features/break/breaksessionscreen.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace nubo {

class Greeter;

/// The break screen's view model: turns the controller's states into one
/// BreakSessionScreen, holds the emergency button's armed mark and the
/// completion countdown, and forwards the user's taps.
class BreakSessionViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The screen's enums read as BreakSessionViewModel.Active and so on in QML.
    QML_EXTENDED_NAMESPACE(nubo::BreakSessionScreen)
    /// Everything shown; replaced as a whole, and `changed` fires only when it differs.
    Q_PROPERTY(nubo::BreakSessionScreen screen READ screen NOTIFY changed)
public:
    using View = BreakSessionScreen::View;
    using Actions = BreakSessionScreen::Actions;

    static constexpr int completionSeconds = BreakSessionScreen::completionSeconds;

    /// Takes a fresh controller and the greeter from the process-wide locator (QML creates it).
    explicit BreakSessionViewModel(QObject *parent = nullptr);
    BreakSessionViewModel(std::unique_ptr<BreakSessionController> controller, Greeter &greeter,
                          QObject *parent = nullptr);
    /// Closes the controller.
    ~BreakSessionViewModel() override;

    /// The design canvas's scale for an available size: fit 1280 × 800, 1.0 to 2.0.
    [[nodiscard]] static double canvasScale(double width, double height);
    Q_INVOKABLE [[nodiscard]] double scaleFor(double width, double height) const { return canvasScale(width, height); }

    [[nodiscard]] const BreakSessionScreen &screen() const { return m_screen; }
    [[nodiscard]] bool emergencyArmed() const { return m_armed; }

    Q_INVOKABLE void snooze();
    Q_INVOKABLE void skip();
    /// The first tap arms the button, the second spends an emergency skip.
    Q_INVOKABLE void tapEmergencySkip();

    [[nodiscard]] BreakSessionController &controller() { return *m_controller; }
    /// The completion countdown's timer (1 s); tests shorten it.
    [[nodiscard]] QTimer &countdownTimer() { return m_countdown; }

signals:
    void changed();

private:
    void onState();
    void onCountdownTick();
    void update();

    std::unique_ptr<BreakSessionController> m_controller;
    Greeter &m_greeter;
    View m_view = View::Empty;
    bool m_armed = false;
    QStringList m_greetingParts{QString(), QString(), QString()};
    int m_ticks = 0;
    QTimer m_countdown;
    BreakSessionScreen m_screen;
};

} // namespace nubo
