// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/random.h"
#include "data/models/exercise.h"
#include "data/sources/local/preferencesprovider.h"

#include <set>

namespace nubo {

/// Picks the exercises of one break, preferring ones the previous break did not
/// show, and remembers the pick in the preferences.
class ExerciseRepository {
public:
    ExerciseRepository(PreferencesProvider &prefs, Random random = unseededRandom())
        : m_prefs(prefs), m_random(std::move(random))
    {
    }

    /// Between 1 and count exercises, never empty, no repeats, in showing order.
    std::vector<Exercise> pickForBreak(int count, const std::set<QString> &disabledExerciseIds);

    static inline const QString lastIdsKey = QStringLiteral("last_exercise_ids");

private:
    PreferencesProvider &m_prefs;
    Random m_random;
};

} // namespace nubo
