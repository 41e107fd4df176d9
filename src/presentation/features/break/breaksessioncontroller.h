// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/breakrules.h"
#include "core/stateholder.h"
#include "core/subscription.h"
#include "core/timerstate.h"
#include "data/models/exercise.h"

#include <optional>
#include <variant>
#include <vector>

namespace nubo {

class ExerciseRepository;
class SettingsRepository;
class StatsRepository;
class TimerEngine;

/// No break is running, or none has been seen yet.
struct BreakSessionInitial {
    bool operator==(const BreakSessionInitial &) const = default;
};

/// One second of a running break.
struct BreakSessionActive {
    Exercise exercise;
    int exerciseIndex = 0;
    int exerciseCount = 0;
    std::optional<QString> nextTitle;
    Duration segmentRemaining{};
    Duration elapsed{};
    Duration total{};
    BreakPermissions permissions;

    [[nodiscard]] Duration remaining() const { return total - elapsed; }
    bool operator==(const BreakSessionActive &) const = default;
};

/// The break ran to its end.
struct BreakSessionCompleted {
    int exercisesDone = 0;
    Duration breakLength{};
    /// The streak as stored: without this break when it could not be saved.
    int streakDays = 0;
    /// Whether the break's record was written.
    bool saved = true;
    bool operator==(const BreakSessionCompleted &) const = default;
};

/// The user has just spent an emergency skip.
struct BreakSessionEmergencySkipped {
    int skipsLeft = 0;
    bool operator==(const BreakSessionEmergencySkipped &) const = default;
};

using BreakSessionState =
    std::variant<BreakSessionInitial, BreakSessionActive, BreakSessionCompleted, BreakSessionEmergencySkipped>;

/// One stretch of the break given to one exercise.
struct BreakSlot {
    Duration start{};
    Duration end{};
    Exercise exercise;
    bool operator==(const BreakSlot &) const = default;
};

/// Turns the engine's break seconds into what the break screen shows and what
/// the user may do. It never counts time itself.
class BreakSessionController : public StateHolder<BreakSessionState> {
    Q_OBJECT
public:
    static constexpr Duration emergencyPause = std::chrono::seconds(2);

    BreakSessionController(TimerEngine &engine, ExerciseRepository &exercises, SettingsRepository &settings,
                           StatsRepository &stats, Duration emergencyPauseLength = emergencyPause,
                           QObject *parent = nullptr);
    ~BreakSessionController() override;

    void skip();
    void snooze();
    /// Shows the disappointed state, then ends the break with an emergency skip.
    void emergencySkip();
    void continueWork();
    /// What the subscription to the engine calls for each published state.
    void handleEngineState(const TimerState &state);

    /// Consecutive segments cycling through the exercises; the last one absorbs a
    /// remainder under 10 seconds and never runs past the break.
    [[nodiscard]] static std::vector<BreakSlot> slotsFor(const std::vector<Exercise> &exercises, Duration total);

    /// One segment of slotsFor() and how many segments the break has, worked out
    /// from one round of the exercises: the cost never grows with the break's length.
    struct Segment {
        size_t index = 0;
        Duration start{};
        Duration end{};
        size_t count = 0;
        bool operator==(const Segment &) const = default;
    };
    /// The segment shown at elapsed (the last one at or past the end); nothing
    /// when the break has no segment.
    [[nodiscard]] static std::optional<Segment> segmentAt(const std::vector<Exercise> &exercises, Duration elapsed,
                                                          Duration total);
    /// The view of one second; nothing when the break has no segment.
    [[nodiscard]] static std::optional<BreakSessionActive> progressFor(const std::vector<Exercise> &exercises,
                                                                       Duration elapsed,
                                                                       const BreakPermissions &permissions,
                                                                       Duration total);

    /// The exercises picked for the running break (empty between breaks).
    [[nodiscard]] const std::vector<Exercise> &pickedExercises() const { return m_exercises; }

protected:
    void aboutToClose() override;

private:
    void onBreak(const TimerOnBreak &state);
    void complete(const TimerBreakComplete &state);
    [[nodiscard]] int emergencySkipsLeft() const;

    TimerEngine &m_engine;
    ExerciseRepository &m_exerciseRepository;
    SettingsRepository &m_settings;
    StatsRepository &m_stats;
    Duration m_emergencyPauseLength;
    Subscription m_subscription;

    std::vector<Exercise> m_exercises;
    bool m_picked = false;
    BreakMode m_breakMode = BreakMode::medium;
    int m_emergencySkipsPerDay = 0;
    int m_skipUnlockPercent = 60;
    bool m_emergencyUsed = false;
    mutable bool m_todayUnreadableLogged = false;
};

} // namespace nubo
