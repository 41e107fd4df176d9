#pragma once

#include "core/timerstate.h"
#include "presentation/features/timer/timersummarycubit.h"

#include <QString>

#include <optional>

namespace nubo {

/// Everything the timer screen shows, as display-ready values, for one timer
/// state, today's summary and the user's name.
struct TimerScreen {
    enum class Primary { start, resume, pause };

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

    [[nodiscard]] static TimerScreen of(const TimerState &state, const TimerSummary &summary,
                                        const std::optional<QString> &userName);
    bool operator==(const TimerScreen &) const = default;
};

} // namespace nubo
