// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/common/pixelcharacter.h"

#include "core/beat.h"
#include "presentation/log.h"
#include "presentation/theme/theme.h"

#include <QHash>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace nubo {

namespace {
// Each sheet is decoded once and shared (QImage is implicitly shared) by every
// character that shows it; so is each haloed copy. Touched only on the GUI thread.
QImage decodedSheet(const QString &path)
{
    static QHash<QString, QImage> cache;
    const auto it = cache.constFind(path);
    if (it != cache.constEnd())
        return *it;
    QImage image(path);
    if (image.isNull())
        qCWarning(lcPresentation).noquote() << QStringLiteral("PixelCharacter: cannot load %1").arg(path);
    else
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    cache.insert(path, image);
    return image;
}

// Every empty pixel beside a drawn one (left, right, above, below) takes the
// halo colour. Frames keep an empty pixel all round, so no halo crosses into
// the next frame.
QImage haloed(const QImage &sheet, const QColor &halo)
{
    QImage out = sheet.copy();
    const QRgb ring = qPremultiply(halo.rgba());
    const auto filled = [&sheet](int x, int y) {
        return x >= 0 && y >= 0 && x < sheet.width() && y < sheet.height() && qAlpha(sheet.pixel(x, y)) > 0;
    };
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (!filled(x, y) && (filled(x - 1, y) || filled(x + 1, y) || filled(x, y - 1) || filled(x, y + 1)))
                out.setPixel(x, y, ring);
    return out;
}

QImage sheetFor(const QString &path, const QColor &halo)
{
    if (halo.alpha() == 0)
        return decodedSheet(path);
    static QHash<QString, QImage> cache;
    const QString key = path + u'#' + halo.name(QColor::HexArgb);
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    const QImage plain = decodedSheet(path);
    const QImage image = plain.isNull() ? plain : haloed(plain, halo);
    cache.insert(key, image);
    return image;
}

// The image node and one texture per frame of the sheet at one scale, each made
// the first time its frame shows.
class CharacterNode : public QSGNode {
public:
    QSGImageNode *image = nullptr;
    std::vector<std::unique_ptr<QSGTexture>> textures;
    quint64 generation = 0;
    int scale = 0;
};
} // namespace

QImage PixelCharacter::enlargedFrame(const QImage &sheet, QSize frameSize, int frame, int scale)
{
    if (sheet.isNull() || frameSize.isEmpty() || scale < 1)
        return {};
    // copy() leaves what lies outside the sheet transparent.
    const QImage src = sheet.copy(QRect(QPoint(frame * frameSize.width(), 0), frameSize))
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(frameSize * scale, QImage::Format_ARGB32_Premultiplied);
    const auto rowBytes = std::size_t(out.width()) * sizeof(QRgb);
    for (int y = 0; y < src.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        auto *first = reinterpret_cast<QRgb *>(out.scanLine(y * scale));
        for (int x = 0; x < src.width(); ++x)
            std::fill_n(first + x * scale, scale, in[x]);
        for (int r = 1; r < scale; ++r)
            std::memcpy(out.scanLine(y * scale + r), first, rowBytes);
    }
    return out;
}

PixelCharacter::PixelCharacter(QQuickItem *parent) : QQuickItem(parent), m_timer(this)
{
    setFlag(ItemHasContents);
    setAntialiasing(false);
    setSmooth(false);
    setImplicitSize(m_side, m_side);
    // A few milliseconds either way do not show; a coarse timer started on its
    // beat shares its wake-ups with the tray's frames and the engine's tick.
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &PixelCharacter::advance);
    // Made inside a window already: the scene change came before this class was.
    if (QQuickWindow *w = window())
        m_windowVisibility = connect(w, &QWindow::visibleChanged, this, &PixelCharacter::updateTimer);
    restart();
}

void PixelCharacter::setAnimation(SpriteAnimation animation)
{
    if (animation == m_animation)
        return;
    m_animation = animation;
    emit animationChanged();
    restart();
}

QString PixelCharacter::animationName() const
{
    return SpriteAnimations::name(m_animation);
}

void PixelCharacter::setAnimationName(const QString &name)
{
    if (const auto a = SpriteAnimations::fromName(name))
        setAnimation(*a);
    else
        qCWarning(lcPresentation).noquote() << QStringLiteral("PixelCharacter: no animation named %1").arg(name);
}

void PixelCharacter::setSide(qreal side)
{
    if (qFuzzyCompare(side, m_side))
        return;
    m_side = side;
    setImplicitSize(side, side);
    emit sizeChanged();
    update();
}

void PixelCharacter::setFitArt(int fitArt)
{
    if (fitArt == m_fitArt)
        return;
    m_fitArt = fitArt;
    emit sizeChanged();
    update();
}

void PixelCharacter::setHalo(const QColor &halo)
{
    m_haloSet = true;
    disconnect(m_themeDark);
    applyHalo(halo);
}

void PixelCharacter::resetHalo()
{
    m_haloSet = false;
    followTheme();
}

void PixelCharacter::applyHalo(const QColor &halo)
{
    const QColor h = halo.isValid() ? halo : QColor(Qt::transparent);
    if (h == m_halo)
        return;
    m_halo = h;
    setSheet(sheetFor(SpriteAnimations::resourcePath(m_animation), m_halo));
    emit haloChanged();
    update();
}

void PixelCharacter::setSheet(const QImage &sheet)
{
    m_sheet = sheet;
    ++m_sheetGeneration;
}

void PixelCharacter::componentComplete()
{
    QQuickItem::componentComplete();
    followTheme();
}

