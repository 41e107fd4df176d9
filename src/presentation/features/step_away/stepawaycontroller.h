// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/localdatetime.h"
#include "core/stateholder.h"

#include <QString>

#include <optional>
#include <variant>

namespace nubo {

class TimerEngine;

/// The four ways to step away, in tile order.
enum class StepAwayChoice { coffee, lunch, walk, custom };

/// Preset minutes of a choice; none for custom.
[[nodiscard]] std::optional<int> presetMinutes(StepAwayChoice choice);
[[nodiscard]] QString stepAwayLabel(StepAwayChoice choice);
/// "1 hour" for exactly 60, otherwise "{n} min".
[[nodiscard]] QString minutesLabel(int minutes);

struct StepAwayInput {
    StepAwayChoice selected = StepAwayChoice::lunch;
    std::optional<int> customMinutes = 45;

    /// The chosen length, or none when custom has no valid minutes.
    [[nodiscard]] std::optional<Duration> duration() const;
    bool operator==(const StepAwayInput &) const = default;
};

struct StepAwayStarted {
    bool operator==(const StepAwayStarted &) const = default;
};

using StepAwayState = std::variant<StepAwayInput, StepAwayStarted>;

/// The step-away screen's choices; starting hands the length to the engine.
class StepAwayController : public StateHolder<StepAwayState> {
    Q_OBJECT
public:
    explicit StepAwayController(TimerEngine &engine, QObject *parent = nullptr);

    void select(StepAwayChoice choice);
    void customChanged(const QString &text);
    void start();

private:
    TimerEngine &m_engine;
};

} // namespace nubo
