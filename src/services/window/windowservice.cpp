// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/window/windowservice.h"

#include "core/freedmemory.h"
#include "core/hostchannels.h"
#include "core/route/approuter.h"
#include "data/repositories/settingsrepository.h"
#include "services/log.h"
#include "services/timerengine.h"
#include "services/tray/menubaritem.h"
#include "services/window/waterprompts.h"

#include <QMetaObject>

namespace nubo {

namespace {

namespace path {
const QString timer = routes::path(RouteName::timer);
const QString onboarding = routes::path(RouteName::onboarding);
const QString headsUp = routes::path(RouteName::headsUp);
const QString welcomeBack = routes::path(RouteName::welcomeBack);
const QString catchUp = routes::path(RouteName::catchUp);
const QString water = routes::path(RouteName::water);
const QString breakSession = routes::path(RouteName::breakSession);
const QString settings = routes::path(RouteName::settings);
const QString stats = routes::path(RouteName::stats);
const QString stepAway = routes::path(RouteName::stepAway);
} // namespace path

using routes::isMainPath;
using routes::isResizablePath;

// The timer's away view is shorter; every other size is in the route table.
constexpr QSizeF steppedAwayTimerSize{360, 440};

bool isBreakState(const TimerState &state)
{
    return holds<TimerOnBreak>(state) || holds<TimerBreakComplete>(state);
}

} // namespace

WindowService::WindowService(TimerEngine &engine, AppRouter &router, SettingsRepository &settings, WaterPrompts &water,
                             WindowManager &window, MenuBarItem &menuBar, std::unique_ptr<ScreensGateway> screens,
                             UptimeClock uptime, QObject *parent)
    : QObject(parent), m_engine(engine), m_router(router), m_settings(settings), m_water(water), m_window(window),
      m_menuBar(menuBar), m_screens(std::move(screens)), m_uptime(std::move(uptime))
{
    m_releaseMemory.setSingleShot(true);
    setMemoryRelease(returnFreedMemory);
    connect(&m_releaseMemory, &QTimer::timeout, this, [this] {
        // The collection first: what it frees goes back with the heap's trim.
        m_window.collectGarbage();
        m_window.releaseHiddenSurface();
        m_release();
    });
}

void WindowService::setMemoryRelease(std::function<void()> release, std::chrono::milliseconds delay)
{
    m_release = std::move(release);
    m_releaseMemory.setInterval(delay);
}

WindowService::~WindowService() = default;

bool WindowService::inBreak() const
{
    return isBreakState(m_lastState);
}

// --- task queue and host calls ---

void WindowService::enqueue(const char *name, Task task)
{
    m_tasks.push_back({name, std::move(task)});
    if (m_queue != Queue::idle)
        return;
    // Tasks start after the caller has returned, like any later turn of the loop.
    m_queue = Queue::scheduled;
    QMetaObject::invokeMethod(this, &WindowService::runTasks, Qt::QueuedConnection);
}

void WindowService::runTasks()
{
    m_queue = Queue::running;
    while (!m_tasks.empty()) {
        QueuedTask task = std::move(m_tasks.front());
        m_tasks.pop_front();
        if (const Status st = task.run(); !st)
            qCWarning(lcServices).noquote() << QStringLiteral("WindowService task failed: %1\n    at WindowService.%2")
                                                   .arg(st.error().message, QString::fromLatin1(task.name));
    }
    m_queue = Queue::idle;
}

namespace {

// The displays are a nicety: a failure is logged and the window goes on.
double logged(const ScreensReply &reply, const QString &method)
{
    switch (reply.kind) {
    case ScreensReply::Kind::done: return reply.value;
    case ScreensReply::Kind::failed:
        qCWarning(lcServices).noquote() << QStringLiteral("WindowService: %1 failed: %2").arg(method, reply.reason);
        break;
    case ScreensReply::Kind::unavailable:
        qCWarning(lcServices).noquote()
            << QStringLiteral("WindowService: %1 unavailable: %2").arg(method, reply.reason);
        break;
    }
    return 0.0;
}

} // namespace

Status WindowService::callScreens(ScreensReply (ScreensGateway::*call)(), const QString &method)
{
    logged(((*m_screens).*call)(), method);
    return ok();
}

double WindowService::trayYCorrection()
{
    return logged(m_screens->trayYCorrection(), channelmethod::trayYCorrection);
}

std::optional<QRectF> WindowService::trayBounds()
{
    const auto rect = m_menuBar.bounds();
    if (!rect) {
        qCWarning(lcServices).noquote()
            << QStringLiteral("WindowService: tray bounds unavailable: %1").arg(rect.error().message);
        return std::nullopt;
    }
    if (!rect.value())
        return std::nullopt;
    return rect.value()->translated(0, trayYCorrection());
}

// --- placement and modes ---

QSizeF WindowService::pageSize(RouteName route, bool steppedAway)
{
    if (route == RouteName::timer && steppedAway)
        return steppedAwayTimerSize;
    return routes::row(route).size;
}

QSizeF WindowService::minimumSize(RouteName route)
{
    return routes::row(route).minimumSize;
}

QSizeF WindowService::sizeFor(const QString &p) const
{
    return pageSize(routes::fromPath(p).value_or(RouteName::timer), holds<TimerSteppedAway>(m_engine.state()));
}

std::optional<QPointF> WindowService::trayPoint()
{
    const auto rect = trayBounds();
    return rect ? std::optional(rect->center()) : std::nullopt;
}

Status WindowService::placeUnder(const QRectF &anchor, QSizeF size)
{
    // Next to the icon on its own display: below it on a top panel, above it on a
    // bottom one, and whole, with a small margin from the display's edges.
    const QRectF area = m_window.availableArea(anchor.center());
    constexpr double gap = 4;
    constexpr double margin = 8;
    const bool below = anchor.center().y() < area.center().y();
    double x = anchor.center().x() - size.width() / 2;
    x = std::max(std::min(x, area.right() - margin - size.width()), area.left() + margin);
    double y = below ? anchor.bottom() + gap : anchor.top() - gap - size.height();
    y = std::max(std::min(y, area.bottom() - size.height()), area.top());
    return m_window.setPosition({x, y});
}

Status WindowService::setWindowMode(bool main)
{
    m_mode = main ? Mode::main : Mode::popover;
    NUBO_TRY(m_window.setWindowButtonsVisible(main));
    if (!main)
        NUBO_TRY(m_window.setResizable(false));
    return m_window.setAlwaysOnTop(!main);
}

Status WindowService::applyMainPage(const QString &p)
{
    m_currentMainPath = p;
    if (!mainMode())
        NUBO_TRY(setWindowMode(true));
    if (isResizablePath(p))
        NUBO_TRY(m_window.setMinimumSize(minimumSize(routes::fromPath(p).value_or(RouteName::settings))));
    NUBO_TRY(m_window.setResizable(isResizablePath(p)));
    NUBO_TRY(m_window.setSize(sizeFor(p)));
    return callScreens(&ScreensGateway::clampToScreen, channelmethod::clampToScreen);
}

void WindowService::rememberMain()
{
    if (m_restore || !mainMode() || !m_window.isVisible() || m_window.isFullScreen())
        return;
    const QString p = currentPath();
    m_restore = Restore{p, m_window.bounds()};
}

void WindowService::demoteCard()
{
    if (m_mode == Mode::headsUp || m_mode == Mode::water)
        m_mode = Mode::popover;
}

Status WindowService::leaveCard()
{
    const std::optional<Restore> restore = std::exchange(m_restore, std::nullopt);
    demoteCard();
    if (!restore) {
        m_router.go(path::timer);
        return hide();
    }
    m_currentMainPath = restore->path;
    m_router.go(restore->path);
    NUBO_TRY(applyMainPage(restore->path));
    NUBO_TRY(m_window.setBounds(restore->bounds));
    NUBO_TRY(callScreens(&ScreensGateway::clampToScreen, channelmethod::clampToScreen));
    NUBO_TRY(m_window.showInactive());
    enqueue("showWaterIfWaiting", [this] { return showWaterIfWaiting(); });
    return ok();
}

Status WindowService::hide()
{
    // Without a tray, a hidden window could not be found again.
    NUBO_TRY(m_keepInTaskbar ? m_window.minimize() : m_window.hide());
    if (mainMode())
        NUBO_TRY(setWindowMode(false));
    m_mode = Mode::hidden;
    m_releaseMemory.start();
    enqueue("showWaterIfWaiting", [this] { return showWaterIfWaiting(); });
    return ok();
}

Status WindowService::keepInTaskbar()
{
    m_keepInTaskbar = true;
    return m_window.setSkipTaskbar(false);
}

// --- calls from the tray and the cards ---

Status WindowService::showPopover(std::optional<QRectF> anchor, const QString &requested)
{
    if (inBreak())
        return ok();
    demoteCard();
    const bool onboardingPending = !m_settings.load().onboardingDone;
    const QString p = onboardingPending ? path::onboarding : requested;
    m_router.go(p);
    const bool main = isMainPath(p);
    if (main) {
        m_restore.reset();
        NUBO_TRY(applyMainPage(p));
    } else {
        if (mainMode())
            NUBO_TRY(setWindowMode(false));
        m_mode = Mode::popover;
        NUBO_TRY(m_window.setSize(sizeFor(p)));
    }
    if (main || onboardingPending || !anchor)
        NUBO_TRY(m_window.center());
    else
        NUBO_TRY(placeUnder(*anchor, sizeFor(p)));
    // Every show, the first included: a page taller than a small or scaled display
    // must neither stick out over its top edge nor lose its bottom.
    NUBO_TRY(callScreens(&ScreensGateway::clampToScreen, channelmethod::clampToScreen));
    NUBO_TRY(m_window.show());
    return m_window.focus();
}

Status WindowService::togglePopover(std::optional<QRectF> anchor)
{
    if (inBreak())
        return ok();
    if (waterShown()) {
        // The user asked for the timer: the card waits until the window goes away,
        // rather than coming straight back on the route change.
        const Status shown = showPopover(anchor, path::timer);
        m_waterWaiting = true;
        return shown;
    }
    if (!m_window.isVisible()) {
        const TimerState &state = m_engine.state();
        const QString p = holds<TimerWelcomeBack>(state) ? path::welcomeBack
                          : holds<TimerCatchUp>(state)   ? path::catchUp
                                                         : path::timer;
        if (p != path::timer)
            rememberMain();
        return showPopover(anchor, p);
    }
    if (mainMode()) {
        // The click itself takes focus from the popover just before it arrives.
        const bool recentlyBlurred = m_lastBlurAt && (m_uptime().awake - *m_lastBlurAt) < blurGrace;
        if (m_window.isFocused() || recentlyBlurred)
            return hide();
        NUBO_TRY(m_window.show());
        return m_window.focus();
    }
    return leaveCard();
}

Status WindowService::dismissHeadsUp()
{
    return headsUpShown() ? leaveCard() : ok();
}

Status WindowService::zoom()
{
    if (!mainMode() || inBreak() || !routes::isResizablePath(currentPath()))
        return ok();
    return m_window.setMaximized(!m_window.isMaximized());
}

// --- timer states ---

bool WindowService::isFinalMinute(const TimerState &state)
{
    const auto *warning = std::get_if<TimerWarning>(&state);
    return warning && warning->remaining > Duration::zero();
}

void WindowService::onTimerState(const TimerState &state)
{
    const TimerState prev = std::exchange(m_lastState, state);
    const bool breakNow = isBreakState(state);
    if (breakNow != isBreakState(prev)) {
        // A card still up is only a card now; the break's tasks restyle the window.
        demoteCard();
        m_waterWaiting = false;
        if (breakNow)
            enqueue("enterBreak", [this] { return enterBreak(); });
        else
            enqueue("exitBreak", [this] { return exitBreak(); });
        return;
    }
    if (breakNow)
        return;
    if (holds<TimerSteppedAway>(state) != holds<TimerSteppedAway>(prev))
        enqueue("resizeForState", [this] { return resizeForState(); });

    const auto entered = [&](auto tag) {
        using S = decltype(tag);
        return holds<S>(state) && !holds<S>(prev);
    };
    const auto left = [&](auto tag) {
        using S = decltype(tag);
        return holds<S>(prev) && !holds<S>(state);
    };
    if (entered(TimerWelcomeBack{}))
        enqueue("showWelcomeBack", [this] { return showWelcomeBack(); });
    else if (left(TimerWelcomeBack{}))
        enqueue("leaveCard", [this] { return leaveCard(); });
    else if (entered(TimerCatchUp{}))
        enqueue("showCatchUp", [this] { return showCatchUp(); });
    else if (left(TimerCatchUp{}))
        enqueue("leaveCard", [this] { return leaveCard(); });
    else if (isFinalMinute(state) && holds<TimerWorking>(prev))
        enqueue("showHeadsUp", [this] { return showHeadsUp(); });
    else if (headsUpShown() && !isFinalMinute(state))
        enqueue("dismissHeadsUp", [this] { return dismissHeadsUp(); });
}

Status WindowService::showHeadsUp()
{
    if (!m_settings.load().headsUpEnabled || (m_headsUpWithheld && m_headsUpWithheld()))
        return ok();
    if (waterShown()) {
        // The heads-up card replaces the water card; nothing to remember.
        demoteCard();
    } else if (m_window.isVisible()) {
        if (!mainMode())
            return ok();
        rememberMain();
        NUBO_TRY(setWindowMode(false));
    }
    m_router.go(path::headsUp);
    NUBO_TRY(m_window.setSize(pageSize(RouteName::headsUp)));
    NUBO_TRY(m_window.alignTopRight(trayPoint()));
    NUBO_TRY(m_window.showInactive());
    m_mode = Mode::headsUp;
    return ok();
}

Status WindowService::showCatchUp()
{
    rememberMain();
    return showPopover(trayBounds(), path::catchUp);
}

Status WindowService::showWelcomeBack()
{
    rememberMain();
    return showPopover(trayBounds(), path::welcomeBack);
}

Status WindowService::resizeForState(bool recenter)
{
    if (headsUpShown() || waterShown() || m_mode == Mode::leavingBreak || !m_window.isVisible()
        || m_window.isFullScreen())
        return ok();
    const QString p = currentPath();
    if (isMainPath(p)) {
        // A resizable page's size never depends on the state; applying it again
        // would undo the bounds just restored or the user's own resize.
        if (mainMode() && isResizablePath(p) && p == m_currentMainPath)
            return ok();
        NUBO_TRY(applyMainPage(p));
        if (recenter) {
            NUBO_TRY(m_window.center());
            NUBO_TRY(callScreens(&ScreensGateway::clampToScreen, channelmethod::clampToScreen));
        }
        return ok();
    }
    if (mainMode())
        NUBO_TRY(setWindowMode(false));
    NUBO_TRY(m_window.setSize(sizeFor(p)));
    // A popover taller than a small or scaled display would lose its bottom.
    return callScreens(&ScreensGateway::clampToScreen, channelmethod::clampToScreen);
}

// --- the break ---

Status WindowService::enterBreak()
{
    // What the break is about to load would only be taken back from the system.
    m_releaseMemory.stop();
    rememberMain();
    // The break comes up as a new window, full screen from its first frame: window
    // managers settle a window's kind and place when it appears.
    if (m_window.isVisible())
        NUBO_TRY(m_window.hide());
    m_router.go(path::breakSession);
    if (mainMode())
        NUBO_TRY(setWindowMode(false));
    NUBO_TRY(m_window.setResizable(true)); // full screen needs it
    NUBO_TRY(m_window.setAlwaysOnTop(true));
    m_mode = Mode::breakScreen;
    NUBO_TRY(m_window.setFullScreen(true));
    NUBO_TRY(m_window.show());
    NUBO_TRY(callScreens(&ScreensGateway::coverOtherScreens, channelmethod::coverOtherScreens));
    return m_window.focus();
}

Status WindowService::exitBreak()
{
    // The window goes away before its page changes and shows again only at its new
    // size with the new page, so no frame of the break is ever seen shrinking.
    NUBO_TRY(m_window.hide());
    m_releaseMemory.start();
    m_router.go(path::timer);
    NUBO_TRY(callScreens(&ScreensGateway::uncoverScreens, channelmethod::uncoverScreens));
    if (m_window.isFullScreen()) {
        // The rest follows when the window reports leftFullScreen.
        m_mode = Mode::leavingBreak;
        return m_window.setFullScreen(false);
    }
    return restorePopover();
}

Status WindowService::restorePopover()
{
    NUBO_TRY(m_window.setSize(pageSize(RouteName::timer)));
    NUBO_TRY(m_window.setResizable(false));
    return leaveCard();
}

// --- routes and water ---

QString WindowService::currentPath() const
{
    return m_router.path();
}

void WindowService::onRouteChanged()
{
    const QString p = currentPath();
    const bool onOnboarding = p == path::onboarding;
    const bool leftOnboarding = m_wasOnOnboarding && !onOnboarding;
    m_wasOnOnboarding = onOnboarding;
    if (leftOnboarding && !inBreak()) {
        // Finishing onboarding puts Nubo away into the tray.
        enqueue("hide", [this] { return hide(); });
        return;
    }
    if (inBreak() || headsUpShown() || waterShown())
        return;
    const bool recenter = isMainPath(p) && p != m_currentMainPath;
    enqueue("resizeForState", [this, recenter] { return resizeForState(recenter); });
    if (m_waterWaiting && p == path::timer)
        enqueue("showWaterIfWaiting", [this] { return showWaterIfWaiting(); });
}

void WindowService::onWaterPrompt(bool open)
{
    if (open)
        enqueue("showWater", [this] { return showWater(); });
    else
        enqueue("hideWater", [this] { return hideWater(); });
}

Status WindowService::showWater()
{
    if (!m_water.isPromptShowing() || inBreak())
        return ok();
    if (m_window.isVisible()) {
        // The card waits while the user is busy elsewhere.
        if (!(mainMode() && currentPath() == path::timer)) {
            m_waterWaiting = true;
            return ok();
        }
        rememberMain();
        NUBO_TRY(setWindowMode(false));
    }
    m_waterWaiting = false;
    m_mode = Mode::water;
    m_router.go(path::water);
    const QSizeF size = pageSize(RouteName::water);
    NUBO_TRY(m_window.setSize(size));
    if (const auto rect = trayBounds()) {
        NUBO_TRY(placeUnder(*rect, size));
        // Linux trays mostly sit at the right edge: keep the whole card on screen.
        NUBO_TRY(callScreens(&ScreensGateway::clampToScreen, channelmethod::clampToScreen));
    } else {
        NUBO_TRY(m_window.alignTopRight(trayPoint()));
    }
    return m_window.showInactive();
}

Status WindowService::hideWater()
{
    m_waterWaiting = false;
    if (waterShown() && !inBreak())
        return leaveCard();
    return ok();
}

Status WindowService::showWaterIfWaiting()
{
    if (!m_waterWaiting)
        return ok();
    if (!m_water.isPromptShowing()) {
        m_waterWaiting = false;
        return ok();
    }
    return showWater();
}

// --- window events ---

void WindowService::onWindowBlur()
{
    m_lastBlurAt = m_uptime().awake;
    if (inBreak() || mainMode() || waterShown())
        return;
    const QString p = currentPath();
    if (p == path::onboarding || p == path::welcomeBack || p == path::catchUp)
        return;
    enqueue("leaveCard", [this] { return leaveCard(); });
}

void WindowService::onWindowClose()
{
    enqueue("close", [this] {
        m_restore.reset();
        m_router.go(path::timer);
        return hide();
    });
}

void WindowService::onWindowLeaveFullScreen()
{
    if (m_mode != Mode::leavingBreak)
        return;
    // Hidden since the break ended; restorePopover shows it again.
    m_mode = Mode::hidden;
    enqueue("restorePopover", [this] { return restorePopover(); });
}

// --- start ---

Status WindowService::init()
{
    NUBO_TRY(m_window.ensureInitialized());
    connect(&m_window, &WindowManager::blurred, this, &WindowService::onWindowBlur);
    connect(&m_window, &WindowManager::closeRequested, this, &WindowService::onWindowClose);
    connect(&m_window, &WindowManager::leftFullScreen, this, &WindowService::onWindowLeaveFullScreen);
    WindowManager::ReadyOptions options;
    options.size = pageSize(RouteName::timer);
    options.skipTaskbar = true;
    options.windowButtonsVisible = false;
    NUBO_TRY(m_window.prepareToShow(options));
    NUBO_TRY(m_window.setResizable(false));
    NUBO_TRY(m_window.setAlwaysOnTop(true));
    NUBO_TRY(m_window.hide());
    m_mode = Mode::hidden;
    NUBO_TRY(m_window.setPreventClose(true));
    m_lastState = m_engine.state();
    // The router may already stand on onboarding (its first redirect) before we listen.
    m_wasOnOnboarding = currentPath() == path::onboarding;
    connect(&m_router, &AppRouter::locationChanged, this, &WindowService::onRouteChanged);
    m_stateSubscription = m_engine.states().listen([this](const TimerState &s) { onTimerState(s); });
    m_waterSubscription = m_water.promptChanges().listen([this](bool open) { onWaterPrompt(open); });
    return ok();
}

} // namespace nubo
