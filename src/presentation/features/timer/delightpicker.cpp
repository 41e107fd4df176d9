// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/timer/delightpicker.h"

#include <cmath>
#include <memory>
#include <random>

namespace nubo {

// For example, 12 frames at 8 fps with 3 loops gives 12 × 1000 × 3 ÷ 8 = 4500 ms. A non-positive
// rate gives zero instead of dividing by it.
std::chrono::milliseconds DelightMoment::duration() const
{
    const SpriteSheet &sheet = SpriteAnimations::sheet(animation);
    if (sheet.framesPerSecond <= 0)
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(
        std::llround(double(sheet.frameCount) * 1000.0 * double(loops) / double(sheet.framesPerSecond)));
}

const std::vector<DelightMoment> &DelightPicker::moments()
{
    static const std::vector<DelightMoment> table{
        {SpriteAnimation::coffee, 3, 3.0},
        {SpriteAnimation::thinking, 2, 2.0},
        {SpriteAnimation::seatedBlink, 4, 3.0},
    };
    return table;
}

DelightPicker::UnitRandom DelightPicker::unseededUnitRandom()
{
    // Seeded once; the shared_ptr lets every copy of the returned function advance one engine.
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

// m_lastAt starts at construction, so no moment comes within the first quiet period.
DelightPicker::DelightPicker(UnitRandom random, Clock now)
    : m_random(std::move(random)), m_now(std::move(now)), m_lastAt(m_now())
{
}

std::optional<DelightMoment> DelightPicker::roll()
{
    const LocalDateTime t = m_now();
    // Both gates must pass: at least quietPeriod since the last moment, then a rollChance draw.
    if (t - m_lastAt < quietPeriod)
        return std::nullopt;
    if (!(m_random() < rollChance))
        return std::nullopt;

    const auto &all = moments();
    // Cuts the previous moment's weight to a quarter. With last = coffee the weights are 0.75, 2
    // and 3, summing to 5.75. A draw of 0.5 gives 2.875; minus 0.75 leaves 2.125, minus 2 leaves
    // 0.125, and minus 3 goes below zero, so seatedBlink is picked.
    auto effective = [&](const DelightMoment &m) { return m_last == m ? m.weight / 4.0 : m.weight; };
    double sum = 0.0;
    for (const auto &m : all)
        sum += effective(m);
    double remainder = m_random() * sum;
    // The last entry is the fallback if rounding never takes the remainder below zero.
    const DelightMoment *picked = &all.back();
    for (const auto &m : all) {
        remainder -= effective(m);
        if (remainder < 0.0) {
            picked = &m;
            break;
        }
    }
    m_last = *picked;
    m_lastAt = t;
    return *picked;
}

} // namespace nubo
