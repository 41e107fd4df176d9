// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/models/dailystats.h"

#include <limits>

namespace nubo {

namespace {

// A missing or null count reads as 0 and succeeds. Only a present value that is not an integer
// within int's range fails; then out is left unchanged and error is set.
bool readCount(const nlohmann::ordered_json &json, const char *key, int &out, QString &error)
{
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) {
        out = 0;
        return true;
    }
    // is_number_integer is true for signed and unsigned JSON integers alike. Floating values such
    // as 3.0, strings and booleans all fail.
    if (it->is_number_integer()) {
        // Unsigned values above the signed range read as negative through get<int64_t>.
        const bool fits = it->is_number_unsigned()
                              ? it->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                              : it->get<std::int64_t>() >= std::numeric_limits<int>::min()
                                    && it->get<std::int64_t>() <= std::numeric_limits<int>::max();
        // For example, 2147483647 fits, while 2147483648 and -2147483649 fail.
        if (fits) {
            out = int(it->get<std::int64_t>());
            return true;
        }
    }
    error = QStringLiteral("DailyStats: \"%1\" is not an integer").arg(QLatin1String(key));
    return false;
}

} // namespace

// These keys match the ones fromJson reads through readCount, so a record written here reads back
// with the same counts.
nlohmann::ordered_json DailyStats::toJson() const
{
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["breaksTaken"] = breaksTaken;
    j["focusMinutes"] = focusMinutes;
    j["skipsUsed"] = skipsUsed;
    j["emergencySkipsUsed"] = emergencySkipsUsed;
    j["streak"] = streak;
    return j;
}

Result<DailyStats> DailyStats::fromJson(const nlohmann::ordered_json &json)
{
    if (!json.is_object())
        return Error{QStringLiteral("DailyStats: the record is not an object")};
    DailyStats s;
    QString error;
    // The || chain stops at the first failing count, so error holds that key's message and the
    // later fields are not read.
    if (!readCount(json, "breaksTaken", s.breaksTaken, error) || !readCount(json, "focusMinutes", s.focusMinutes, error)
        || !readCount(json, "skipsUsed", s.skipsUsed, error)
        || !readCount(json, "emergencySkipsUsed", s.emergencySkipsUsed, error)
        || !readCount(json, "streak", s.streak, error))
        return Error{error};
    return s;
}

} // namespace nubo
