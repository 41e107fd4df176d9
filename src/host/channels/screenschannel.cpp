// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/channels/screenschannel.h"

#include "host/channels/coverwindow.h"

#include "host/log.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace nubo::host {

namespace {

// Every updateMirror reply has this shape. Width and height are the size the covers want, whether
// or not an image was shown.
QVariantMap mirrorReply(bool shown, qint64 width, qint64 height)
{
    return {{QStringLiteral("shown"), shown}, {QStringLiteral("width"), width}, {QStringLiteral("height"), height}};
}

// Only real numeric types count. A string or bool that QVariant could convert to a number is
// rejected.
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return true;
    default: return false;
    }
}

// Like isNumber but without floating types, for values used as pixel counts or colours.
bool isInteger(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return true;
    default: return false;
    }
}

// Reads the low 24 bits as 0xRRGGBB and ignores anything above them. For example, 0xFFF7E6 gives
// red 255, green 247, blue 230.
QColor rgbColour(qint64 rgb)
{
    return QColor(int((rgb >> 16) & 255), int((rgb >> 8) & 255), int(rgb & 255));
}

// The optional "ground" entry: {"colour": 0xRRGGBB, "height": fraction of the
// image}. Anything else is no ground, and the image is centred as before.
std::optional<CoverWindow::Ground> groundOf(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = value.toMap();
    const QVariant colour = map.value(QStringLiteral("colour"));
    const QVariant height = map.value(QStringLiteral("height"));
    if (!isInteger(colour) || !isNumber(height))
        return std::nullopt;
    const double h = height.toDouble();
    // Written as a negation so that NaN is refused too. Only heights in (0, 1] are accepted.
    if (!(h > 0 && h <= 1))
        return std::nullopt;
    return CoverWindow::Ground{rgbColour(colour.toLongLong()), h};
}

// The optional "changed" entry: a list of {"x", "y", "width", "height"}, each
// inside the image. Anything else refuses the message.
std::optional<QList<QRect>> changedRectsOf(const QVariant &value, QSize image)
{
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QList<QRect> rects;
    const QRect bounds(QPoint(0, 0), image);
    for (const QVariant &item : value.toList()) {
        if (item.typeId() != QMetaType::QVariantMap)
            return std::nullopt;
        const QVariantMap map = item.toMap();
        qint64 v[4];
        const char *keys[] = {"x", "y", "width", "height"};
        for (int i = 0; i < 4; ++i) {
            const QVariant entry = map.value(QLatin1String(keys[i]));
            if (!isInteger(entry))
                return std::nullopt;
            v[i] = entry.toLongLong();
        }
        // The range is checked on 64-bit values before narrowing to int, so huge values cannot
        // wrap into range. For a 100 by 50 image, x 90 with width 20 reaches 110 and refuses the
        // whole message.
        if (v[0] < 0 || v[1] < 0 || v[2] < 1 || v[3] < 1 || v[0] + v[2] > image.width() || v[1] + v[3] > image.height())
            return std::nullopt;
        const QRect r{int(v[0]), int(v[1]), int(v[2]), int(v[3])};
        if (!bounds.contains(r))
            return std::nullopt;
        rects.append(r);
    }
    return rects;
}

} // namespace

// The screenRemoved connection uses m_context as its receiver, so it is dropped when the channel
// goes.
ScreensChannel::ScreensChannel()
{
    // Emitted while the screen still exists, before Qt moves its windows elsewhere.
    // qGuiApp is a plain cast, wrong under a QCoreApplication (the channel tests).
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::screenRemoved, &m_context,
                         [this](QScreen *screen) { forgetScreen(screen); });
}

// Hides and destroys every cover on the removed screen; covers on other screens are kept.
void ScreensChannel::forgetScreen(QScreen *screen)
{
    std::erase_if(m_covers, [screen](const std::unique_ptr<CoverWindow> &cover) {
        if (cover->screen() != screen)
            return false;
        cover->hide();
        return true;
    });
}

