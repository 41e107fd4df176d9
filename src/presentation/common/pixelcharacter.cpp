#include "presentation/common/pixelcharacter.h"

#include "presentation/log.h"
#include "presentation/theme/theme.h"

#include <QHash>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>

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
    m_sheet = sheetFor(SpriteAnimations::resourcePath(m_animation), m_halo);
    emit haloChanged();
    update();
}

void PixelCharacter::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    followTheme();
}

// In the app the halo comes from Theme; tools and tests without it set it themselves.
void PixelCharacter::followTheme()
{
    if (m_haloSet)
        return;
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    static const int themeType = qmlTypeId("Nubo", 1, 0, "Theme");
    auto *theme = themeType >= 0 ? engine->singletonInstance<Theme *>(themeType) : nullptr;
    if (!theme)
        return;
    disconnect(m_themeDark);
    m_themeDark = connect(theme, &Theme::darkChanged, this, [this, theme] { applyHalo(theme->characterHalo()); });
    applyHalo(theme->characterHalo());
}

std::optional<int> PixelCharacter::timerInterval() const
{
    const SpriteSheet &s = SpriteAnimations::sheet(m_animation);
    return SpriteLayout::frameIntervalMs(s.frameCount, s.framesPerSecond);
}

void PixelCharacter::restart()
{
    m_timer.stop();
    m_sheet = sheetFor(SpriteAnimations::resourcePath(m_animation), m_halo);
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
    if (change == ItemDevicePixelRatioHasChanged)
        update();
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
    return layout(window() ? window()->effectiveDevicePixelRatio() : 1.0);
}

SpriteLayout PixelCharacter::layout(qreal devicePixelRatio) const
{
    const SpriteSheet &s = SpriteAnimations::sheet(m_animation);
    return SpriteLayout::compute(s.frameSize, s.frameCount, m_frame, m_side, devicePixelRatio);
}

void PixelCharacter::paint(QPainter *painter)
{
    if (m_sheet.isNull())
        return;
    // The painter is already scaled to device pixels; the layout puts every sheet
    // pixel on a whole block of them.
    const SpriteLayout l = layout(painter->device()->devicePixelRatioF());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setClipRect(l.box);
    painter->drawImage(l.sheet, m_sheet, QRectF(m_sheet.rect()));
    painter->restore();
}

} // namespace nubo
