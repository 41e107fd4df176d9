// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/features/onboarding/onboardingscreen.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace nubo {

class AppRouter;
class OnboardingController;
class ServiceLocator;
struct OnboardingInput;

/// The first-run walk-through for QML: one OnboardingScreen over the screen's
/// OnboardingController (owned, closed with it), and the user's answers passed to it;
/// once the answers are saved it goes to "/".
class OnboardingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Everything shown; replaced as a whole, and `changed` fires only when it differs.
    Q_PROPERTY(nubo::OnboardingScreen screen READ screen NOTIFY changed)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit OnboardingViewModel(QObject *parent = nullptr);
    explicit OnboardingViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~OnboardingViewModel() override;

    [[nodiscard]] const OnboardingScreen &screen() const { return m_screen; }

    [[nodiscard]] OnboardingController &controller() { return *m_controller; }

    /// The primary button: finish on the last step, otherwise the next step.
    Q_INVOKABLE void primary();
    Q_INVOKABLE void back();
    /// Enter in the name field.
    Q_INVOKABLE void nameEntered();
    Q_INVOKABLE void nameChanged(const QString &text);
    Q_INVOKABLE void chooseWork(int index);
    Q_INVOKABLE void chooseMode(int index);
    Q_INVOKABLE void setWaterEnabled(bool on);
    Q_INVOKABLE void chooseWaterInterval(int index);
    Q_INVOKABLE void chooseWaterGoal(int index);
    Q_INVOKABLE void setPauseWhenAway(bool on);
    Q_INVOKABLE void setHoldDuringCalls(bool on);
    Q_INVOKABLE void setHeadsUp(bool on);
    Q_INVOKABLE void setLaunchAtLogin(bool on);

signals:
    void changed();

private:
    void onState();
    void update();

    std::unique_ptr<OnboardingController> m_controller;
    AppRouter &m_router;
    int m_shownStep = 0;
    // A mode was picked on the rhythm card since it was shown.
    bool m_modePicked = false;
    OnboardingScreen m_screen;
};

} // namespace nubo
