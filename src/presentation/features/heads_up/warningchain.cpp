// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/heads_up/warningchain.h"

#include <algorithm>

namespace nubo {

using namespace std::chrono_literals;

namespace {

// The closing step shared by every chain in all(): the beckon animation with no duration, so the
// heads-up card stays on it until the user answers.
WarningStep finish()
{
    return {SpriteAnimation::beckon,
            QT_TRANSLATE_NOOP("WarningChain", "Finish your thought, then we'll stretch together."), std::nullopt};
}

} // namespace

// A linear search of dayParts; a part not listed means the chain is not used then.
bool WarningChain::suits(DayPart part) const
{
    return std::ranges::find(dayParts, part) != dayParts.end();
}

const std::vector<WarningChain> &WarningChain::all()
{
    // Built once on the first call and returned by reference for the rest of the program. Each
    // entry holds a name, the day parts it suits and its ordered steps of animation, untranslated
    // message and duration; QT_TRANSLATE_NOOP only marks the text for translation. Every chain
    // here ends with finish(), so its last step never times out.
    static const std::vector<WarningChain> chains = {
        {QStringLiteral("yawn-tap"),
         {DayPart::morning, DayPart::afternoon, DayPart::evening},
         {{SpriteAnimation::yawn, QT_TRANSLATE_NOOP("WarningChain", "*yaaawn*"), 2000ms},
          {SpriteAnimation::wristTap, QT_TRANSLATE_NOOP("WarningChain", "Almost time..."), 2000ms},
          finish()}},
        {QStringLiteral("thinking"),
         {DayPart::morning, DayPart::afternoon, DayPart::evening},
         {{SpriteAnimation::thinking, QT_TRANSLATE_NOOP("WarningChain", "Hmm, how long has it been?"), 2500ms},
          {SpriteAnimation::wristTap, QT_TRANSLATE_NOOP("WarningChain", "Oh. A while."), 2000ms},
          finish()}},
        {QStringLiteral("coffee"),
         {DayPart::morning, DayPart::afternoon},
         {{SpriteAnimation::coffee, QT_TRANSLATE_NOOP("WarningChain", "Nice run. Coffee can wait a minute."), 3000ms},
          finish()}},
        {QStringLiteral("tired"),
         {DayPart::afternoon, DayPart::evening},
         {{SpriteAnimation::tired, QT_TRANSLATE_NOOP("WarningChain", "Long stretch of focus..."), 2500ms},
          {SpriteAnimation::yawn, QT_TRANSLATE_NOOP("WarningChain", "Your shoulders agree."), 2000ms},
          finish()}},
    };
    return chains;
}

const WarningChain &WarningChain::calm()
{
    // A single step without a duration, suiting every day part, so the card never advances from
    // it.
    static const WarningChain chain = {
        QStringLiteral("calm"),
        {DayPart::morning, DayPart::afternoon, DayPart::evening},
        {{SpriteAnimation::idle, QT_TRANSLATE_NOOP("WarningChain", "Break coming up."), std::nullopt}}};
    return chain;
}

} // namespace nubo
