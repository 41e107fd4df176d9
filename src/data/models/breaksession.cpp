// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/models/breaksession.h"

namespace nubo {

namespace {

// A missing key and a value that is not a string both give nothing, so callers report both as "not
// a text".
std::optional<QString> text(const nlohmann::ordered_json &json, const char *key)
{
    const auto it = json.find(key);
    if (it == json.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

Error fieldError(const char *key, const char *what)
{
    // Gives messages such as: BreakSession: "start" is not a date-time.
    return Error{QStringLiteral("BreakSession: \"%1\" is %2").arg(QLatin1String(key), QLatin1String(what))};
}

} // namespace

QString breakOutcomeName(BreakOutcome o)
{
    return nameOf(breakOutcomeNames, o);
}

std::optional<BreakOutcome> breakOutcomeFromName(const QString &name)
{
    return fromName(breakOutcomeNames, name);
}

nlohmann::ordered_json BreakSession::toJson() const
{
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // Times are written with toIsoString, without an offset, while the export writes them with
    // their offset.
    j["start"] = start.toIsoString().toStdString();
    j["end"] = end.toIsoString().toStdString();
    j["outcome"] = breakOutcomeName(outcome).toStdString();
    j["type"] = breakTypeName(type).toStdString();
    j["emergency"] = emergency;
    return j;
}

Result<BreakSession> BreakSession::fromJson(const nlohmann::ordered_json &json)
{
    if (!json.is_object())
        return Error{QStringLiteral("BreakSession: the record is not an object")};
    BreakSession s;

    // Each pair holds a key and a pointer into s, so start and end are read and checked the same
    // way. The first field that fails ends the read.
    for (auto [key, target] : {std::pair{"start", &s.start}, std::pair{"end", &s.end}}) {
        const auto t = text(json, key);
        if (!t)
            return fieldError(key, "not a text");
        const auto parsed = LocalDateTime::parseIso(*t);
        if (!parsed)
            return fieldError(key, "not a date-time");
        *target = *parsed;
    }

    // outcome and type must be present as text that matches a name in their table; anything else
    // is an error, not a default.
    const auto outcome = text(json, "outcome");
    if (!outcome)
        return fieldError("outcome", "not a text");
    const auto o = breakOutcomeFromName(*outcome);
    if (!o)
        return fieldError("outcome", "not a break outcome");
    s.outcome = *o;

    const auto type = text(json, "type");
    if (!type)
        return fieldError("type", "not a text");
    const auto t = breakTypeFromName(*type);
    if (!t)
        return fieldError("type", "not a break type");
    s.type = *t;

    // An absent or null value keeps the default false; any other value that is not a boolean, such
    // as 1 or "true", is an error.
    const auto em = json.find("emergency");
    if (em != json.end() && !em->is_null()) {
        if (!em->is_boolean())
            return fieldError("emergency", "not a boolean");
        s.emergency = em->get<bool>();
    }
    // Keys not named above are ignored.
    return s;
}

} // namespace nubo
