#pragma once

#include "core/clock.h"
#include "core/result.h"
#include "core/subscription.h"
#include "core/timerstate.h"
#include "services/window/windowmanager.h"

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

namespace nubo {

class HostChannels;
class MenuBarItem;
class RouteNavigator;
class SettingsRepository;
class TimerEngine;
class WaterPrompts;

/// Decides everything about the one window: which page it shows, its size and
/// place, main page or card, visible or not, and the full-screen break. Reactions
/// to timer states, water prompts, route changes and window events run one at a
/// time through a serial task queue; calls from the tray run directly.
class WindowService : public QObject, public WindowEventListener {
    Q_OBJECT
public:
    /// The main page a card covers, to come back to.
    struct Restore {
        QString path;
        QRectF bounds;
        bool operator==(const Restore &) const = default;
    };

    WindowService(TimerEngine &engine, RouteNavigator &router, SettingsRepository &settings, WaterPrompts &water,
                  WindowManager &window, MenuBarItem &menuBar, HostChannels &channels, UptimeClock uptime = systemUptimeClock(),
                  QObject *parent = nullptr);
    ~WindowService() override;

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
    /// Leaves the heads-up card if it is up.
    Status dismissHeadsUp();
    /// The window's zoom button: a resizable main page fills the display or gets
    /// its size back; any other page stays as it is.
    Status zoom();

    /// Without a tray the window must stay reachable: it gets a task-bar entry and
    /// hiding minimises it instead.
    Status keepInTaskbar();

    void onWindowEvent(const QString &event) override;
    void onWindowBlur();
    void onWindowClose();
    void onWindowLeaveFullScreen();

    /// Window size for a page, in logical points.
    [[nodiscard]] QSizeF sizeFor(const QString &path) const;

    [[nodiscard]] bool inBreak() const { return m_inBreak; }
    [[nodiscard]] bool mainMode() const { return m_mainMode; }
    [[nodiscard]] bool headsUpShown() const { return m_headsUpShown; }
    [[nodiscard]] bool waterShown() const { return m_waterShown; }
    [[nodiscard]] bool waterWaiting() const { return m_waterWaiting; }
    [[nodiscard]] const std::optional<Restore> &restore() const { return m_restore; }
    [[nodiscard]] bool keepsTaskbarEntry() const { return m_keepInTaskbar; }

    static constexpr QSizeF popoverSize{360, 600};
    static constexpr QSizeF headsUpSize{440, 150};
    static constexpr QSizeF waterSize{360, 310};
    /// A click this soon after the window lost focus counts as a click on a focused popover.
    static constexpr std::chrono::milliseconds blurGrace{300};

private:
    using Task = std::function<Status()>;

    void enqueue(const char *name, Task task);
    void runTasks();
    Status callScreens(const QString &method);
    double trayYCorrection();
    Status placeUnder(const QRectF &anchor, QSizeF size);
    Status applyMainPage(const QString &path);
    Status setWindowMode(bool main);
    void rememberMain();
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
    RouteNavigator &m_router;
    SettingsRepository &m_settings;
    WaterPrompts &m_water;
    WindowManager &m_window;
    MenuBarItem &m_menuBar;
    HostChannels &m_channels;
    // Graces are measured on the awake clock: the wall clock can step.
    UptimeClock m_uptime;

    TimerState m_lastState = TimerIdle{};
    bool m_inBreak = false;
    bool m_mainMode = false;
    std::optional<Restore> m_restore;
    std::optional<Duration> m_lastBlurAt;
    bool m_headsUpShown = false;
    bool m_waterShown = false;
    bool m_waterWaiting = false;
    std::optional<QString> m_currentMainPath;
    bool m_wasOnOnboarding = false;
    bool m_leavingFullScreen = false;
    bool m_keepInTaskbar = false;

    struct QueuedTask {
        const char *name;
        Task run;
    };
    std::deque<QueuedTask> m_tasks;
    bool m_runScheduled = false;
    bool m_running = false;

    Subscription m_routeSubscription;
    Subscription m_stateSubscription;
    Subscription m_waterSubscription;
};

} // namespace nubo