// Hides all covers and stops any mirror video before the windows are destroyed.
ScreensChannel::~ScreensChannel()
{
    uncoverScreens();
}

void ScreensChannel::setApplicationWindow(QWindow *window)
{
    m_window = window;
}

ChannelReply ScreensChannel::handle(const QString &method, const QVariantMap &arguments)
{
    if (method == channelmethod::coverOtherScreens) {
        coverOtherScreens();
        return ChannelReply::success();
    }
    if (method == channelmethod::uncoverScreens) {
        uncoverScreens();
        return ChannelReply::success();
    }
    if (method == channelmethod::clampToScreen) {
        clampToScreen();
        return ChannelReply::success();
    }
    // Qt's screen coordinates already share one top-left origin.
    if (method == channelmethod::trayYCorrection)
        return ChannelReply::success(0.0);
    if (method == channelmethod::updateMirror)
        return ChannelReply::success(updateMirror(arguments));
    return ChannelReply::notImplemented();
}

// Rebuilds the covers from scratch on each call: one per screen other than the one showing the
// application window. Without a window nothing is covered and the existing covers stay.
void ScreensChannel::coverOtherScreens()
{
    if (!m_window)
        return;
    uncoverScreens();
    QScreen *own = m_window->screen();
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen == own)
            continue;
        auto cover = std::make_unique<CoverWindow>(screen);
        cover->showOver();
        m_covers.push_back(std::move(cover));
    }
}

void ScreensChannel::uncoverScreens()
{
    stopMirrorVideo();
    for (auto &cover : m_covers)
        cover->hide();
    m_covers.clear();
}

void ScreensChannel::stopMirrorVideo()
{
    for (auto &cover : m_covers)
        cover->hideClip();
    m_clip.reset();
    m_videoAsset.clear();
}

