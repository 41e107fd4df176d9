// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/common/breakmodechoices.h"

#include <QCoreApplication>

#include "presentation/common/choices.h"

namespace nubo {

// Linear search of modes, so the result matches at() and the list order.
int BreakModeChoices::indexOf(BreakMode mode)
{
    return choices::indexOf(modes, mode);
}

std::optional<BreakMode> BreakModeChoices::at(int index)
{
    return choices::at(modes, index);
}

// Built in the order of modes, so entry i matches at(i), descriptions() and badges().
QStringList BreakModeChoices::titles()
{
    QStringList out;
    for (const BreakMode mode : modes)
        out << breakModeLabel(mode);
    return out;
}

QStringList BreakModeChoices::descriptions()
{
    QStringList out;
    for (const BreakMode mode : modes)
        out << breakModeDescription(mode);
    return out;
}

QStringList BreakModeChoices::badges()
{
    QStringList out;
    for (const BreakMode mode : modes)
        out << (mode == BreakMode::medium ? QCoreApplication::translate("BreakModeChoices", "Recommended") : QString());
    return out;
}

} // namespace nubo
