// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/settings/fullscreenholdviewmodel.h"

#include "core/servicelocator.h"
#include "data/repositories/fullscreenholdrepository.h"
#include "presentation/log.h"
#include "services/frontwindowsource.h"
#include "services/meetingservice.h"

namespace nubo {

// WAYLAND_DISPLAY being set counts as Wayland, which only adds a note to the subtitle; the front
// window source may be null.
FullScreenHoldViewModel::FullScreenHoldViewModel(QObject *parent)
    : FullScreenHoldViewModel(ServiceLocator::current().get<FullScreenHoldRepository>(),
                              ServiceLocator::current().get<MeetingService>().frontWindowSource(),
                              qEnvironmentVariableIsSet("WAYLAND_DISPLAY"), parent)
{
}

FullScreenHoldViewModel::FullScreenHoldViewModel(FullScreenHoldRepository &repository, FrontWindowSource *source,
                                                 bool wayland, QObject *parent)
    : QObject(parent), m_repository(repository), m_source(source), m_wayland(wayland), m_rules(repository.load())
{
    // m_rules is loaded in the initializer list before the first screen is built from it; there
    // are no candidates until refreshCandidates runs.
    m_screen = screenNow();
    // A change saved elsewhere shows at once.
    m_subscription = m_repository.changes().listen([this](const FullScreenHold &rules) { apply(rules); });
}

// Built only from m_rules, m_candidates, m_sourceMissing and m_error; always-hold apps come first,
// then never-hold ones, each in list order.
FullScreenHoldScreen FullScreenHoldViewModel::screenNow() const
{
    FullScreenHoldScreen s;
    s.holdFullScreen = m_rules.enabled;
    s.title = tr("Hold breaks while an app is full screen");
    s.subtitle =
        tr("A video, a game or slides filling the screen keeps a due break waiting until it leaves full screen.");
    if (m_wayland)
        s.subtitle += u' ' + tr("Under Wayland only apps that run through XWayland can be seen.");
    for (const QString &n : m_rules.alwaysHold)
        s.apps << QVariantMap{{QStringLiteral("name"), n}, {QStringLiteral("always"), true}};
    for (const QString &n : m_rules.neverHold)
        s.apps << QVariantMap{{QStringLiteral("name"), n}, {QStringLiteral("always"), false}};
    s.ruleLabels = {tr("Always hold"), tr("Never hold")};
    s.candidates = m_candidates;
    // A missing source wins over an empty list; with candidates to pick from there is no note.
    if (m_sourceMissing)
        s.pickerNote = tr("The open windows cannot be seen here.");
    else if (m_candidates.isEmpty())
        s.pickerNote = tr("No other app has a window open.");
    // Adding stays possible only while both lists are below FullScreenHold::maxApps.
    s.canAdd =
        m_rules.alwaysHold.size() < FullScreenHold::maxApps && m_rules.neverHold.size() < FullScreenHold::maxApps;
    s.error = m_error;
    return s;
}

void FullScreenHoldViewModel::update()
{
    FullScreenHoldScreen next = screenNow();
    if (next == m_screen)
        return;
    m_screen = std::move(next);
    emit changed();
}

void FullScreenHoldViewModel::setHoldFullScreen(bool on)
{
    FullScreenHold next = m_rules;
    next.enabled = on;
    save(next);
}

// Asks the source anew each time; a null source or a failed query both set m_sourceMissing and
// leave no candidates, and names already on either list are left out.
void FullScreenHoldViewModel::refreshCandidates()
{
    m_running.clear();
    m_sourceMissing = !m_source;
    if (m_source) {
        const auto running = m_source->runningApps();
        if (running)
            m_running = running.value();
        else
            m_sourceMissing = true;
    }
    QStringList next;
    for (const QString &n : m_running)
        if (!FullScreenHold::listed(m_rules.alwaysHold, {n}) && !FullScreenHold::listed(m_rules.neverHold, {n}))
            next << n;
    m_candidates = next;
    update();
}

// Every case-insensitive match is dropped from both lists, then name is inserted into the chosen
// list at the index it held in the old lists, or at the end if it was new.
void FullScreenHoldViewModel::setRule(const QString &name, bool always)
{
    FullScreenHold next = m_rules;
    const auto drop = [&name](QStringList &list) {
        list.removeIf([&name](const QString &n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
    };
    drop(next.alwaysHold);
    drop(next.neverHold);
    // A rule keeps its place when it only changes side.
    const qsizetype at = [&] {
        for (qsizetype i = 0; i < m_rules.alwaysHold.size(); ++i)
            if (m_rules.alwaysHold[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        for (qsizetype i = 0; i < m_rules.neverHold.size(); ++i)
            if (m_rules.neverHold[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return qsizetype(-1);
    }();
    QStringList &list = always ? next.alwaysHold : next.neverHold;
    // Example: with always [A, B, C], setting B to never puts it at index 1 of never, or at the
    // end if never has fewer than two entries; the name keeps the casing passed in.
    list.insert(at < 0 ? list.size() : std::min(at, list.size()), name);
    save(next);
}

void FullScreenHoldViewModel::removeRule(const QString &name)
{
    FullScreenHold next = m_rules;
    const auto drop = [&name](QStringList &list) {
        list.removeIf([&name](const QString &n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
    };
    drop(next.alwaysHold);
    drop(next.neverHold);
    save(next);
}

void FullScreenHoldViewModel::save(FullScreenHold next)
{
    // Normalised first, so a change that ends equal to the current rules writes nothing.
    next = next.normalised();
    if (next == m_rules)
        return;
    const auto saved = m_repository.save(next);
    // A failed save keeps the old rules and shows the error until the next successful save clears
    // it.
    if (!saved) {
        qCWarning(lcPresentation).noquote()
            << QStringLiteral("FullScreenHoldViewModel: could not save: ") + saved.error().message;
        m_error = tr("Could not save this change.");
        update();
        return;
    }
    m_error.clear();
    // Applies what the repository returned rather than next; if the changes() listener also
    // delivers these rules, apply ignores the repeat.
    apply(saved.value());
}

void FullScreenHoldViewModel::apply(const FullScreenHold &rules)
{
    if (rules == m_rules)
        return;
    m_rules = rules;
    // Candidates are filtered again only once a refresh has run; before that the list stays empty
    // and the source is not queried here.
    if (!m_running.isEmpty() || m_sourceMissing) {
        QStringList next;
        for (const QString &n : m_running)
            if (!FullScreenHold::listed(m_rules.alwaysHold, {n}) && !FullScreenHold::listed(m_rules.neverHold, {n}))
                next << n;
        m_candidates = next;
    }
    update();
}

} // namespace nubo
