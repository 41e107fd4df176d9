// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/common/spriteanimation.h"

#include <QMetaEnum>

#include <array>

namespace nubo::SpriteAnimations {

namespace {

// One sheet as declared: a resource-relative path, the frame count, frames per second, and the
// frame size in sheet pixels.
struct Row {
    const char *path;
    int frames;
    int fps;
    int width;
    int height;
};

// Every animation shares one frame with Nubo standing on the same spot in it;
// one sheet pixel is one art pixel. The portraits are head shots of their own size.
constexpr int frameW = 40;
constexpr int frameH = 36;
// Props reach out to his right and arms go up, so his body's centre is left of
// and below the frame's (the generator checks it against the idle drawing).
constexpr double anchorX = 14.5;
constexpr double anchorY = 24;

// The rows must follow the order of SpriteAnimation's values, because sheet() indexes this table
// by int(animation).
constexpr std::array<Row, count> table = {{
    {"assets/sprites/typing_4f.png", 4, 8, frameW, frameH},
    {"assets/sprites/idle_2f.png", 2, 2, frameW, frameH},
    {"assets/sprites/seated_blink_2f.png", 2, 2, frameW, frameH},
    {"assets/sprites/yawn_6f.png", 6, 8, frameW, frameH},
    {"assets/sprites/wave_6f.png", 6, 8, frameW, frameH},
    {"assets/sprites/cheering_6f.png", 6, 6, frameW, frameH},
    {"assets/sprites/celebrating_8f.png", 8, 10, frameW, frameH},
    {"assets/sprites/disappointed_6f.png", 6, 5, frameW, frameH},
    {"assets/sprites/beckon_6f.png", 6, 8, frameW, frameH},
    {"assets/sprites/thumbs_up_6f.png", 6, 8, frameW, frameH},
    {"assets/sprites/paused_6f.png", 6, 4, frameW, frameH},
    {"assets/sprites/lunchbox_8f.png", 8, 8, frameW, frameH},
    {"assets/sprites/sleeping_6f.png", 6, 3, frameW, frameH},
    {"assets/sprites/wrist_tap_6f.png", 6, 7, frameW, frameH},
    {"assets/sprites/shrug_6f.png", 6, 6, frameW, frameH},
    {"assets/sprites/grumpy_6f.png", 6, 6, frameW, frameH},
    {"assets/sprites/thinking_6f.png", 6, 5, frameW, frameH},
    {"assets/sprites/coffee_8f.png", 8, 7, frameW, frameH},
    {"assets/sprites/water_8f.png", 8, 7, frameW, frameH},
    {"assets/sprites/tired_6f.png", 6, 4, frameW, frameH},
    {"assets/sprites/mode_easy_4f.png", 4, 4, frameW, frameH},
    {"assets/sprites/mode_medium_4f.png", 4, 4, frameW, frameH},
    {"assets/sprites/mode_hard_4f.png", 4, 4, frameW, frameH},
    {"assets/sprites/streak_10f.png", 10, 10, frameW, frameH},
    {"assets/sprites/portraits_5f.png", 5, 0, 16, 16},
}};

// Built once, on the first call, from the table. A function-local static is initialised only once,
// even across threads.
const std::array<SpriteSheet, count> &sheets()
{
    static const std::array<SpriteSheet, count> all = [] {
        std::array<SpriteSheet, count> out;
        for (int i = 0; i < count; ++i) {
            const Row &r = table[std::size_t(i)];
            // Only rows with the shared 40 × 36 frame get the body anchor; the 16 × 16 portraits
            // get none.
            const bool shared = r.width == frameW && r.height == frameH;
            out[std::size_t(i)] = {QString::fromLatin1(r.path), r.frames, r.fps, QSize(r.width, r.height),
                                   shared ? std::optional(QPointF(anchorX, anchorY)) : std::nullopt};
        }
        return out;
    }();
    return all;
}

} // namespace

// There is no range check, so the animation must be a declared value below count.
const SpriteSheet &sheet(SpriteAnimation animation)
{
    return sheets()[std::size_t(animation)];
}

QString name(SpriteAnimation animation)
{
    return QString::fromLatin1(QMetaEnum::fromType<SpriteAnimation>().valueToKey(int(animation)));
}

std::optional<SpriteAnimation> fromName(const QString &n)
{
    bool ok = false;
    // keyToValue needs the exact key, case included, so "wristTap" matches and "WristTap" does
    // not. A miss leaves ok false and gives nullopt.
    const int v = QMetaEnum::fromType<SpriteAnimation>().keyToValue(n.toLatin1().constData(), &ok);
    return ok ? std::optional<SpriteAnimation>(SpriteAnimation(v)) : std::nullopt;
}

SpriteAnimation at(int i)
{
    // The cast does not check i; callers must keep it between 0 and count - 1.
    return SpriteAnimation(i);
}

// Converts a camelCase name to snake_case before each capital. Example: "wristTap" with 6 gives
// "assets/sprites/wrist_tap_6f.png", the path in the table. A leading capital would give a leading
// underscore.
QString sheetPathFor(const QString &n, int frameCount)
{
    QString snake;
    for (const QChar c : n) {
        if (c.isUpper()) {
            snake += u'_';
            snake += c.toLower();
        } else {
            snake += c;
        }
    }
    return QStringLiteral("assets/sprites/%1_%2f.png").arg(snake).arg(frameCount);
}

QString resourcePath(SpriteAnimation animation)
{
    // The ":/" prefix turns the relative path into a Qt resource path, for example
    // ":/assets/sprites/idle_2f.png".
    return QStringLiteral(":/") + sheet(animation).assetPath;
}

} // namespace nubo::SpriteAnimations
