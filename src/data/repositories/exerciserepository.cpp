// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/repositories/exerciserepository.h"

#include "data/log.h"

#include <QStringList>

#include <algorithm>

namespace nubo {

std::vector<Exercise> ExerciseRepository::pickForBreak(int count, const std::set<QString> &disabledExerciseIds)
{
    // The previous pick is stored as comma-joined ids; when none is stored the split yields one
    // empty string, which matches no id.
    const QStringList previous = m_prefs.getString(lastIdsKey).value_or(QString()).split(u',');

    std::vector<Exercise> enabled;
    for (const Exercise &e : exerciseCatalogue())
        if (!disabledExerciseIds.contains(e.id))
            enabled.push_back(e);
    // With every exercise disabled, the whole catalogue is used, so a break still gets exercises.
    if (enabled.empty())
        enabled = exerciseCatalogue();

    // E.g. nine enabled, three shown last time and count 7: only six are fresh, so the draw comes
    // from all nine.
    std::vector<Exercise> fresh;
    for (const Exercise &e : enabled)
        if (!previous.contains(e.id))
            fresh.push_back(e);
    // Only fresh ones, or a draw from all enabled ones: never a partial top-up.
    if (int(fresh.size()) < count)
        fresh = enabled;

    // Shuffles by walking n down from the size and swapping position n with a position drawn by
    // m_random(n).
    for (int n = int(fresh.size()); n > 1;) {
        const int pos = m_random(n);
        --n;
        std::swap(fresh[size_t(n)], fresh[size_t(pos)]);
    }
    fresh.resize(std::min(fresh.size(), size_t(std::max(count, 0))));

    QStringList ids;
    for (const Exercise &e : fresh)
        ids << e.id;
    // A failed write is only logged; the pick is still returned and shown.
    if (const Status st = m_prefs.setString(lastIdsKey, ids.join(u',')); !st)
        qCWarning(lcData).noquote() << QStringLiteral("ExerciseRepository: could not remember the pick: ")
                                           + st.error().message;
    return fresh;
}

} // namespace nubo
