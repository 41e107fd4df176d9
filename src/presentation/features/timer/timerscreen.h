// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/timerstate.h"
#include "presentation/features/timer/timersummarycontroller.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace nubo {

/// Everything the timer screen shows, as display-ready values, for one timer
/// state, today's summary and the user's name; QML reads it as the view
/// model's `screen`.
struct TimerScreen {
    Q_GADGET
    QML_VALUE_TYPE(timerScreen)
    Q_PROPERTY(bool away MEMBER away CONSTANT)
    Q_PROPERTY(bool working MEMBER working CONSTANT)
    Q_PROPERTY(bool hasClock MEMBER hasClock CONSTANT)
    Q_PROPERTY(QString clock MEMBER clock CONSTANT)
    Q_PROPERTY(QString clockNote MEMBER clockNote CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(double ring MEMBER ring CONSTANT)
    Q_PROPERTY(QString sprite MEMBER sprite CONSTANT)
    Q_PROPERTY(QString primaryText MEMBER primaryText CONSTANT)
    Q_PROPERTY(bool primaryEnabled MEMBER primaryEnabled CONSTANT)
    Q_PROPERTY(bool takeBreakEnabled MEMBER takeBreakEnabled CONSTANT)
    Q_PROPERTY(bool stepAwayEnabled MEMBER stepAwayEnabled CONSTANT)
    Q_PROPERTY(QString modeText MEMBER modeText CONSTANT)
    Q_PROPERTY(QString breaksText MEMBER breaksText CONSTANT)
    Q_PROPERTY(QString focusText MEMBER focusText CONSTANT)
    Q_PROPERTY(QString streakText MEMBER streakText CONSTANT)
    Q_PROPERTY(bool waterVisible MEMBER waterVisible CONSTANT)
    Q_PROPERTY(QString waterText MEMBER waterText CONSTANT)
    Q_PROPERTY(QString awayClock MEMBER awayClock CONSTANT)
    Q_PROPERTY(bool askingStartAnyway MEMBER askingStartAnyway CONSTANT)
    Q_PROPERTY(QString shareNote MEMBER shareNote CONSTANT)
public:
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
    /// The view model's own: Start was pressed outside the working hours, so the
    /// question stands in place of the button.
    bool askingStartAnyway = false;
    /// The view model's own: "Link copied" for a moment after sharing.
    QString shareNote;

    /// `now` tells a resting timer's restart as today's time or another day's.
    [[nodiscard]] static TimerScreen of(const TimerState &state, const TimerSummary &summary,
                                        const std::optional<QString> &userName,
                                        const LocalDateTime &now = LocalDateTime::now());
    bool operator==(const TimerScreen &) const = default;
};

} // namespace nubo
