// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktopactions.h"

#include "app/log.h"
#include "core/route/routename.h"
#include "services/meetingservice.h"
#include "services/timerengine.h"
#include "services/tray/trayservice.h"
#include "services/window/windowmanager.h"
#include "services/window/windowservice.h"

#include <optional>

namespace nubo {

namespace {

// Searches depth first, submenus included, and returns a copy of the first entry whose key
// matches; an empty menu, or no match anywhere, gives nullopt.
std::optional<MenuItem> findEntry(const std::vector<MenuItem> &menu, const QString &key)
{
    for (const MenuItem &item : menu) {
        if (item.key == key)
            return item;
        if (auto inner = findEntry(item.submenu, key))
            return inner;
    }
    return std::nullopt;
}

// A whole number of minutes, as the step-away screen takes it.
std::optional<int> minutesOf(const QVariantList &parameters)
{
    // Exactly one parameter is taken; none or two give nullopt, which activateAction reports as an
    // error.
    if (parameters.size() != 1)
        return std::nullopt;
    const QVariant &v = parameters.first();
    // Only integer types pass, so a double 10.0 or the string "10" is refused even though either
    // would convert.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar: break;
    default: return std::nullopt;
    }
    bool ok = false;
    const qlonglong minutes = v.toLongLong(&ok);
    // The bounds are checked on the 64-bit value before the narrowing to int, so 0 and 481 are
    // refused, and 480 comes back as 480.
    if (!ok || minutes < 1 || minutes > 480)
        return std::nullopt;
    return int(minutes);
}

} // namespace

DesktopActions::DesktopActions(TimerEngine &engine, WindowService &windows, TrayService &tray, MeetingService &meeting,
                               WindowManager &window)
    : m_engine(engine), m_windows(windows), m_tray(tray), m_meeting(meeting), m_window(window)
{
}

QStringList DesktopActions::names()
{
    // activateAction accepts only these names, so a new action needs its name here as well as its
    // own branch.
    return {QStringLiteral("start"),    QStringLiteral("stop"),       QStringLiteral("pause"),
            QStringLiteral("resume"),   QStringLiteral("take-break"), QStringLiteral("step-away"),
            QStringLiteral("settings"), QStringLiteral("stats"),      QStringLiteral("quit")};
}

void DesktopActions::activate()
{
    // A break keeps the screen; the window service ignores the popover then too.
    if (m_windows.inBreak())
        return;
    Status st = ok();
    // The checks run in order: a hidden window or a shown water card is toggled like a tray click,
    // a shown heads-up card gives way to the timer page, and any other shown page is only raised.
    if (!m_window.isVisible() || m_windows.waterShown()) {
        // As a click on the tray icon: the page the timer's state calls for.
        st = m_windows.togglePopover(m_windows.trayBounds());
    } else if (m_windows.headsUpShown()) {
        st = m_windows.showPopover(m_windows.trayBounds(), routes::path(RouteName::timer));
    } else {
        st = m_window.show();
        // Focus is asked for only after show succeeded, and the first failure is the one logged.
        if (st)
            st = m_window.focus();
    }
    if (!st)
        qCWarning(lcApp).noquote()
            << QStringLiteral("DesktopActions: showing the window failed: %1").arg(st.error().message);
}

bool DesktopActions::click(const QString &key, bool onlyWhenPaused, bool onlyWhenNotPaused)
{
    const TimerState state = m_engine.state();
    const bool paused = holds<TimerPaused>(state);
    // The paused checks come first; then the entry is looked up in a menu built from the same
    // timer state and do-not-disturb flag, so a missing or disabled entry refuses the click.
    if ((onlyWhenPaused && !paused) || (onlyWhenNotPaused && paused))
        return false;
    const auto entry = findEntry(TrayService::buildMenu(state, m_meeting.status().doNotDisturb), key);
    if (!entry || entry->disabled)
        return false;
    m_tray.onEntryTriggered(entry->key);
    return true;
}

Status DesktopActions::activateAction(const QString &name, const QVariantList &parameters)
{
    if (!names().contains(name))
        return Error{QStringLiteral("unknown action \"%1\"").arg(name)};
    // Only a bad name or parameter is an error; an action that is unavailable now still returns
    // ok.
    if (name != u"step-away" && !parameters.isEmpty())
        return Error{QStringLiteral("the action \"%1\" takes no parameter").arg(name)};

    const TimerState state = m_engine.state();
    // Start and stop share the menu's "toggle" entry, so the running flag decides which of the two
    // meanings a request may take.
    const bool running = !holds<TimerIdle>(state) && !holds<TimerWelcomeBack>(state);
    bool done = false;
    if (name == u"start") {
        done = !running && click(QStringLiteral("toggle"), false, false);
    } else if (name == u"stop" && holds<TimerResting>(state)) {
        // Resting, the menu's first entry starts anyway; stopping is still stopping.
        m_engine.stop();
        done = true;
    } else if (name == u"stop") {
        done = running && click(QStringLiteral("toggle"), false, false);
    } else if (name == u"pause") {
        // Pause and resume share the "pause" entry; the paused flags keep resume from pausing and
        // pause from resuming.
        done = click(QStringLiteral("pause"), false, true);
    } else if (name == u"resume") {
        done = click(QStringLiteral("pause"), true, false);
    } else if (name == u"take-break") {
        done = click(QStringLiteral("break_now"), false, false);
    } else if (name == u"step-away") {
        const auto minutes = minutesOf(parameters);
        if (!minutes)
            return Error{QStringLiteral("the action \"step-away\" takes one whole number of minutes from 1 to 480")};
        // The menu's own lengths where it has them; any other length under the same rule.
        const QString key = QStringLiteral("away_%1").arg(*minutes);
        // 30 clicks the "away_30" entry; 45 has no entry of its own, so the "away_custom" entry
        // decides whether stepping away is offered, and the engine is then called directly.
        if (*minutes == 10 || *minutes == 30 || *minutes == 60) {
            done = click(key, false, false);
        } else {
            const auto custom = findEntry(TrayService::buildMenu(state, m_meeting.status().doNotDisturb),
                                          QStringLiteral("away_custom"));
            if (custom && !custom->disabled) {
                m_engine.stepAway(std::chrono::minutes(*minutes));
                done = true;
            }
        }
    } else {
        done = click(name, false, false); // "settings", "stats", "quit"
    }
    if (!done)
        qCInfo(lcApp).noquote() << QStringLiteral("DesktopActions: \"%1\" is not available now").arg(name);
    return ok();
}

} // namespace nubo
