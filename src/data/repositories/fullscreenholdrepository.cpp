// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/repositories/fullscreenholdrepository.h"

#include "data/log.h"

namespace nubo {

std::optional<QString> FullScreenHoldRepository::unreadableText() const
{
    // A stored string that fromText rejects is returned as it is; a readable string gives nothing.
    if (const auto text = m_prefs.getString(key))
        return FullScreenHold::fromText(*text) ? std::nullopt : std::optional<QString>(*text);
    // A value of another type (a hand-edited file) does not read either.
    if (const auto b = m_prefs.getBool(key))
        return *b ? QStringLiteral("true") : QStringLiteral("false");
    if (const auto i = m_prefs.getInt(key))
        return QString::number(*i);
    return std::nullopt;
}

FullScreenHold FullScreenHoldRepository::load() const
{
    // An unreadable string turns holding off rather than falling back to the defaults.
    if (const auto text = m_prefs.getString(key))
        return FullScreenHold::fromText(*text).value_or(FullScreenHold::off());
    // Nothing stored at all gives the defaults; a value of another type gives off.
    return unreadableText() ? FullScreenHold::off() : FullScreenHold{};
}

Result<FullScreenHold> FullScreenHoldRepository::save(const FullScreenHold &hold)
{
    const FullScreenHold n = hold.normalised();
    // NUBO_TRY returns early on a failed write, so nothing is published and the stored value stays
    // as it was.
    NUBO_TRY(m_prefs.setString(key, n.toText()));
    m_changes.publish(n);
    return n;
}

Status FullScreenHoldRepository::keepUnreadable()
{
    const auto text = unreadableText();
    // Nothing to keep, or the same text already kept: no log line and no write, so repeated calls
    // act once per value.
    if (!text || m_prefs.getString(badKey) == *text)
        return ok();
    qCWarning(lcData).noquote() << QStringLiteral("FullScreenHoldRepository: the stored \"%1\" cannot be read; holding "
                                                  "is off and the value is kept as \"%2\"")
                                       .arg(key, badKey);
    return m_prefs.setString(badKey, *text);
}

} // namespace nubo
