// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/clock.h"
#include "core/result.h"
#include "core/route/routename.h"
#include "core/subscription.h"
#include "core/timerstate.h"
#include "services/window/screensgateway.h"
#include "services/window/windowmanager.h"

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace nubo {

class AppRouter;
class MenuBarItem;
class SettingsRepository;
class TimerEngine;
class WaterPrompts;

/// Decides everything about the one window: which page it shows, its size and
/// place, main page or card, visible or not, and the full-screen break. Reactions
/// to timer states, water prompts, route changes and window events run one at a
/// time through a serial task queue; calls from the tray run directly.
class WindowService : public QObject {
    Q_OBJECT
public:
    /// What the window is showing, and so how it is styled.
    enum class Mode {
        hidden,
        /// A card under the tray item or centred: no window buttons, on top.
        popover,
        /// A main page with its own window buttons.
        main,
        headsUp,
        water,
        /// Full screen on every display.
        breakScreen,
        /// The break is over and the hidden window leaves full screen; it comes
        /// back once the window reports it has.
        leavingBreak,
    };
    Q_ENUM(Mode)

    /// The main page a card covers, to come back to.
    struct Restore {
        QString path;
        QRectF bounds;
        bool operator==(const Restore &) const = default;
    };

    WindowService(TimerEngine &engine, AppRouter &router, SettingsRepository &settings, WaterPrompts &water,
                  WindowManager &window, MenuBarItem &menuBar, std::unique_ptr<ScreensGateway> screens,
                  UptimeClock uptime = systemUptimeClock(), QObject *parent = nullptr);
    ~WindowService() override;

    /// Asked before the heads-up card shows: while it answers true (an application
    /// is full screen in front) the card stays away.
    void setHeadsUpWithheld(std::function<bool()> withheld) { m_headsUpWithheld = std::move(withheld); }

    /// Prepares the hidden window and subscribes to the engine, router, water
    /// prompts and window events.
    Status init();
    /// Navigates to `path` and shows the window, under `anchor` (the tray item's
    /// rectangle) for cards, centred otherwise. Does nothing during a break.
    Status showPopover(std::optional<QRectF> anchor, const QString &path);
    /// A click on the tray icon: opens, brings forward, hides or dismisses.
    Status togglePopover(std::optional<QRectF> anchor);
    /// Hides the window (minimises it when there is no tray) and leaves main mode.
    Status hide();
    /// The tray item's rectangle shifted by the host's vertical correction; none
    /// when unavailable.
    [[nodiscard]] std::optional<QRectF> trayBounds();
    /// The tray icon's centre, which names the display cards go to; none without a tray.
    [[nodiscard]] std::optional<QPointF> trayPoint();
    /// Leaves the heads-up card if it is up.
    Status dismissHeadsUp();
    /// The window's zoom button: a resizable main page fills the display or gets
    /// its size back; any other page stays as it is.
    Status zoom();

    /// Without a tray the window must stay reachable: it gets a task-bar entry and
    /// hiding minimises it instead.
    Status keepInTaskbar();

    void onWindowBlur();
    void onWindowClose();
    void onWindowLeaveFullScreen();

    /// Window size for a page, in logical points.
    [[nodiscard]] QSizeF sizeFor(const QString &path) const;
    /// A page's size from the one table; the timer page is shorter while stepped away.
    [[nodiscard]] static QSizeF pageSize(RouteName route, bool steppedAway = false);
    /// How small the user can make a resizable page's window (empty for the others).
    [[nodiscard]] static QSizeF minimumSize(RouteName route);

    [[nodiscard]] Mode mode() const { return m_mode; }
    /// The timer is in a break, whether or not the window has caught up yet.
    [[nodiscard]] bool inBreak() const;
    [[nodiscard]] bool mainMode() const { return m_mode == Mode::main; }
    [[nodiscard]] bool headsUpShown() const { return m_mode == Mode::headsUp; }
    [[nodiscard]] bool waterShown() const { return m_mode == Mode::water; }
    [[nodiscard]] bool waterWaiting() const { return m_waterWaiting; }
    [[nodiscard]] const std::optional<Restore> &restore() const { return m_restore; }
    [[nodiscard]] bool keepsTaskbarEntry() const { return m_keepInTaskbar; }

    /// A click this soon after the window lost focus counts as a click on a focused popover.
    static constexpr std::chrono::milliseconds blurGrace{300};
    /// How long after the window hides or a break ends the freed memory goes back:
    /// by then the page, the covers and the break's players have been deleted.
    static constexpr std::chrono::milliseconds releaseDelay{5000};

    /// What hands freed memory back to the system (the process's heap by default),
    /// and after how long; tests watch it.
    void setMemoryRelease(std::function<void()> release, std::chrono::milliseconds delay = releaseDelay);

private:
    using Task = std::function<Status()>;

    void enqueue(const char *name, Task task);
    void runTasks();
    Status callScreens(ScreensReply (ScreensGateway::*call)(), const QString &method);
    double trayYCorrection();
    Status placeUnder(const QRectF &anchor, QSizeF size);
    Status applyMainPage(const QString &path);
    /// Styles the window as a main page or as a card.
    Status setWindowMode(bool main);
    void rememberMain();
    /// A card still up counts as the popover from here on.
    void demoteCard();
    Status leaveCard();
    Status restorePopover();
    void onTimerState(const TimerState &state);
    [[nodiscard]] static bool isFinalMinute(const TimerState &state);
    Status showHeadsUp();
    Status showCatchUp();
    Status showWelcomeBack();
    Status resizeForState(bool recenter = false);
    Status enterBreak();
    Status exitBreak();
    void onRouteChanged();
    void onWaterPrompt(bool open);
    Status showWater();
    Status hideWater();
    Status showWaterIfWaiting();
    [[nodiscard]] QString currentPath() const;

    TimerEngine &m_engine;
    AppRouter &m_router;
    SettingsRepository &m_settings;
    WaterPrompts &m_water;
    WindowManager &m_window;
    MenuBarItem &m_menuBar;
    std::unique_ptr<ScreensGateway> m_screens;
    // Graces are measured on the awake clock: the wall clock can step.
    UptimeClock m_uptime;

    TimerState m_lastState = TimerIdle{};
    // Returns what a closed page or a break freed, once its objects are gone.
    QTimer m_releaseMemory;
    std::function<void()> m_release;
    Mode m_mode = Mode::hidden;
    std::optional<Restore> m_restore;
    std::optional<Duration> m_lastBlurAt;
    bool m_waterWaiting = false;
    std::optional<QString> m_currentMainPath;
    bool m_wasOnOnboarding = false;
    bool m_keepInTaskbar = false;

    struct QueuedTask {
        const char *name;
        Task run;
    };
    std::deque<QueuedTask> m_tasks;
    enum class Queue { idle, scheduled, running };
    Queue m_queue = Queue::idle;

    Subscription m_stateSubscription;
    Subscription m_waterSubscription;
    std::function<bool()> m_headsUpWithheld;
};

} // namespace nubo
