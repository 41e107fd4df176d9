// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaType>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QString>

#include <optional>

namespace nubo {

namespace sprites {
Q_NAMESPACE

/// Nubo's animations, one sprite sheet each, in their fixed index order.
enum class SpriteAnimation {
    typing,
    idle,
    seatedBlink,
    yawn,
    wave,
    cheering,
    celebrating,
    disappointed,
    beckon,
    thumbsUp,
    paused,
    lunchbox,
    sleeping,
    wristTap,
    shrug,
    grumpy,
    thinking,
    coffee,
    water,
    tired,
    modeEasy,
    modeMedium,
    modeHard,
    streak,
    portraits,
};
Q_ENUM_NS(SpriteAnimation)

} // namespace sprites

using sprites::SpriteAnimation;

/// A sheet: frames side by side, left to right, each frameSize; the sheet is
/// frameSize.width() × frameCount wide.
struct SpriteSheet {
    QString assetPath;
    int frameCount = 1;
    int framesPerSecond = 0;
    QSize frameSize;
    /// Nubo's body centre in a frame, in sheet pixels (the middle of his outline
    /// box as he stands idle); what the layout puts at the middle of his square.
    /// None for sheets that are centred as a whole (the portraits).
    std::optional<QPointF> anchor;
};

namespace SpriteAnimations {

inline constexpr int count = 25;

[[nodiscard]] const SpriteSheet &sheet(SpriteAnimation animation);
/// The member name ("seatedBlink").
[[nodiscard]] QString name(SpriteAnimation animation);
/// The member of that name, if any.
[[nodiscard]] std::optional<SpriteAnimation> fromName(const QString &name);
/// The animation at index `i` (0..24).
[[nodiscard]] SpriteAnimation at(int i);
/// "assets/sprites/" + name in lower case with underscores + "_" + frames + "f.png".
[[nodiscard]] QString sheetPathFor(const QString &name, int frameCount);
/// The sheet's path in the resource system (":/assets/sprites/...").
[[nodiscard]] QString resourcePath(SpriteAnimation animation);

} // namespace SpriteAnimations

} // namespace nubo
