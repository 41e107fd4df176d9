// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/features/settings/settingspane.h"
#include "presentation/features/settings/settingsscreen.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace nubo {

class AppRouter;
class ServiceLocator;
class SettingsController;
struct SettingsLoaded;

/// The settings window for QML: one SettingsScreen over the screen's
/// SettingsController (owned, closed with it), the selected pane, which follows the
/// route's "pane" parameter, and the user's changes passed to the controller.
class SettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Everything shown; replaced as a whole, and `changed` fires only when it differs.
    Q_PROPERTY(nubo::SettingsScreen screen READ screen NOTIFY changed)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit SettingsViewModel(QObject *parent = nullptr);
    explicit SettingsViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~SettingsViewModel() override;

    [[nodiscard]] const SettingsScreen &screen() const { return m_screen; }
    [[nodiscard]] SettingsPane pane() const { return m_pane; }

    [[nodiscard]] SettingsController &controller() { return *m_controller; }

    Q_INVOKABLE void selectPane(int index);
    Q_INVOKABLE void chooseWork(int index);
    Q_INVOKABLE void customWorkChanged(const QString &text);
    /// While typing: the error shows at once, but nothing is saved before the
    /// text is committed (customWorkChanged).
    Q_INVOKABLE void customWorkTyped(const QString &text);
    Q_INVOKABLE void chooseBreak(int index);
    Q_INVOKABLE void setHeadsUp(bool on);
    Q_INVOKABLE void chooseGoal(int index);
    Q_INVOKABLE void acceptSuggestion();
    Q_INVOKABLE void dismissSuggestion();
    Q_INVOKABLE void chooseMode(int index);
    /// The slider's value, rounded to a whole percent.
    Q_INVOKABLE void setSkipUnlockPercent(double value);
    /// "{n}%" for the slider's value while it is dragged.
    Q_INVOKABLE QString percentText(double value) const;
    Q_INVOKABLE void chooseEmergency(int index);
    Q_INVOKABLE void setExerciseEnabled(const QString &id, bool on);
    Q_INVOKABLE void setWaterEnabled(bool on);
    Q_INVOKABLE void chooseWaterInterval(int index);
    Q_INVOKABLE void chooseWaterGoal(int index);
    Q_INVOKABLE void setWaterPreset(int position, int ml);
    /// "Enter 50 to 2000" for a typed amount outside the presets' range, else empty.
    Q_INVOKABLE QString presetError(const QString &text) const;
    Q_INVOKABLE void setPauseWhenAway(bool on);
    Q_INVOKABLE void setHoldDuringCalls(bool on);
    Q_INVOKABLE void setDoNotDisturb(bool on);
    Q_INVOKABLE void chooseIdle(int index);
    Q_INVOKABLE void setUserName(const QString &name);
    /// The typed name cut to its first 30 user-perceived characters.
    Q_INVOKABLE QString cutName(const QString &text) const;
    Q_INVOKABLE void setLaunchAtLogin(bool on);
    Q_INVOKABLE void setShowTimerInMenuBar(bool on);
    Q_INVOKABLE void setSounds(bool on);
    Q_INVOKABLE void chooseAppearance(int index);
    Q_INVOKABLE void setReduceMotion(bool on);
    /// Back to the timer screen.
    Q_INVOKABLE void back();

signals:
    void changed();

private:
    void update();
    void followRoute();

    std::unique_ptr<SettingsController> m_controller;
    AppRouter &m_router;
    SettingsPane m_pane = SettingsPane::timer;
    // The user clicked "Custom" on the timer pane since it was opened.
    bool m_customClicked = false;
    SettingsScreen m_screen;
};

} // namespace nubo
