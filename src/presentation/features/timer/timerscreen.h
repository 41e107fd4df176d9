#pragma once

#include "core/timerstate.h"
#include "presentation/features/timer/timersummarycubit.h"

#include <QString>

#include <optional>

namespace nubo {

/// Everything the timer screen shows, as display-ready values, for one timer
/// state, today's summary and the user's name.
struct TimerScreen {
    /// startAnyway: resting outside the working hours; asks before it starts.
    enum class Primary { start, resume, pause, startAnyway };

    bool away = false;
    bool working = false;
    bool hasClock = false;
    QString clock;
    /// Stands where the clock would: a held break says so; empty otherwise.
    QString clockNote;
    QString caption;
    double ring = 0;
    QString sprite;
    Primary primary = Primary::start;
    QString primaryText;
    bool primaryEnabled = false;
    bool takeBreakEnabled = false;
    bool stepAwayEnabled = false;
    QString modeText;
    QString breaksText;
    QString focusText;
    QString streakText;
    bool waterVisible = false;
    QString waterText;
    QString awayClock;

    /// `now` tells a resting timer's restart as today's time or another day's.
    [[nodiscard]] static TimerScreen of(const TimerState &state, const TimerSummary &summary,
                                        const std::optional<QString> &userName,
                                        const LocalDateTime &now = LocalDateTime::now());
    bool operator==(const TimerScreen &) const = default;
};

} // namespace nubo
