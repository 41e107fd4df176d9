// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/heads_up/warningchainpicker.h"

namespace nubo {

// Weary returns the calm chain before m_lastPicked is touched, so the playful chain picked before
// is still the one to avoid next time.
WarningChainPicker::WarningChainPicker(Random random, Clock now) : m_random(std::move(random)), m_now(std::move(now)) {}

WarningChain WarningChainPicker::pick(bool weary)
{
    if (weary)
        return WarningChain::calm();
    const DayPart part = dayPartOf(m_now());
    std::vector<const WarningChain *> candidates;
    for (const WarningChain &chain : WarningChain::all()) {
        if (chain.suits(part))
            candidates.push_back(&chain);
    }
    std::vector<const WarningChain *> fresh;
    for (const WarningChain *chain : candidates) {
        if (chain->name != m_lastPicked)
            fresh.push_back(chain);
    }
    // When dropping the last pick leaves nothing, for example when only one chain suits this part
    // of the day, that chain may repeat.
    if (fresh.empty())
        fresh = candidates;
    const WarningChain &chosen = *fresh[std::size_t(m_random(int(fresh.size())))];
    m_lastPicked = chosen.name;
    return chosen;
}

} // namespace nubo
