// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/timerstate.h"

namespace nubo {

QString breakTypeName(BreakType t)
{
    return nameOf(breakTypeNames, t);
}

std::optional<BreakType> breakTypeFromName(const QString &name)
{
    return fromName(breakTypeNames, name);
}

bool isBreakHeld(const TimerState &s)
{
    // Only a warning state can hold the break; every other state gives false.
    const auto *w = std::get_if<TimerWarning>(&s);
    return w && w->isBreakHeld();
}

namespace {

QString secs(Duration d)
{
    const auto us = d.count();
    // Whole seconds print without decimals, so 90000000 µs gives "90s"; otherwise six decimals, so
    // 1500000 µs gives "1.500000s".
    if (us % 1000000 == 0)
        return QString::number(us / 1000000) + u's';
    return QString::number(double(us) / 1e6, 'f', 6) + u's';
}

// One overload per TimerState alternative; std::visit will not compile if any alternative lacks
// one.
struct Describer {
    QString operator()(const TimerIdle &) const { return QStringLiteral("TimerIdle()"); }
    QString operator()(const TimerWorking &s) const
    {
        return QStringLiteral("TimerWorking(%1)").arg(secs(s.remaining));
    }
    QString operator()(const TimerWarning &s) const
    {
        return QStringLiteral("TimerWarning(%1)").arg(secs(s.remaining));
    }
    QString operator()(const TimerPaused &s) const { return QStringLiteral("TimerPaused(%1)").arg(secs(s.remaining)); }
    QString operator()(const TimerIdlePaused &s) const
    {
        // Multi-argument arg fills %1 and %2 in one pass, so text inside the first value is not
        // substituted again.
        return QStringLiteral("TimerIdlePaused(%1, idleFor %2)").arg(secs(s.remaining), secs(s.idleFor));
    }
    QString operator()(const TimerSnoozed &s) const
    {
        return QStringLiteral("TimerSnoozed(%1)").arg(secs(s.remaining));
    }
    QString operator()(const TimerCatchUp &s) const
    {
        return QStringLiteral("TimerCatchUp(%1 of %2)").arg(secs(s.remaining), secs(s.total));
    }
    QString operator()(const TimerOnBreak &s) const
    {
        return QStringLiteral("TimerOnBreak(%1 of %2, %3)").arg(secs(s.elapsed), secs(s.total), breakTypeName(s.type));
    }
    QString operator()(const TimerBreakComplete &s) const
    {
        return QStringLiteral("TimerBreakComplete(%1)").arg(secs(s.breakLength));
    }
    QString operator()(const TimerSteppedAway &s) const
    {
        return QStringLiteral("TimerSteppedAway(%1 of %2)").arg(secs(s.remaining), secs(s.total));
    }
    QString operator()(const TimerWelcomeBack &s) const
    {
        return QStringLiteral("TimerWelcomeBack(%1)").arg(secs(s.awayFor));
    }
    QString operator()(const TimerResting &s) const
    {
        // An absent end time prints "none" instead of a timestamp.
        return QStringLiteral("TimerResting(until %1)").arg(s.until ? s.until->toIsoString() : QStringLiteral("none"));
    }
};

} // namespace

QString stateName(const TimerState &s)
{
    // The names follow the variant's alternative order because index() selects them; reordering
    // the variant means reordering this list.
    static constexpr const char *names[] = {
        "TimerIdle",    "TimerWorking", "TimerWarning",       "TimerPaused",      "TimerIdlePaused",  "TimerSnoozed",
        "TimerCatchUp", "TimerOnBreak", "TimerBreakComplete", "TimerSteppedAway", "TimerWelcomeBack", "TimerResting",
    };
    // This catches a difference in count only, not in order.
    static_assert(std::size(names) == std::variant_size_v<TimerState>);
    return QString::fromLatin1(names[s.index()]);
}

QString describe(const TimerState &s)
{
    return std::visit(Describer{}, s);
}

} // namespace nubo
