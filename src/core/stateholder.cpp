// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/stateholder.h"

namespace nubo {

void StateHolderBase::close()
{
    if (m_closed)
        return;
    aboutToClose();
    m_closed = true;
    emit closed();
}

} // namespace nubo
