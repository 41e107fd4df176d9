// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/result.h"
#include "core/subscription.h"
#include "core/timerstate.h"
#include "services/tray/menubaritem.h"
#include "services/tray/trayanimation.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

namespace nubo {

class MeetingService;
class SettingsRepository;
class TimerEngine;
class WindowService;

/// Owns the tray item: a countdown or status title, an animated icon and the
/// context menu. Follows the timer, do-not-disturb and the settings, and turns
/// clicks into commands.
class TrayService : public QObject {
    Q_OBJECT
public:
    /// Ends the process with the given exit code.
    using Exit = std::function<void(int)>;

    TrayService(TimerEngine &engine, WindowService &windows, MeetingService &meeting, SettingsRepository &settings,
                MenuBarItem &item, Exit exit = defaultExit(), QObject *parent = nullptr);
    ~TrayService() override;

    /// Sets the first icon, listens to the item, refreshes once and subscribes.
    /// Without a tray, tells the window service to keep the window reachable.
    Status init();

    /// The title text; empty when the timer is not to be shown. Resting outside the
    /// working hours is always shown, with its end told against `now`.
    [[nodiscard]] static QString titleFor(const TimerState &state, bool doNotDisturb, bool showTimer,
                                          const LocalDateTime &now = LocalDateTime::now());
    /// "Off until 09:00" ("Off until Mon 09:00" on another day).
    [[nodiscard]] static QString restingText(const TimerResting &resting, const LocalDateTime &now);
    /// Changes exactly when the menu must be rebuilt.
    [[nodiscard]] static QString menuKeyFor(const TimerState &state, bool doNotDisturb);
    /// The twelve entries of the context menu for a state.
    [[nodiscard]] static std::vector<MenuItem> buildMenu(const TimerState &state, bool doNotDisturb);

    /// A press on the icon: toggles the popover.
    void onIconActivated();
    /// Opens the context menu.
    void onContextMenuRequested();
    /// Runs the command of the menu entry with `key`; unknown keys do nothing.
    void onEntryTriggered(const QString &key);

    /// Shows `path` under the tray item.
    Status openPage(const QString &path);
    /// Disposes, then ends the process with code 0.
    void quit();
    /// Stops the animation, cancels the subscriptions and removes the item.
    Status dispose();

    /// One step of the icon animation (what the animation timer does).
    void advanceFrame();
    /// Still: every animation shows its first frame and no animation timer runs.
    void setStill(bool still);
    [[nodiscard]] bool still() const { return m_still; }

    [[nodiscard]] std::optional<TrayAnimation> currentAnimation() const { return m_currentAnimation; }
    [[nodiscard]] int currentFrame() const { return m_frame; }
    [[nodiscard]] const QTimer &animationTimer() const { return m_animationTimer; }

    [[nodiscard]] static Exit defaultExit();

private:
    Status refresh();
    void refreshLogged();
    Status updateIcon(const TimerState &state);
    void startAnimation();

    TimerEngine &m_engine;
    WindowService &m_windows;
    MeetingService &m_meeting;
    SettingsRepository &m_settings;
    MenuBarItem &m_item;
    Exit m_exit;

    Subscription m_timerSubscription;
    Subscription m_meetingSubscription;
    Subscription m_settingsSubscription;
    std::optional<QString> m_lastTitle;
    std::optional<QString> m_lastMenuKey;
    QTimer m_animationTimer;
    std::optional<TrayAnimation> m_currentAnimation;
    // The current animation's asset paths, named once when it starts: a frame
    // step only picks one.
    QStringList m_framePaths;
    int m_frame = 0;
    bool m_still = false;
};

} // namespace nubo
