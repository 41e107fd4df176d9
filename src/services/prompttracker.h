// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

namespace nubo {

class PreferencesProvider;

/// The prompts whose ignored answers are counted.
enum class PromptKind { headsUp, water };

/// How a prompt ended.
enum class PromptOutcome { answered, ignored, skipped };

/// The text used in the kind's preference key: "heads_up", "water".
[[nodiscard]] QString promptKindKey(PromptKind kind);

/// Counts, per kind, the prompts ignored in a row; the counts survive restarts
/// under "prompt_ignored_<key>". Shared by the heads-up card and water reminders.
class PromptTracker {
public:
    explicit PromptTracker(PreferencesProvider &prefs);

    [[nodiscard]] int ignoredInARow(PromptKind kind) const;
    /// Ignored raises the count by one; answered and skipped set it to 0. The
    /// count in memory holds even when writing it fails.
    void record(PromptKind kind, PromptOutcome outcome);
    /// Three or more heads-ups ignored in a row.
    [[nodiscard]] bool isWeary() const;
    /// Forgets the water count only.
    void reset();

private:
    void store(PromptKind kind, int count);

    PreferencesProvider &m_prefs;
    std::array<int, 2> m_counts{};
};

} // namespace nubo