QVariantMap ScreensChannel::updateMirror(const QVariantMap &arguments)
{
    // Without an image there is nothing to fit to the covers: the empty reply.
    if (!m_window || !arguments.contains(QStringLiteral("pixels")))
        return mirrorReply(false, 0, 0);
    // The largest covered display in device pixels, width and height apart.
    double targetWidth = 0;
    double targetHeight = 0;
    // Width and height are maximised separately across covers. For example, a 1920 by 1080 cover
    // at ratio 1 and a 1280 by 800 cover at ratio 2 give 2560 by 1600.
    for (const auto &cover : m_covers) {
        const double scale = cover->screen() ? cover->screen()->devicePixelRatio() : 1.0;
        targetWidth = std::max(targetWidth, scale * cover->width());
        targetHeight = std::max(targetHeight, scale * cover->height());
    }
    // Every early return below sends this reply, with shown false but the wanted size filled in.
    QVariantMap reply = mirrorReply(false, qint64(targetWidth), qint64(targetHeight));

    const QVariant pixelsValue = arguments.value(QStringLiteral("pixels"));
    const QVariant widthValue = arguments.value(QStringLiteral("width"));
    const QVariant heightValue = arguments.value(QStringLiteral("height"));
    const QVariant backgroundValue = arguments.value(QStringLiteral("background"));
    if (pixelsValue.typeId() != QMetaType::QByteArray)
        return reply;
    const QByteArray pixels = pixelsValue.toByteArray();
    const qint64 width = isInteger(widthValue) ? widthValue.toLongLong() : 0;
    const qint64 height = isInteger(heightValue) ? heightValue.toLongLong() : 0;
    // Without an integer background the default colour is used; a non-integer width or height
    // becomes 0 and is refused just below.
    const qint64 background = isInteger(backgroundValue) ? backgroundValue.toLongLong() : 0xFFF7E6;
    // Keeping both sides at or below 65535 holds width times height times 4 well within 64 bits
    // and each side within int.
    if (m_covers.empty() || width < 1 || height < 1 || width > 65535 || height > 65535)
        return reply;
    const QColor colour = rgbColour(background);
    const auto ground = groundOf(arguments.value(QStringLiteral("ground")));

    // Only the parts that changed, onto the image each cover already shows.
    if (arguments.contains(QStringLiteral("changed"))) {
        // In the changed form, pixels holds each rectangle's rows back to back in list order, each
        // taking width times height times 4 bytes.
        const auto rects = changedRectsOf(arguments.value(QStringLiteral("changed")), QSize(int(width), int(height)));
        if (!rects)
            return reply;
        qsizetype needed = 0;
        for (const QRect &r : *rects)
            needed += qsizetype(r.width()) * r.height() * 4;
        if (pixels.size() < needed)
            return reply;
        // Patches only make sense over an image of the same size. If any cover holds a different
        // one, nothing is patched and the sender must send a whole image.
        for (const auto &cover : m_covers)
            if (cover->image().size() != QSize(int(width), int(height)))
                return reply;
        qsizetype offset = 0;
        for (const QRect &r : *rects) {
            // Each patch reads its own slice of the buffer, with a row stride of the rectangle's
            // width times 4.
            const QImage patch = QImage(reinterpret_cast<const uchar *>(pixels.constData()) + offset, r.width(),
                                        r.height(), r.width() * 4, QImage::Format_RGBA8888_Premultiplied)
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            offset += qsizetype(r.width()) * r.height() * 4;
            for (auto &cover : m_covers)
                cover->patchMirror(patch, r.topLeft());
        }
        // Finishing runs once after all patches, with the colour and ground of this message.
        for (auto &cover : m_covers)
            cover->finishPatches(colour, ground);
        layoutMirrorVideo(arguments.value(QStringLiteral("video")));
        reply[QStringLiteral("shown")] = true;
        return reply;
    }

    // Extra bytes beyond the image are ignored; too few refuse the message.
    if (pixels.size() < width * height * 4)
        return reply;

    // Premultiplied RGBA rows, turned once into the format painting blits directly
    // (that pass is also the copy that frees the image from the message).
    const QImage image = QImage(reinterpret_cast<const uchar *>(pixels.constData()), int(width), int(height),
                                int(width * 4), QImage::Format_RGBA8888_Premultiplied)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return reply;
    for (auto &cover : m_covers)
        cover->setMirror(image, colour, ground);
    layoutMirrorVideo(arguments.value(QStringLiteral("video")));
    reply[QStringLiteral("shown")] = true;
    return reply;
}

// A missing, empty or malformed video entry stops any playing clip. A new asset name reloads the
// clip, and the same name keeps it playing.
void ScreensChannel::layoutMirrorVideo(const QVariant &video)
{
    const QVariantMap map = video.toMap();
    if (video.typeId() != QMetaType::QVariantMap || map.isEmpty()) {
        stopMirrorVideo();
        return;
    }
    const QVariant asset = map.value(QStringLiteral("asset"));
    const QVariant x = map.value(QStringLiteral("x"));
    const QVariant y = map.value(QStringLiteral("y"));
    const QVariant w = map.value(QStringLiteral("width"));
    const QVariant h = map.value(QStringLiteral("height"));
    if (asset.typeId() != QMetaType::QString || !isNumber(x) || !isNumber(y) || !isNumber(w) || !isNumber(h)) {
        stopMirrorVideo();
        return;
    }
    if (!m_clip || m_videoAsset != asset.toString())
        loadMirrorVideo(asset.toString());
    if (!m_clip)
        return;
    const QVariant radiusValue = map.value(QStringLiteral("radius"));
    const double radius = isNumber(radiusValue) ? radiusValue.toDouble() : 0.0;

    // The clip goes where the cover put the image.
    for (auto &cover : m_covers) {
        const QRectF shown = cover->imageRect();
        const double dw = shown.width();
        const double dh = shown.height();
        // Clip x, y, width and height are fractions of the rectangle where the cover drew the
        // image, and radius is a fraction of its width. With the image at (100, 50) sized 800 by
        // 600, x 0.25 and width 0.5 place the clip at 300 with width 400.
        cover->setClip(
            QRectF(x.toDouble() * dw + shown.x(), y.toDouble() * dh + shown.y(), w.toDouble() * dw, h.toDouble() * dh),
            radius * dw);
    }

    const QVariant position = map.value(QStringLiteral("position"));
    if (isNumber(position)) {
        // Clip positions are in milliseconds, while the message gives seconds.
        const double current = double(m_clip->position()) / 1000.0;
        const double duration = double(m_clip->duration()) / 1000.0;
        if (needsSeek(current, duration, position.toDouble()))
            m_clip->setPosition(qint64(std::llround(position.toDouble() * 1000.0)));
    }
    // Playback is started again whenever it is not running, so a stopped clip resumes on the next
    // update.
    if (!m_clip->playing())
        m_clip->play();
}

