// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/features/step_away/stepawayscreen.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace nubo {

class AppRouter;
class ServiceLocator;
class StepAwayController;

/// The step-away screen for QML: one StepAwayScreen over the screen's
/// StepAwayController (owned, closed with it); after starting it goes back to "/".
class StepAwayViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Everything shown; replaced as a whole, and `changed` fires only when it differs.
    Q_PROPERTY(nubo::StepAwayScreen screen READ screen NOTIFY changed)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit StepAwayViewModel(QObject *parent = nullptr);
    explicit StepAwayViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~StepAwayViewModel() override;

    [[nodiscard]] const StepAwayScreen &screen() const { return m_screen; }

    Q_INVOKABLE void select(int index);
    Q_INVOKABLE void customChanged(const QString &text);
    Q_INVOKABLE void start();
    /// Back to the timer screen.
    Q_INVOKABLE void back();

signals:
    void changed();

private:
    void onState();
    void update();

    std::unique_ptr<StepAwayController> m_controller;
    AppRouter &m_router;
    bool m_customEdited = false;
    StepAwayScreen m_screen;
};

} // namespace nubo
