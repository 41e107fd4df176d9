// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/repositories/waterrepository.h"

#include "data/log.h"
#include "data/models/dailystats.h"
#include "data/sources/local/boundedjson.h"
#include "data/sources/local/statsdatabase.h"

namespace nubo {

// The time must parse as an ISO date-time and ml must fit an int; zero and negative amounts pass
// here, and only add() refuses them.
Result<WaterEntry> WaterRepository::entryFromJson(const nlohmann::ordered_json &json)
{
    const auto time = json.find("time");
    const auto ml = json.find("ml");
    if (!json.is_object() || time == json.end() || !time->is_string() || ml == json.end() || !ml->is_number_integer())
        return Error{QStringLiteral("a water entry needs a \"time\" text and an integer \"ml\"")};
    const auto parsed = LocalDateTime::parseIso(QString::fromStdString(time->get<std::string>()));
    if (!parsed)
        return Error{QStringLiteral("a water entry's \"time\" is not a date-time")};
    const auto value = ml->get<qint64>();
    if (value < INT_MIN || value > INT_MAX)
        return Error{QStringLiteral("a water entry's \"ml\" is out of range")};
    return WaterEntry{*parsed, int(value)};
}

WaterRepository::WaterRepository(StatsDatabase &db, Clock clock) : m_db(db), m_clock(std::move(clock)) {}

Result<std::vector<WaterEntry>> WaterRepository::entriesFor(const LocalDateTime &date) const
{
    // Any entry that cannot be read fails the whole day, rather than dropping that entry.
    const auto stored = m_db.readWater(date.dayKey());
    if (!stored)
        return stored.error();
    std::vector<WaterEntry> entries;
    entries.reserve(stored->size());
    for (const auto &json : stored.value()) {
        auto entry = entryFromJson(json);
        if (!entry)
            return entry.error();
        entries.push_back(entry.value());
    }
    return entries;
}

Result<int> WaterRepository::totalFor(const LocalDateTime &date) const
{
    const auto entries = entriesFor(date);
    if (!entries)
        return entries.error();
    // The sum is taken in 64 bits and then saturated: two entries of INT_MAX total INT_MAX.
    qint64 total = 0;
    for (const auto &e : entries.value())
        total += e.ml;
    return int(std::clamp<qint64>(total, INT_MIN, INT_MAX));
}

Status WaterRepository::writeEntries(const LocalDateTime &date, const std::vector<WaterEntry> &entries)
{
    return writeEntries(date.dayKey(), entries);
}

Status WaterRepository::writeEntries(const QString &dayKey, const std::vector<WaterEntry> &entries)
{
    // The day's whole list is replaced by this one, in the given order.
    std::vector<StatsDatabase::Json> list;
    list.reserve(entries.size());
    for (const auto &e : entries) {
        StatsDatabase::Json json = StatsDatabase::Json::object();
        json["time"] = e.time.toIsoString().toStdString();
        json["ml"] = e.ml;
        list.push_back(std::move(json));
    }
    return m_db.writeWater(dayKey, list);
}

Result<std::vector<WaterEntry>> WaterRepository::rebuildDay(const QString &dayKey, const QByteArray &text,
                                                            std::optional<QString> &copy)
{
    // A text cut short still gives the drinks before the cut: every one the reader
    // finished, but not the one it was in, which may have lost digits.
    StatsDatabase::Json json;
    // Text over the record limit is not parsed at all; `json` then stays null and nothing is kept.
    const auto outcome = text.size() > StatsDatabase::maxRecordSize
                             ? boundedjson::Outcome::invalid
                             : boundedjson::parse(text.constBegin(), text.constEnd(), json);
    if (outcome == boundedjson::Outcome::invalid && json.is_array() && !json.empty())
        json.erase(json.size() - 1);
    std::vector<WaterEntry> kept;
    // Too deep a nesting keeps nothing; otherwise each entry that entryFromJson rejects is dropped
    // on its own.
    if (outcome != boundedjson::Outcome::tooDeep && json.is_array()) {
        for (const auto &item : json)
            if (auto entry = entryFromJson(item))
                kept.push_back(entry.value());
    }
    // `copy` is shared by the caller across days, so one repair run makes a single copy for all of
    // them.
    if (!copy) {
        // The unreadable text stays in the copy; the box keeps only what could be read.
        const auto made = m_db.keepWaterCopy();
        if (!made)
            return made.error();
        copy = *made;
    }
    NUBO_TRY(writeEntries(dayKey, kept));
    qCWarning(lcData).noquote()
        << QStringLiteral("WaterRepository: the water record of %1 could not be read; kept a copy as %2 and "
                          "stored it again with its %3 readable drink(s)")
               .arg(dayKey, *copy)
               .arg(kept.size());
    return kept;
}

Status WaterRepository::repair()
{
    std::optional<QString> copy;
    for (const auto &[day, text] : m_db.waterDayTexts()) {
        const StatsDatabase::Json json = StatsDatabase::parseRecord(text);
        // A day is rebuilt when its text is not an array or when any of its entries cannot be
        // read.
        bool readable = json.is_array();
        for (auto it = json.begin(); readable && it != json.end(); ++it)
            readable = entryFromJson(*it).ok();
        if (readable)
            continue;
        NUBO_TRY(rebuildDay(day, text, copy));
    }
    return ok();
}

Result<std::vector<WaterEntry>> WaterRepository::entriesMending(const LocalDateTime &date)
{
    // When the day cannot be read, its raw text is rebuilt so that the write that follows does not
    // fail on it again.
    auto entries = entriesFor(date);
    if (entries)
        return entries;
    const QString day = date.dayKey();
    for (const auto &[key, text] : m_db.waterDayTexts()) {
        if (key == day) {
            std::optional<QString> copy;
            return rebuildDay(day, text, copy);
        }
    }
    // A day with no raw text to rebuild keeps the original read error.
    return entries;
}

Result<std::optional<WaterEntry>> WaterRepository::add(int ml)
{
    // Amounts below 1 write nothing, publish nothing, and give an empty optional.
    if (ml < 1)
        return std::optional<WaterEntry>();
    const LocalDateTime now = m_clock();
    auto entries = entriesMending(now);
    if (!entries)
        return entries.error();
    const WaterEntry entry{now, ml};
    entries.value().push_back(entry);
    NUBO_TRY(writeEntries(now, entries.value()));
    // Listeners are told only after the write succeeded.
    m_changes.publish({});
    return std::optional(entry);
}

Result<std::optional<WaterEntry>> WaterRepository::undoLast(const LocalDateTime &date)
{
    auto entries = entriesMending(date);
    if (!entries)
        return entries.error();
    // An empty day writes nothing and publishes nothing.
    if (entries->empty())
        return std::optional<WaterEntry>();
    const WaterEntry removed = entries->back();
    entries.value().pop_back();
    NUBO_TRY(writeEntries(date, entries.value()));
    m_changes.publish({});
    return std::optional(removed);
}

Status WaterRepository::recordSkip()
{
    const QString day = m_clock().dayKey();
    // The skip count is read, raised by one and written back; this read reports no error.
    NUBO_TRY(m_db.writeWaterSkips(day, plusOne(m_db.readWaterSkips(day))));
    m_changes.publish({});
    return ok();
}

int WaterRepository::skippedOn(const LocalDateTime &date) const
{
    return m_db.readWaterSkips(date.dayKey());
}

Result<int> WaterRepository::currentStreak(int goalMl) const
{
    const LocalDateTime today = m_clock();
    int count = 0;
    // Counts goal-met days back from today, at most maxStreakDays. Today falling short does not
    // end the walk, since today may still reach the goal. For example, with a goal of 2000 and
    // totals of 800 today, then 2100, then 2500, then 1000, the result is 2; if today had 2000, it
    // would be 3.
    for (int i = 0; i < maxStreakDays; ++i) {
        const auto total = totalFor(today - std::chrono::days(i));
        if (!total)
            return total.error();
        if (total.value() >= goalMl)
            ++count;
        else if (i > 0)
            break;
    }
    return count;
}

} // namespace nubo
