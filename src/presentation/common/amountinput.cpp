// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/common/amountinput.h"

#include "core/waterformat.h"

#include <utility>

namespace nubo {

QString AmountInput::errorText() const
{
    return m_edited && !m_valid ? tr("Enter %1 to %2").arg(minTypedMl).arg(maxTypedMl) : QString();
}

void AmountInput::edit(const QString &text)
{
    const auto ml = parseTypedMl(text);
    // Emits only when the look changes: on the first edit, or when validity flips. Typing 1, then
    // 15, then 150 signals at 1 and at 150 only.
    const bool changedLook = !m_edited || m_valid != ml.has_value();
    m_edited = true;
    m_valid = ml.has_value();
    m_pending = ml;
    if (changedLook)
        emit changed();
}

void AmountInput::commit()
{
    // exchange clears the pending amount, so a second commit without a new edit reports nothing.
    if (const auto ml = std::exchange(m_pending, std::nullopt))
        emit amountEdited(*ml);
}

} // namespace nubo
