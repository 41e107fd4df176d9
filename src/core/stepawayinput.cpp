// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/stepawayinput.h"

namespace nubo {

std::optional<int> parseStepAwayMinutes(const QString &text)
{
    const QString t = text.trimmed();
    // Digits only (an optional sign aside): "1e2", "0x10" and "12a" are not minutes.
    for (qsizetype i = 0; i < t.size(); ++i)
        if (!t[i].isDigit() && !(i == 0 && (t[i] == u'-' || t[i] == u'+')))
            return std::nullopt;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok || v < 1 || v > 480)
        return std::nullopt;
    return int(v);
}

} // namespace nubo
