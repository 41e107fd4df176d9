#include "presentation/common/pixelcharacter.h"

#include "core/log.h"

#include <QHash>
#include <QPainter>
#include <QQuickWindow>

namespace nubo {

namespace {
// Each sheet is decoded once and shared (QImage is implicitly shared) by every
// character that shows it. Touched only on the GUI thread.
QImage decodedSheet(const QString &path)
{
    static QHash<QString, QImage> cache;
    const auto it = cache.constFind(path);
    if (it != cache.constEnd())
        return *it;
    QImage image(path);
    if (image.isNull())
        logLine(QStringLiteral("PixelCharacter: cannot load %1").arg(path));
    else
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    cache.insert(path, image);
    return image;
}
} // namespace

PixelCharacter::PixelCharacter(QQuickItem *parent) : QQuickPaintedItem(parent), m_timer(this)
{
    setAntialiasing(false);
    setSmooth(false);
    setMipmap(false);
    setImplicitSize(m_side, m_side);
    m_timer.setTimerType(Qt::PreciseTimer);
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
        logLine(QStringLiteral("PixelCharacter: no animation named %1").arg(name));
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

std::optional<int> PixelCharacter::timerInterval() const
{
    const SpriteSheet &s = SpriteAnimations::sheet(m_animation);
    return SpriteLayout::frameIntervalMs(s.frameCount, s.framesPerSecond);
}

void PixelCharacter::restart()
{
    m_timer.stop();
    m_sheet = decodedSheet(SpriteAnimations::resourcePath(m_animation));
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
    const auto interval = timerInterval();
    if (!interval || !seen()) {
        m_timer.stop();
        return;
    }
    if (!m_timer.isActive() || m_timer.interval() != *interval) {
        m_timer.setInterval(*interval);
        m_timer.start();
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
    QQuickPaintedItem::itemChange(change, data);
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
    const SpriteSheet &s = SpriteAnimations::sheet(m_animation);
    return SpriteLayout::compute(s.frameSize, s.frameCount, m_frame, m_side);
}

void PixelCharacter::paint(QPainter *painter)
{
    if (m_sheet.isNull())
        return;
    const SpriteLayout l = layout();
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setClipRect(l.box);
    painter->drawImage(l.sheet, m_sheet, QRectF(m_sheet.rect()));
    painter->restore();
}

} // namespace nubo
