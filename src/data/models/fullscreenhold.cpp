// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/models/fullscreenhold.h"

#include <nlohmann/json.hpp>

namespace nubo {

namespace {

using Json = nlohmann::ordered_json;

// Drops every control and format character and every newline, then trims, so a name built only of
// such characters comes out empty and is later dropped by cleanList.
QString cleanName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name)
        if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format && c != u'\n')
            out += c;
    out = out.trimmed();
    // The cut counts UTF-16 units; when it splits a surrogate pair, the lone high half is removed
    // too, e.g. a 101-unit name whose emoji starts at unit 100 keeps 99 units.
    if (out.size() > FullScreenHold::maxNameLength) {
        out.truncate(FullScreenHold::maxNameLength);
        if (out.back().isHighSurrogate())
            out.chop(1);
    }
    return out;
}

// Keeps the first spelling of each name, skipping repeats in any case and any name already in
// taken; the limit is checked only for a new distinct name, so repeats past it never stop the loop
// early.
QStringList cleanList(const QStringList &names, const QStringList &taken)
{
    QStringList out;
    for (const QString &n : names) {
        const QString c = cleanName(n);
        if (c.isEmpty() || out.contains(c, Qt::CaseInsensitive) || taken.contains(c, Qt::CaseInsensitive))
            continue;
        if (out.size() == FullScreenHold::maxApps)
            break;
        out << c;
    }
    return out;
}

// A missing or null key reads as an empty list, but a non-array or a single non-string element
// gives nothing, which makes fromText reject the whole text.
std::optional<QStringList> readList(const Json &json, const char *key)
{
    const auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return QStringList();
    if (!it->is_array())
        return std::nullopt;
    QStringList out;
    for (const Json &e : *it) {
        if (!e.is_string())
            return std::nullopt;
        out << QString::fromStdString(e.get<std::string>());
    }
    return out;
}

} // namespace

// The "always" list is cleaned first and then passed as taken for the "never" list, which is how a
// name on both lists ends up on "always" only.
FullScreenHold FullScreenHold::normalised() const
{
    FullScreenHold n;
    n.enabled = enabled;
    n.alwaysHold = cleanList(alwaysHold, {});
    n.neverHold = cleanList(neverHold, n.alwaysHold);
    return n;
}

// ordered_json keeps keys in insertion order, so the text always reads version, enabled, always,
// never; the lists are written as they are, and save normalises before calling this.
QString FullScreenHold::toText() const
{
    Json j = Json::object();
    j["version"] = version;
    j["enabled"] = enabled;
    Json always = Json::array();
    for (const QString &n : alwaysHold)
        always.push_back(n.toStdString());
    Json never = Json::array();
    for (const QString &n : neverHold)
        never.push_back(n.toStdString());
    j["always"] = std::move(always);
    j["never"] = std::move(never);
    return QString::fromStdString(j.dump());
}

// Parsing with exceptions off yields a discarded value instead of throwing; the version must be an
// integer equal to version, so 1.0 or a string "1" is rejected.
std::optional<FullScreenHold> FullScreenHold::fromText(const QString &text)
{
    const std::string utf8 = text.toStdString();
    const Json json = Json::parse(utf8, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    const auto v = json.find("version");
    if (v == json.end() || !v->is_number_integer() || v->get<qint64>() != version)
        return std::nullopt;
    FullScreenHold out;
    const auto e = json.find("enabled");
    // A missing or null "enabled" keeps the default of true; any other non-boolean rejects the
    // text.
    if (e != json.end() && !e->is_null()) {
        if (!e->is_boolean())
            return std::nullopt;
        out.enabled = e->get<bool>();
    }
    const auto always = readList(json, "always");
    const auto never = readList(json, "never");
    if (!always || !never)
        return std::nullopt;
    out.alwaysHold = *always;
    out.neverHold = *never;
    return out.normalised();
}

// Empty window class names are skipped, so an application without a class never matches; a match
// in any case on any one name is enough.
bool FullScreenHold::listed(const QStringList &list, const QStringList &names)
{
    for (const QString &n : names)
        if (!n.isEmpty() && list.contains(n, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace nubo
