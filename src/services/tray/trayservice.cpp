// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/tray/trayservice.h"

#include "core/route/routename.h"
#include "core/timeformat.h"
#include "data/repositories/settingsrepository.h"
#include "services/log.h"
#include "services/meetingservice.h"
#include "services/timerengine.h"
#include "services/window/windowservice.h"

#include <QCoreApplication>

namespace nubo {

namespace {

QString word(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

MenuItem normal(const QString &key, const QString &label, bool disabled)
{
    // The fields follow MenuItem's order: key, type, label, disabled, not checked, no submenu.
    return {key, MenuItemType::normal, label, disabled, false, {}};
}

MenuItem separator()
{
    // Separators have no key and are marked disabled.
    return {QString(), MenuItemType::separator, QString(), true, false, {}};
}

} // namespace

TrayService::TrayService(TimerEngine &engine, WindowService &windows, MeetingService &meeting,
                         SettingsRepository &settings, MenuBarItem &item, Exit exit, QObject *parent)
    : QObject(parent), m_engine(engine), m_windows(windows), m_meeting(meeting), m_settings(settings), m_item(item),
      m_exit(std::move(exit))
{
    connect(&m_animationTimer, &QTimer::timeout, this, &TrayService::advanceFrame);
}

TrayService::~TrayService() = default;

TrayService::Exit TrayService::defaultExit()
{
    return [](int code) { QCoreApplication::exit(code); };
}

// --- pure parts ---

QString TrayService::restingText(const TimerResting &resting, const LocalDateTime &now)
{
    // A resting state without a next start gets the text without a time.
    if (!resting.until)
        return tr("Off outside working hours");
    return tr("Off until %1").arg(formatWhen(*resting.until, now));
}

QString TrayService::titleFor(const TimerState &state, bool doNotDisturb, bool showTimer, const LocalDateTime &now)
{
    // The resting text shows even when showTimer is off; every other state then has an empty
    // title.
    if (const auto *r = std::get_if<TimerResting>(&state))
        return restingText(*r, now);
    if (!showTimer)
        return {};
    const QString base = std::visit(
        [](const auto &s) -> QString {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, TimerIdle>)
                return {};
            else if constexpr (std::is_same_v<S, TimerWarning>)
                return s.isBreakHeld() ? tr("On hold") : formatShortClock(s.remaining);
            else if constexpr (std::is_same_v<S, TimerWorking>)
                return formatShortClock(s.remaining);
            else if constexpr (std::is_same_v<S, TimerSnoozed>)
                return tr("Snoozed %1").arg(formatShortClock(s.remaining));
            else if constexpr (std::is_same_v<S, TimerSteppedAway>)
                return tr("Away %1").arg(formatShortClock(s.remaining));
            else if constexpr (std::is_same_v<S, TimerPaused> || std::is_same_v<S, TimerIdlePaused>)
                return tr("Paused");
            else if constexpr (std::is_same_v<S, TimerWelcomeBack>)
                return tr("Hi!");
            else if constexpr (std::is_same_v<S, TimerOnBreak>)
                return tr("Break");
            else if constexpr (std::is_same_v<S, TimerBreakComplete>)
                return tr("Done!");
            else
                return tr("Stretch?");
        },
        state);
    if (!doNotDisturb)
        return base;
    // Do not disturb is added to the base, as in "12:30 · DND". With an empty base, as when idle,
    // the title is just "DND".
    return base.isEmpty() ? tr("DND") : tr("%1 · DND").arg(base);
}

QString TrayService::menuKeyFor(const TimerState &state, bool doNotDisturb)
{
    // The key leaves out the time left, so a countdown that changes every second does not rebuild
    // the menu. Only a new kind of state, hold flag or DND setting does.
    return QStringLiteral("%1-%2-%3").arg(stateName(state), word(isBreakHeld(state)), word(doNotDisturb));
}

std::vector<MenuItem> TrayService::buildMenu(const TimerState &state, bool doNotDisturb)
{
    // running also covers resting and being on a break; those cases are told apart below.
    const bool running = !holds<TimerIdle>(state) && !holds<TimerWelcomeBack>(state);
    const bool resting = holds<TimerResting>(state);
    const bool onBreak = holds<TimerOnBreak>(state);
    const bool paused = holds<TimerPaused>(state);
    const bool canBreakNow =
        holds<TimerWorking>(state) || holds<TimerWarning>(state) || holds<TimerSnoozed>(state) || paused;
    const auto *warning = std::get_if<TimerWarning>(&state);
    // A warning with time left can pause, but a held break, which has zero left, cannot. A paused
    // timer keeps the entry enabled so that it reads Resume.
    const bool canPause = holds<TimerWorking>(state) || paused || (warning && warning->remaining > Duration::zero());
    // Step away needs a running timer that is neither on a break nor resting.
    const bool awayDisabled = !(running && !onBreak && !resting);

    MenuItem stepAway{QString(), MenuItemType::submenu, tr("Step away"), false, false, {}};
    stepAway.submenu = {
        normal(QStringLiteral("away_10"), tr("10 minutes"), awayDisabled),
        normal(QStringLiteral("away_30"), tr("30 minutes"), awayDisabled),
        normal(QStringLiteral("away_60"), tr("1 hour"), awayDisabled),
        normal(QStringLiteral("away_custom"), tr("Custom…"), awayDisabled),
    };
    // The toggle and Quit are disabled during a break, so neither Stop nor Quit can cut a break
    // short.
    return {
        normal(QStringLiteral("toggle"),
               resting   ? tr("Start anyway until the end of the day")
               : running ? tr("Stop")
                         : tr("Start"),
               onBreak),
        normal(QStringLiteral("pause"), paused ? tr("Resume") : tr("Pause"), !canPause),
        normal(QStringLiteral("break_now"), tr("Take a break now"), !canBreakNow),
        separator(),
        stepAway,
        separator(),
        {QStringLiteral("dnd"), MenuItemType::checkbox, tr("Do Not Disturb"), false, doNotDisturb, {}},
        separator(),
        normal(QStringLiteral("settings"), tr("Settings"), false),
        normal(QStringLiteral("stats"), tr("Stats"), false),
        separator(),
        normal(QStringLiteral("quit"), tr("Quit"), onBreak),
    };
}

// --- refresh and icon ---

Status TrayService::refresh()
{
    const bool doNotDisturb = m_meeting.status().doNotDisturb;
    const TimerState state = m_engine.state();
    const bool showTimer = m_settings.load().showTimerInMenuBar;
    // The icon goes first, and a failure there returns before the title and menu are touched.
    NUBO_TRY(updateIcon(state));
    const QString title = titleFor(state, doNotDisturb, showTimer);
    if (title != m_lastTitle) {
        // The cached title is updated before setTitle, so a failed set is not retried until the
        // title changes.
        m_lastTitle = title;
        NUBO_TRY(m_item.setTitle(title));
    }
    const QString key = menuKeyFor(state, doNotDisturb);
    if (key != m_lastMenuKey) {
        m_lastMenuKey = key;
        // A failed menu update is returned after the cached key has moved on, so the same menu is
        // not sent again until the key changes.
        return m_item.setContextMenu(buildMenu(state, doNotDisturb));
    }
    return ok();
}

void TrayService::refreshLogged()
{
    if (const Status st = refresh(); !st)
        qCWarning(lcServices).noquote() << QStringLiteral("TrayService: refresh failed: %1").arg(st.error().message);
}

Status TrayService::updateIcon(const TimerState &state)
{
    const TrayAnimation animation = trayanimation::forState(state);
    // The same animation does nothing, so a refresh every second does not reset the frame.
    if (animation == m_currentAnimation)
        return ok(); // a running animation keeps its frame
    m_currentAnimation = animation;
    m_animationTimer.stop();
    m_frame = 0;
    m_framePaths.clear();
    for (int i = 0; i < trayanimation::frameCount(animation); ++i)
        m_framePaths.append(trayanimation::frame(animation, i));
    // frameCount is at least 1 for every animation, so first() has a frame to show.
    NUBO_TRY(m_item.setIcon(m_framePaths.first()));
    startAnimation();
    return ok();
}

void TrayService::startAnimation()
{
    const auto period = m_currentAnimation ? trayanimation::framePeriod(*m_currentAnimation) : std::nullopt;
    // A still icon, a single frame or an animation without a frame rate gets no timer.
    if (m_still || m_framePaths.size() <= 1 || !period)
        return;
    m_animationTimer.start(*period);
}

void TrayService::setStill(bool still)
{
    if (still == m_still)
        return;
    m_still = still;
    m_animationTimer.stop();
    if (m_framePaths.isEmpty())
        return;
    // Going still snaps back to the first frame, so the icon rests on the same image each time.
    if (still && m_frame != 0) {
        m_frame = 0;
        if (const Status st = m_item.setIcon(m_framePaths.first()); !st)
            qCWarning(lcServices).noquote()
                << QStringLiteral("TrayService: icon frame failed: %1").arg(st.error().message);
    }
    // Going still returns here at once; turning motion back on restarts the timer for the current
    // animation.
    startAnimation();
}

void TrayService::advanceFrame()
{
    if (!m_currentAnimation || m_framePaths.isEmpty())
        return;
    // Wraps around: with two frames the index goes 0, 1, 0, 1.
    m_frame = (m_frame + 1) % int(m_framePaths.size());
    if (const Status st = m_item.setIcon(m_framePaths.at(m_frame)); !st)
        qCWarning(lcServices).noquote() << QStringLiteral("TrayService: icon frame failed: %1").arg(st.error().message);
}

// --- clicks ---

void TrayService::onIconActivated()
{
    // The popover is anchored to the tray item's bounds, as reported by the window service.
    if (const Status st = m_windows.togglePopover(m_windows.trayBounds()); !st)
        qCWarning(lcServices).noquote() << QStringLiteral("TrayService: toggle failed: %1").arg(st.error().message);
}

void TrayService::onContextMenuRequested()
{
    if (const Status st = m_item.popUpContextMenu(); !st)
        qCWarning(lcServices).noquote() << QStringLiteral("TrayService: menu failed: %1").arg(st.error().message);
}

void TrayService::onEntryTriggered(const QString &key)
{
    using namespace std::chrono_literals;
    const TimerState &state = m_engine.state();
    // Mirrors the toggle's label in buildMenu: resting starts anyway, idle or welcome back starts,
    // and anything else stops.
    if (key == u"toggle") {
        if (holds<TimerResting>(state))
            m_engine.startAnyway();
        else if (holds<TimerIdle>(state) || holds<TimerWelcomeBack>(state))
            m_engine.start();
        else
            m_engine.stop();
    } else if (key == u"pause") {
        if (holds<TimerPaused>(state))
            m_engine.resume();
        else
            m_engine.pause();
    } else if (key == u"dnd") {
        // The new value comes from the meeting service's current status, not from the checkbox's
        // state.
        m_meeting.setDoNotDisturb(!m_meeting.status().doNotDisturb);
    } else if (key == u"break_now") {
        m_engine.takeBreakNow();
    } else if (key == u"away_10") {
        // The preset entries step away for 10, 30 or 60 minutes; the custom entry opens a page
        // instead.
        m_engine.stepAway(600s);
    } else if (key == u"away_30") {
        m_engine.stepAway(1800s);
    } else if (key == u"away_60") {
        m_engine.stepAway(3600s);
    } else if (key == u"away_custom") {
        (void)openPage(routes::path(RouteName::stepAway));
    } else if (key == u"settings") {
        (void)openPage(routes::path(RouteName::settings));
    } else if (key == u"stats") {
        (void)openPage(routes::path(RouteName::stats));
    } else if (key == u"quit") {
        quit();
    }
}

Status TrayService::openPage(const QString &path)
{
    const Status st = m_windows.showPopover(m_windows.trayBounds(), path);
    if (!st)
        qCWarning(lcServices).noquote()
            << QStringLiteral("TrayService: opening %1 failed: %2").arg(path, st.error().message);
    return st;
}

void TrayService::quit()
{
    // A dispose failure is logged, and the exit goes ahead anyway.
    if (const Status st = dispose(); !st)
        qCWarning(lcServices).noquote() << QStringLiteral("TrayService: dispose failed: %1").arg(st.error().message);
    m_exit(0);
}

Status TrayService::dispose()
{
    m_animationTimer.stop();
    // Cancelling the subscriptions and disconnecting before destroy() keeps a late state, meeting
    // or settings change, or a late item signal, from reaching the item once it is destroyed.
    m_timerSubscription.cancel();
    m_meetingSubscription.cancel();
    m_settingsSubscription.cancel();
    disconnect(&m_item, nullptr, this, nullptr);
    return m_item.destroy();
}

// --- start ---

Status TrayService::init()
{
    if (!m_item.isAvailable()) {
        qCWarning(lcServices).noquote() << QStringLiteral(
            "TrayService: no system tray; the window keeps a taskbar entry");
        // Without a tray, the window is kept in the taskbar and setup carries on.
        NUBO_TRY(m_windows.keepInTaskbar());
    }
    NUBO_TRY(m_item.setIcon(trayanimation::frame(TrayAnimation::base, 0)));
    connect(&m_item, &MenuBarItem::activated, this, &TrayService::onIconActivated);
    connect(&m_item, &MenuBarItem::contextMenuRequested, this, &TrayService::onContextMenuRequested);
    connect(&m_item, &MenuBarItem::entryTriggered, this, &TrayService::onEntryTriggered);
    // The first refresh runs before the subscriptions. A failure here returns with the item's
    // signals already connected but no changes followed.
    NUBO_TRY(refresh());
    // Any timer, meeting or settings change runs a full refresh. The cached title, menu key and
    // animation keep unchanged parts from being sent to the item again.
    m_timerSubscription = m_engine.states().listen([this](const TimerState &) { refreshLogged(); });
    m_meetingSubscription = m_meeting.stream().listen([this](const MeetingStatus &) { refreshLogged(); });
    m_settingsSubscription = m_settings.changes().listen([this](const Settings &) { refreshLogged(); });
    return ok();
}

} // namespace nubo
