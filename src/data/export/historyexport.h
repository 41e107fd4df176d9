// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/localdatetime.h"
#include "core/result.h"
#include "data/models/breaksession.h"
#include "data/models/dailystats.h"
#include "data/models/waterentry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace nubo {

class StatsDatabase;

/// One day of the history: its counters (zeros when only water was logged) and
/// the water reminders skipped on it.
struct HistoryDay {
    QString date;
    DailyStats stats;
    int waterRemindersSkipped = 0;
    bool operator==(const HistoryDay &) const = default;
};

/// Everything the record store holds, as records.
struct History {
    /// In the order written.
    std::vector<BreakSession> sessions;
    /// By date.
    std::vector<HistoryDay> days;
    /// By day, then in the order logged.
    std::vector<WaterEntry> water;
    /// Records that could not be read and were left out.
    int unreadable = 0;
};

/// Writes the history as files the user keeps: one JSON file, or three CSV files
/// (break sessions, days, water) in a folder. Date-times carry their offset from
/// UTC. A file is written beside its target and renamed into place once whole; a
/// file already there is only replaced when asked to.
class HistoryExport {
public:
    enum class Format { csv, json };

    static inline const QString sessionsFile = QStringLiteral("nubo-break-sessions.csv");
    static inline const QString daysFile = QStringLiteral("nubo-days.csv");
    static inline const QString waterFile = QStringLiteral("nubo-water.csv");
    /// Raised in the JSON file's "version" whenever its form changes.
    static constexpr int jsonVersion = 1;

    /// Reads every record; an unreadable one is counted, logged and left out.
    [[nodiscard]] static History collect(const StatsDatabase &db);

    [[nodiscard]] static QByteArray toJson(const History &history, const LocalDateTime &exportedAt);
    [[nodiscard]] static QByteArray sessionsCsv(const History &history);
    [[nodiscard]] static QByteArray daysCsv(const History &history);
    [[nodiscard]] static QByteArray waterCsv(const History &history);

    /// The JSON file itself, or the three CSV files in the destination folder.
    [[nodiscard]] static QStringList targets(Format format, const QString &destination);
    /// The targets that exist already.
    [[nodiscard]] static QStringList existing(Format format, const QString &destination);
    /// Writes every target, or none: on failure the files already there stay as
    /// they were. Without replace, a target that exists fails the whole export.
    static Status write(const History &history, Format format, const QString &destination, bool replace,
                        const LocalDateTime &exportedAt);
};

} // namespace nubo