// The asset is looked up in the Qt resources. A missing resource logs a warning and leaves no
// clip, so layoutMirrorVideo returns before placing anything.
void ScreensChannel::loadMirrorVideo(const QString &asset)
{
    stopMirrorVideo();
    const QString path = QStringLiteral(":/") + asset;
    if (!QFile::exists(path)) {
        qCWarning(lcHost).noquote() << QStringLiteral("nubo: mirror video not found: %1").arg(path);
        return;
    }
    m_clip = platform::LoopingClip::open(QUrl(QStringLiteral("qrc:/") + asset));
    // The clip itself is the connection's context, so frames stop reaching the covers once m_clip
    // is reset.
    QObject::connect(m_clip.get(), &platform::LoopingClip::frame, m_clip.get(),
                     [this](const QImage &frame) { onVideoFrame(frame); });
    m_videoAsset = asset;
}

void ScreensChannel::onVideoFrame(const QImage &frame)
{
    for (auto &cover : m_covers)
        cover->setVideoFrame(frame);
}

// Measures drift the short way round the loop. With duration 10, current 9.8 and position 0.1, the
// direct distance is 9.7 but the wrap distance is 0.3, and 0.3 is compared with maxDrift.
bool ScreensChannel::needsSeek(double current, double duration, double position)
{
    const double d = std::abs(current - position);
    const double drift = duration > 0 && duration - d < d ? duration - d : d;
    return drift > maxDrift;
}

// Shrinks the frame to fit the available area, then shifts it inside. With available (0, 0, 1920,
// 1080) and frame (1800, 100, 400, 300), x becomes min(1800, 1920 − 400) = 1520.
QRect ScreensChannel::clamped(const QRect &frame, const QRect &available)
{
    const int width = std::min(frame.width(), available.width());
    const int height = std::min(frame.height(), available.height());
    const int x = std::min(std::max(frame.x(), available.left()), available.left() + available.width() - width);
    const int y = std::min(std::max(frame.y(), available.top()), available.top() + available.height() - height);
    return {x, y, width, height};
}

void ScreensChannel::clampToScreen()
{
    if (!m_window)
        return;
    // A window not yet on a screen is clamped to the primary screen.
    QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frame = m_window->frameGeometry();
    const QRect next = clamped(frame, screen->availableGeometry());
    // A frame already inside the available area leaves size limits and geometry untouched.
    if (next == frame)
        return;
    // Frame and client differ by the decorations (none for Nubo's frameless window).
    const QRect client = next.marginsRemoved(m_window->frameMargins());
    // A page of fixed size keeps its minimum and maximum at that size, and the
    // window manager would grow the window back to them: they shrink with it.
    const QSize least = m_window->minimumSize().boundedTo(client.size());
    QSize most = m_window->maximumSize();
    // For example, a fixed 800 by 600 page clamped to 800 by 500 gets both minimum and maximum set
    // to 800 by 500, so the window manager cannot grow it back.
    if (m_window->minimumSize() == most)
        most = least;
    m_window->setMinimumSize(least);
    m_window->setMaximumSize(most);
    m_window->setGeometry(client);
}

} // namespace nubo::host