// In the app the halo and the stillness come from Theme; tools and tests without it
// set them themselves.
void PixelCharacter::followTheme()
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    static const int themeType = qmlTypeId("Nubo", 1, 0, "Theme");
    auto *theme = themeType >= 0 ? engine->singletonInstance<Theme *>(themeType) : nullptr;
    if (!theme)
        return;
    if (!m_themeMotion) {
        m_themeMotion =
            connect(theme, &Theme::reduceMotionChanged, this, [this, theme] { setStill(theme->reduceMotion()); });
        setStill(theme->reduceMotion());
    }
    if (m_haloSet)
        return;
    disconnect(m_themeDark);
    m_themeDark = connect(theme, &Theme::darkChanged, this, [this, theme] { applyHalo(theme->characterHalo()); });
    applyHalo(theme->characterHalo());
}

void PixelCharacter::setStill(bool still)
{
    if (still == m_still)
        return;
    m_still = still;
    emit stillChanged();
    updateTimer();
}

void PixelCharacter::setDemonstrates(bool demonstrates)
{
    if (demonstrates == m_demonstrates)
        return;
    m_demonstrates = demonstrates;
    emit stillChanged();
    updateTimer();
}

std::optional<int> PixelCharacter::timerInterval() const
{
    const SpriteSheet &s = SpriteAnimations::sheet(m_animation);
    return SpriteLayout::frameIntervalMs(s.frameCount, s.framesPerSecond);
}

void PixelCharacter::restart()
{
    m_timer.stop();
    setSheet(sheetFor(SpriteAnimations::resourcePath(m_animation), m_halo));
    if (m_frame != 0) {
        m_frame = 0;
        emit frameChanged();
    }
    updateTimer();
    update();
}

// Outside any window (tools, tests) a character counts as seen.
bool PixelCharacter::seen() const
{
    return isVisible() && (!window() || window()->isVisible());
}

void PixelCharacter::updateTimer()
{
    if (holdsStill() && m_frame != 0) {
        m_frame = 0;
        emit frameChanged();
        update();
    }
    const auto interval = timerInterval();
    if (!interval || !seen() || holdsStill()) {
        m_timer.stop();
        return;
    }
    if (!m_timer.isActive() || m_timer.interval() != *interval) {
        m_timer.setInterval(*interval);
        startOnBeat(m_timer);
    }
}

void PixelCharacter::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemSceneChange) {
        disconnect(m_windowVisibility);
        if (data.window)
            m_windowVisibility = connect(data.window, &QWindow::visibleChanged, this, &PixelCharacter::updateTimer);
    }
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        updateTimer();
    if (change == ItemDevicePixelRatioHasChanged)
        update();
    QQuickItem::itemChange(change, data);
}

void PixelCharacter::advance()
{
    const int count = SpriteAnimations::sheet(m_animation).frameCount;
    m_frame = count > 0 ? (m_frame + 1) % count : 0;
    emit frameChanged();
    update();
}

SpriteLayout PixelCharacter::layout() const
{
    return layout(window() ? window()->effectiveDevicePixelRatio() : 1.0);
}

SpriteLayout PixelCharacter::layout(qreal devicePixelRatio) const
{
    const SpriteSheet &s = SpriteAnimations::sheet(m_animation);
    return SpriteLayout::compute(s.frameSize, s.frameCount, m_frame, m_side, devicePixelRatio, s.anchor, m_fitArt);
}

QImage PixelCharacter::frameImage(qreal devicePixelRatio) const
{
    const SpriteSheet &s = SpriteAnimations::sheet(m_animation);
    return enlargedFrame(m_sheet, s.frameSize, m_frame, layout(devicePixelRatio).scale);
}

void PixelCharacter::paint(QPainter *painter) const
{
    const qreal dpr = painter->device()->devicePixelRatioF();
    const QImage image = frameImage(dpr);
    if (image.isNull())
        return;
    // The box is image-sized in device pixels, so this copies pixels one to one.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(layout(dpr).box, image);
    painter->restore();
}

QSGNode *PixelCharacter::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<CharacterNode *>(old);
    const SpriteSheet &s = SpriteAnimations::sheet(m_animation);
    if (m_sheet.isNull() || s.frameCount < 1) {
        delete node;
        return nullptr;
    }
    QQuickWindow *w = window();
    const SpriteLayout l = layout(w->effectiveDevicePixelRatio());
    if (!node) {
        node = new CharacterNode;
        node->image = w->createImageNode();
        node->image->setFiltering(QSGTexture::Nearest);
        node->image->setOwnsTexture(false);
        node->appendChildNode(node->image);
    }
    // Stale textures live until the node holds a new one, so no new texture can
    // take a freed one's address and look unchanged to the node.
    std::vector<std::unique_ptr<QSGTexture>> stale;
    if (node->generation != m_sheetGeneration || node->scale != l.scale
        || node->textures.size() != std::size_t(s.frameCount)) {
        stale.swap(node->textures);
        node->textures.resize(std::size_t(s.frameCount));
        node->generation = m_sheetGeneration;
        node->scale = l.scale;
    }
    auto &texture = node->textures[std::size_t(std::clamp(m_frame, 0, s.frameCount - 1))];
    if (!texture)
        texture.reset(w->createTextureFromImage(enlargedFrame(m_sheet, s.frameSize, m_frame, l.scale)));
    // Each setter marks the node dirty for the renderer, changed or not: a frame step
    // with the same box only swaps the texture.
    if (node->image->texture() != texture.get())
        node->image->setTexture(texture.get());
    const QRectF source(QPointF(0, 0), texture->textureSize());
    if (node->image->sourceRect() != source)
        node->image->setSourceRect(source);
    if (node->image->rect() != l.box)
        node->image->setRect(l.box);
    return node;
}

} // namespace nubo
