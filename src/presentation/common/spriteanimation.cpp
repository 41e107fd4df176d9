#include "presentation/common/spriteanimation.h"

#include <QMetaEnum>

#include <array>

namespace nubo::SpriteAnimations {

namespace {

struct Row {
    const char *path;
    int frames;
    int fps;
    int width;
    int height;
};

constexpr std::array<Row, count> table = {{
    {"assets/sprites/typing_4f.png", 4, 8, 194, 256},
    {"assets/sprites/idle_2f.png", 2, 2, 141, 256},
    {"assets/sprites/seated_blink_2f.png", 2, 2, 212, 256},
    {"assets/sprites/yawn_6f.png", 6, 8, 219, 256},
    {"assets/sprites/wave_6f.png", 6, 8, 146, 256},
    {"assets/sprites/cheering_6f.png", 6, 6, 172, 256},
    {"assets/sprites/celebrating_8f.png", 8, 10, 171, 256},
    {"assets/sprites/disappointed_6f.png", 6, 5, 139, 256},
    {"assets/sprites/beckon_6f.png", 6, 8, 219, 256},
    {"assets/sprites/thumbs_up_6f.png", 6, 8, 136, 256},
    {"assets/sprites/paused_6f.png", 6, 4, 244, 256},
    {"assets/sprites/lunchbox_8f.png", 8, 8, 200, 256},
    {"assets/sprites/sleeping_6f.png", 6, 3, 315, 256},
    {"assets/sprites/wrist_tap_6f.png", 6, 7, 252, 256},
    {"assets/sprites/shrug_6f.png", 6, 6, 187, 256},
    {"assets/sprites/grumpy_6f.png", 6, 6, 142, 256},
    {"assets/sprites/thinking_6f.png", 6, 5, 271, 256},
    {"assets/sprites/coffee_8f.png", 8, 7, 274, 256},
    {"assets/sprites/water_8f.png", 8, 7, 218, 256},
    {"assets/sprites/tired_6f.png", 6, 4, 269, 256},
    {"assets/sprites/mode_easy_4f.png", 4, 4, 240, 256},
    {"assets/sprites/mode_medium_4f.png", 4, 4, 150, 256},
    {"assets/sprites/mode_hard_4f.png", 4, 4, 155, 256},
    {"assets/sprites/streak_10f.png", 10, 10, 200, 256},
    {"assets/sprites/portraits_5f.png", 5, 0, 121, 128},
}};

const std::array<SpriteSheet, count> &sheets()
{
    static const std::array<SpriteSheet, count> all = [] {
        std::array<SpriteSheet, count> out;
        for (int i = 0; i < count; ++i) {
            const Row &r = table[std::size_t(i)];
            out[std::size_t(i)] = {QString::fromLatin1(r.path), r.frames, r.fps, QSize(r.width, r.height)};
        }
        return out;
    }();
    return all;
}

} // namespace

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
    const int v = QMetaEnum::fromType<SpriteAnimation>().keyToValue(n.toLatin1().constData(), &ok);
    return ok ? std::optional<SpriteAnimation>(SpriteAnimation(v)) : std::nullopt;
}

SpriteAnimation at(int i)
{
    return SpriteAnimation(i);
}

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
    return QStringLiteral(":/") + sheet(animation).assetPath;
}

} // namespace nubo::SpriteAnimations
