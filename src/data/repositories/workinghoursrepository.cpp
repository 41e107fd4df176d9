// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/repositories/workinghoursrepository.h"

#include "data/log.h"

namespace nubo {

std::optional<QString> WorkingHoursRepository::unreadableText() const
{
    // A string that WorkingHours::fromText accepts gives nothing; a string it refuses is returned
    // exactly as stored.
    if (const auto text = m_prefs.getString(key))
        return WorkingHours::fromText(*text) ? std::nullopt : std::optional<QString>(*text);
    // A value of another type (a hand-edited file) does not read either.
    if (const auto b = m_prefs.getBool(key))
        return *b ? QStringLiteral("true") : QStringLiteral("false");
    // An integer becomes its decimal text, e.g. 9 gives "9", so keepUnreadable can store it under
    // badKey like any string.
    if (const auto i = m_prefs.getInt(key))
        return QString::number(*i);
    return std::nullopt;
}

WorkingHours WorkingHoursRepository::load() const
{
    // A string that does not parse falls back to the defaults, the same as no value; values of
    // other types reach the defaults below.
    if (const auto text = m_prefs.getString(key))
        return WorkingHours::fromText(*text).value_or(WorkingHours::defaults());
    return WorkingHours::defaults();
}

Result<WorkingHours> WorkingHoursRepository::save(const WorkingHours &hours)
{
    // The normalised value, not the given one, is written, published and returned, so listeners
    // and the caller see what load reads back.
    const WorkingHours n = hours.normalised();
    NUBO_TRY(m_prefs.setString(key, n.toText()));
    // Reached only after the write succeeded, because NUBO_TRY returns the write's error before
    // this.
    m_changes.publish(n);
    return n;
}

Status WorkingHoursRepository::keepUnreadable()
{
    const auto text = unreadableText();
    // Comparing with what badKey already holds gives one copy and one log line per unreadable
    // value, however often this is called.
    if (!text || m_prefs.getString(badKey) == *text)
        return ok();
    qCWarning(lcData).noquote() << QStringLiteral("WorkingHoursRepository: the stored \"%1\" cannot be read; working "
                                                  "hours are off and the value is kept as \"%2\"")
                                       .arg(key, badKey);
    return m_prefs.setString(badKey, *text);
}

} // namespace nubo
