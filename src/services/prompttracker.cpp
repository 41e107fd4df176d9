// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/prompttracker.h"

#include "core/enumnames.h"
#include "data/sources/local/preferencesprovider.h"
#include "services/log.h"

#include <algorithm>
#include <array>

namespace nubo {

namespace {

QString keyFor(PromptKind kind)
{
    return QStringLiteral("prompt_ignored_") + promptKindKey(kind);
}

} // namespace

QString promptKindKey(PromptKind kind)
{
    // Part of the stored preference keys.
    static constexpr std::array<EnumName<PromptKind>, 2> keys = {{
        {PromptKind::headsUp, u"heads_up"},
        {PromptKind::water, u"water"},
    }};
    // These texts form part of stored preference keys; changing one loses the counts saved under
    // the old key.
    return nameOf(keys, kind);
}

PromptTracker::PromptTracker(PreferencesProvider &prefs) : m_prefs(prefs)
{
    // Both counts are loaded at start; a missing key counts as 0.
    for (const PromptKind kind : {PromptKind::headsUp, PromptKind::water}) {
        const qint64 stored = m_prefs.getInt(keyFor(kind)).value_or(0);
        // Clamped to 0 to 1,000,000 so a negative or oversized stored value fits in an int.
        m_counts[static_cast<std::size_t>(kind)] = static_cast<int>(std::clamp<qint64>(stored, 0, 1'000'000));
    }
}

int PromptTracker::ignoredInARow(PromptKind kind) const
{
    // The enum's value is the array index, which relies on the two kinds being 0 and 1.
    return m_counts[static_cast<std::size_t>(kind)];
}

void PromptTracker::record(PromptKind kind, PromptOutcome outcome)
{
    // Ignored adds one to the current count; answered and skipped both set it to 0.
    store(kind, outcome == PromptOutcome::ignored ? ignoredInARow(kind) + 1 : 0);
}

bool PromptTracker::isWeary() const
{
    // True from three heads-ups ignored in a row; the water count plays no part.
    return ignoredInARow(PromptKind::headsUp) > 2;
}

void PromptTracker::reset()
{
    // Only the water count is cleared; the heads-up count is kept.
    store(PromptKind::water, 0);
}

void PromptTracker::store(PromptKind kind, int count)
{
    // Memory is updated before the write, so a failed save leaves the new count in use for this
    // run and only logs a warning.
    m_counts[static_cast<std::size_t>(kind)] = count;
    if (const Status st = m_prefs.setInt(keyFor(kind), count); !st)
        qCWarning(lcServices).noquote()
            << QStringLiteral("PromptTracker: could not save %1: %2").arg(keyFor(kind), st.error().message);
}

} // namespace nubo
