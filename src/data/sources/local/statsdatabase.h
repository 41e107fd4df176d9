// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boxstore/box.h"
#include "core/broadcast.h"
#include "core/result.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <chrono>
#include <functional>

#include <memory>
#include <optional>
#include <vector>

namespace nubo {

/// The record store: three boxes of JSON texts. "daily_stats" maps day keys to a
/// day's counters, "break_sessions" is the break log under appended integer keys,
/// "water_entries" maps day keys to the day's drinks and skip keys to a count.
/// Reads come from memory; writes return once written to the box file.
class StatsDatabase {
public:
    using Json = nlohmann::ordered_json;

    /// ops defaults to the real file system; tests pass one that fails on demand.
    explicit StatsDatabase(std::shared_ptr<FileOps> ops = {});

    /// $XDG_DATA_HOME/nubo (default ~/.local/share/nubo).
    [[nodiscard]] static QString defaultDirectory();

    /// Waits up to the given time; false ends a wait for the folder's lock.
    using LockPause = std::function<bool(std::chrono::milliseconds)>;

    /// Opens the three boxes, in the given directory or the default one. Called
    /// once; the error names the box file and the reason. When another process
    /// holds the folder, one line is logged and the open waits for it, between
    /// pauses when `pause` is given (which may end the wait: the open then fails).
    /// A folder that cannot be written (read-only, or too full to take the lock)
    /// still opens: its records are read and kept in memory, every write fails,
    /// and each write first tries the folder again, so writing resumes once it can.
    Status open(const QString &directory = QString(), const LockPause &pause = {});

    /// Whether the last write reached its box file: false from a failed write, or
    /// from an open that could only read, until a write succeeds.
    [[nodiscard]] bool isWriting() const { return m_writing; }
    /// Announces every change of isWriting().
    [[nodiscard]] Broadcast<bool> &writingChanges() { return m_writingChanges; }
    /// Whether the boxes were opened for reading only and are not yet writable.
    [[nodiscard]] bool isReadOnly() const { return m_readOnly; }
    /// Reads the three boxes as they are now, in the given directory or the default
    /// one, without their locks: a running Nubo keeps writing meanwhile, and what it
    /// has half-written is passed over. Nothing is created or changed; every write
    /// fails.
    Status openReadOnly(const QString &directory = QString());

    [[nodiscard]] Result<std::optional<Json>> readDaily(const QString &dayKey) const;
    Status writeDaily(const QString &dayKey, const Json &record);

    /// Appends the session and returns its key in the break log.
    Result<quint32> addSession(const Json &record);
    /// Takes a session out of the break log (a delete frame).
    Status removeSession(quint32 key);
    /// Undoes addSession() of the key, also on a full disk while it is the last
    /// record written (see Box::takeBack).
    Status takeBackSession(quint32 key);
    /// Every session in the order written.
    [[nodiscard]] Result<std::vector<Json>> readSessions() const;

    /// The stored texts as they are, for checking them: day records by day key,
    /// sessions by their key in the break log.
    [[nodiscard]] std::vector<std::pair<QString, QByteArray>> dailyTexts() const;
    [[nodiscard]] std::vector<std::pair<quint32, QByteArray>> sessionTexts() const;
    /// The water log's texts by their keys: day keys hold a day's drinks, day keys
    /// followed by ":skipped" the day's skipped reminders.
    [[nodiscard]] std::vector<std::pair<QString, QByteArray>> waterTexts() const;
    /// The day key of a water log key that counts skipped reminders, or nothing.
    [[nodiscard]] static std::optional<QString> dayOfSkipKey(const QString &key);
    /// Copies the day records' or the break log's box file aside as it is now
    /// ("<box>.box.damaged-<date-time>") and returns the copy's path.
    Result<QString> keepDailyCopy();
    Result<QString> keepSessionsCopy();
    /// The water box's day lists as stored, by day key (skip counts left out), and its copy.
    [[nodiscard]] std::vector<std::pair<QString, QByteArray>> waterDayTexts() const;
    Result<QString> keepWaterCopy();

    Status writeWater(const QString &dayKey, const std::vector<Json> &entries);
    /// The day's list; empty when none is stored.
    [[nodiscard]] Result<std::vector<Json>> readWater(const QString &dayKey) const;
    Status writeWaterSkips(const QString &dayKey, int count);
    /// The day's count; 0 when none is stored or the text is not a number.
    [[nodiscard]] int readWaterSkips(const QString &dayKey) const;

    /// A stored text as JSON: discarded when it is not valid JSON, is larger than
    /// maxRecordSize or nests deeper than boundedjson::maxDepth.
    [[nodiscard]] static Json parseRecord(const QByteArray &text);
    /// The largest record text read; every record this program writes is far smaller.
    static constexpr qsizetype maxRecordSize = 4 * 1024 * 1024;

    /// Asks the system to write every box's buffered data to disk.
    Status flush();

    [[nodiscard]] QString directory() const { return m_directory; }

private:
    static Result<std::optional<Json>> decode(const std::optional<QByteArray> &text, const Box &box);
    static QString skipKey(const QString &dayKey) { return dayKey + QStringLiteral(":skipped"); }
    static QByteArray encode(const Json &json);
    Status openBoxes(const LockWait &wait);
    Status openForReading(const Error &why);
    /// Before a write: a store opened for reading tries the folder again.
    void reopenIfReadOnly();
    /// After a write: notes whether it reached the file.
    Status track(Status st);
    template <class T>
    Result<T> track(Result<T> r)
    {
        (void)track(r ? ok() : Status(r.error()));
        return r;
    }

    std::shared_ptr<FileOps> m_ops;
    QString m_directory;
    std::unique_ptr<Box> m_daily;
    std::unique_ptr<Box> m_sessions;
    std::unique_ptr<Box> m_water;
    bool m_readOnly = false;
    bool m_writing = true;
    Broadcast<bool> m_writingChanges;
};

} // namespace nubo
