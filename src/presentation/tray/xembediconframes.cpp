// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/tray/xembediconframes.h"

#include "presentation/log.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <xcb/render.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace nubo {

namespace {

// xcb hands out replies and errors allocated with malloc; Reply frees them on every early return
// in setUpServer().
template <typename T>
struct FreeReply {
    void operator()(T *p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply<T>>;

// Blocks for one round trip until the server has handled the checked request; true when it
// reported an error, and the error itself is freed.
bool failed(xcb_connection_t *c, xcb_void_cookie_t cookie)
{
    xcb_generic_error_t *error = xcb_request_check(c, cookie);
    std::free(error);
    return error != nullptr;
}

// Matches a 32-bit direct format laid out as 0xAARRGGBB, the same word layout QImage's ARGB32
// formats use, so uploaded pixels need no conversion.
bool isArgb32(const xcb_render_pictforminfo_t &f)
{
    return f.type == XCB_RENDER_PICT_TYPE_DIRECT && f.depth == 32 && f.direct.alpha_shift == 24
           && f.direct.alpha_mask == 0xff && f.direct.red_shift == 16 && f.direct.red_mask == 0xff
           && f.direct.green_shift == 8 && f.direct.green_mask == 0xff && f.direct.blue_shift == 0
           && f.direct.blue_mask == 0xff;
}

} // namespace

XEmbedIconFrames::XEmbedIconFrames(QObject *parent) : QObject(parent) {}

XEmbedIconFrames::~XEmbedIconFrames()
{
    // Frees whatever is still held on the server for the current window.
    releaseServer();
}

// Finds the top-level widget Qt creates for the tray icon by its class name; null until
// QSystemTrayIcon has made it.
QWidget *XEmbedIconFrames::findTrayWidget()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets) {
        if (w->inherits("QSystemTrayIconSys"))
            return w;
    }
    return nullptr;
}

// Returns true only when the frame was put on the window through the X server; on false the caller
// must set the icon through Qt. The key and icon are kept even when not ready, so the first paint
// after setup draws them.
bool XEmbedIconFrames::showFrame(const QString &key, const QIcon &icon)
{
    if (m_failed)
        return false;
    m_current = key;
    m_currentIcon = icon;
    // The search runs only while nothing is attached, so the platform check and the widget search
    // happen once per attachment.
    if (!m_widget && !m_connection) {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            giveUp(QStringLiteral("not on X11"));
            return false;
        }
        // Created by QSystemTrayIcon::show(); maybe not yet.
        if (QWidget *w = findTrayWidget())
            attach(w);
    }
    if (!m_ready)
        return false;
    drawCurrent();
    // drawCurrent() may give up and detach, which clears m_ready, so the result reflects the draw.
    return m_ready;
}

// Only records the window, its size and pixel ratio and starts watching events; server setup waits
// for the first paint.
bool XEmbedIconFrames::attach(QWidget *widget)
{
    if (!widget || m_failed)
        return false;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) {
        giveUp(QStringLiteral("no X11 connection"));
        return false;
    }
    m_connection = x11->connection();
    m_widget = widget;
    m_window = uint32_t(widget->internalWinId());
    m_logicalSize = widget->size();
    m_dpr = widget->devicePixelRatio();
    widget->installEventFilter(this);
    // fellBack is emitted only when frames were being drawn, so the owner puts Qt's own icon back.
    connect(widget, &QObject::destroyed, this, [this] {
        const bool wasReady = m_ready;
        detach();
        if (wasReady)
            emit fellBack();
    });
    // Its first paint sets the window's background; frames follow it.
    widget->update();
    return true;
}

// Sets up at once with no widget and no event filter, so nothing here reacts to resizes or window
// changes.
bool XEmbedIconFrames::attachWindow(xcb_connection_t *connection, uint32_t window, QSize logicalSize, qreal dpr)
{
    m_connection = connection;
    m_window = window;
    m_logicalSize = logicalSize;
    m_dpr = dpr;
    m_ready = setUpServer();
    return m_ready;
}

// Always returns false, so Qt still handles every event it watches.
bool XEmbedIconFrames::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_widget)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        // Setup is tried on each paint until it works or giveUp() sets m_failed; a missing window
        // or an empty size just waits for the next paint.
        if (!m_ready && !m_failed && m_window) {
            m_ready = setUpServer();
            if (!m_ready)
                return false;
        }
        // Qt paints its own icon and flushes in this same pass; draw over it after.
        if (m_ready && !m_redrawQueued) {
            // Several paints within one event-loop pass lead to a single queued redraw.
            m_redrawQueued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_redrawQueued = false;
                    drawCurrent();
                },
                Qt::QueuedConnection);
        }
        break;
    case QEvent::Resize:
    case QEvent::ScreenChangeInternal: widgetResized(); break;
    case QEvent::WinIdChange: {
        // The tray host went away or came back: a new window, set up after its first paint.
        const bool wasReady = m_ready;
        // The old window's frames, GC and picture are released and m_ready drops, so the next
        // paint of the new window runs setup again.
        releaseServer();
        m_window = uint32_t(m_widget->internalWinId());
        if (wasReady)
            emit fellBack();
        break;
    }
    default: break;
    }
    return false;
}

// Frames were rendered at the old pixel size, so they are dropped and rebuilt as drawCurrent()
// needs them; the GC and window picture stay.
void XEmbedIconFrames::widgetResized()
{
    const QSize size = m_widget->size();
    const qreal dpr = m_widget->devicePixelRatio();
    if (size == m_logicalSize && qFuzzyCompare(dpr, m_dpr))
        return;
    m_logicalSize = size;
    m_dpr = dpr;
    freeFrames();
}

bool XEmbedIconFrames::setUpServer()
{
    xcb_connection_t *c = m_connection;
    if (!c || !m_window || pixelSize().isEmpty())
        return false;
    // Frame bytes go to the server unconverted, so its image byte order must be the client's.
    const bool lsbFirst = xcb_get_setup(c)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    if (lsbFirst != (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)) {
        giveUp(QStringLiteral("the X server's byte order differs"));
        return false;
    }
    // The depth decides between copying and compositing, and the visual leads to the window's
    // picture format.
    const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, m_window), nullptr));
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, m_window), nullptr));
    if (!geometry || !attributes) {
        // Gone under us: a new window comes with WinIdChange.
        return false;
    }

    // Frames are depth-32 pixmaps; the GC for uploading them needs that depth.
    const uint32_t scratch = xcb_generate_id(c);
    // A GC takes the depth of the drawable it is made for; the 1×1 scratch pixmap gives it depth
    // 32 and can be freed straight away.
    const xcb_void_cookie_t pixmapCookie = xcb_create_pixmap_checked(c, 32, scratch, m_window, 1, 1);
    m_gc = xcb_generate_id(c);
    const xcb_void_cookie_t gcCookie = xcb_create_gc_checked(c, m_gc, scratch, 0, nullptr);
    xcb_free_pixmap(c, scratch);
    // Both checked requests are waited on before deciding, and a failure of either gives up for
    // good.
    const bool noPixmap = failed(c, pixmapCookie);
    if (failed(c, gcCookie) || noPixmap) {
        m_gc = 0;
        giveUp(QStringLiteral("no 32-bit pixmaps"));
        return false;
    }

    // A plain copy needs matching depths, so only a 32-bit window takes frames directly; any other
    // depth needs RENDER to convert while compositing.
    m_useRender = geometry->depth != 32;
    if (m_useRender) {
        const xcb_query_extension_reply_t *render = xcb_get_extension_data(c, &xcb_render_id);
        if (!render || !render->present) {
            giveUp(QStringLiteral("no RENDER extension for a %1-bit tray window").arg(geometry->depth));
            return false;
        }
        const Reply<xcb_render_query_pict_formats_reply_t> formats(
            xcb_render_query_pict_formats_reply(c, xcb_render_query_pict_formats(c), nullptr));
        if (!formats) {
            giveUp(QStringLiteral("RENDER gave no picture formats"));
            return false;
        }
        m_argbFormat = 0;
        // The first format with the ARGB32 layout is the one frame pictures are made in.
        for (auto it = xcb_render_query_pict_formats_formats_iterator(formats.get()); it.rem;
             xcb_render_pictforminfo_next(&it)) {
            if (isArgb32(*it.data)) {
                m_argbFormat = it.data->id;
                break;
            }
        }
        uint32_t windowFormat = 0;
        // Walks screens, depths and visuals until one matches the window's visual; the outer loops
        // stop as soon as a format is found.
        for (auto s = xcb_render_query_pict_formats_screens_iterator(formats.get()); s.rem && !windowFormat;
             xcb_render_pictscreen_next(&s)) {
            for (auto d = xcb_render_pictscreen_depths_iterator(s.data); d.rem && !windowFormat;
                 xcb_render_pictdepth_next(&d)) {
                for (auto v = xcb_render_pictdepth_visuals_iterator(d.data); v.rem; xcb_render_pictvisual_next(&v)) {
                    if (v.data->visual == attributes->visual) {
                        windowFormat = v.data->format;
                        break;
                    }
                }
            }
        }
        if (!m_argbFormat || !windowFormat) {
            giveUp(QStringLiteral("RENDER has no format for the tray window"));
            return false;
        }
        m_windowPicture = xcb_generate_id(c);
        // The window picture is made once per setup and is the target of every composite.
        if (failed(c, xcb_render_create_picture_checked(c, m_windowPicture, m_window, windowFormat, 0, nullptr))) {
            m_windowPicture = 0;
            giveUp(QStringLiteral("no RENDER picture for the tray window"));
            return false;
        }
    }
    qCInfo(lcPresentation, "XEmbedIconFrames: frames kept on the X server (%d-bit window, %s)", int(geometry->depth),
           m_useRender ? "composited" : "copied");
    return true;
}

bool XEmbedIconFrames::buildFrame(const QIcon &icon, Frame &frame)
{
    xcb_connection_t *c = m_connection;
    // Painted as QSystemTrayIcon paints its own window.
    QImage image(pixelSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_dpr);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        icon.paint(&painter, QRect(QPoint(0, 0), m_logicalSize));
    }

    frame.pixmap = xcb_generate_id(c);
    const xcb_void_cookie_t pixmapCookie =
        xcb_create_pixmap_checked(c, 32, frame.pixmap, m_window, uint16_t(image.width()), uint16_t(image.height()));
    // Split so that no request passes the server's limit.
    const int stride = int(image.bytesPerLine());
    // The limit counts 4-byte units; 64 bytes are kept back for the request header. With a limit
    // of 65535 units, 262076 bytes are left, and a 48-pixel row of 192 bytes gives 1364 rows per
    // request.
    const uint32_t maxBytes = xcb_get_maximum_request_length(c) * 4 - 64;
    // At least one row per request, even when a single row is larger than the limit.
    const int rowsPerRequest = std::max(1, int(maxBytes / uint32_t(stride)));
    for (int row = 0; row < image.height(); row += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, image.height() - row);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, frame.pixmap, m_gc, uint16_t(image.width()), uint16_t(rows), 0,
                      int16_t(row), 0, 32, uint32_t(rows * stride), image.constScanLine(row));
    }
    xcb_void_cookie_t pictureCookie{};
    if (m_useRender) {
        frame.picture = xcb_generate_id(c);
        pictureCookie = xcb_render_create_picture_checked(c, frame.picture, frame.pixmap, m_argbFormat, 0, nullptr);
    }
    // Once per frame and size, so one round trip here is fine.
    const bool noPixmap = failed(c, pixmapCookie);
    const bool noPicture = m_useRender && failed(c, pictureCookie);
    if (noPixmap || noPicture) {
        // Frees only what the server did create, then zeroes the frame's ids.
        if (!noPicture && frame.picture)
            xcb_render_free_picture(c, frame.picture);
        if (!noPixmap)
            xcb_free_pixmap(c, frame.pixmap);
        frame = {};
        return false;
    }
    return true;
}

void XEmbedIconFrames::drawCurrent()
{
    if (!m_ready || m_current.isEmpty())
        return;
    // Frames are cached per key and uploaded on first use.
    auto it = m_frames.find(m_current);
    if (it == m_frames.end()) {
        Frame frame;
        if (!buildFrame(m_currentIcon, frame)) {
            giveUp(QStringLiteral("could not upload a frame"));
            // From here on Qt's own icon is painted, so the owner must put it back.
            emit fellBack();
            return;
        }
        it = m_frames.insert(m_current, frame);
    }
    xcb_connection_t *c = m_connection;
    const QSize size = pixelSize();
    const auto w = uint16_t(size.width());
    const auto h = uint16_t(size.height());
    if (m_useRender) {
        // The background is ParentRelative: clearing repaints the panel under the icon.
        xcb_clear_area(c, 0, m_window, 0, 0, w, h);
        // OVER blends the frame onto the panel background that the clear just repainted.
        xcb_render_composite(c, XCB_RENDER_PICT_OP_OVER, it->picture, XCB_NONE, m_windowPicture, 0, 0, 0, 0, 0, 0, w,
                             h);
    } else {
        // Same depth: the frame replaces the window's pixels as they are, alpha included.
        xcb_copy_area(c, it->pixmap, m_window, m_gc, 0, 0, 0, 0, w, h);
    }
    // Sends the buffered requests now, so the frame appears without waiting for other traffic.
    xcb_flush(c);
}

void XEmbedIconFrames::freeFrames()
{
    // Ids are only freed while a connection is known; the map is emptied either way.
    if (m_connection) {
        for (const Frame &f : std::as_const(m_frames)) {
            if (f.picture)
                xcb_render_free_picture(m_connection, f.picture);
            xcb_free_pixmap(m_connection, f.pixmap);
        }
    }
    m_frames.clear();
}

void XEmbedIconFrames::releaseServer()
{
    // Nothing held means nothing to send: at exit the connection may be gone already.
    if (m_frames.isEmpty() && !m_windowPicture && !m_gc) {
        // Nothing was sent, so only readiness is cleared.
        m_ready = false;
        return;
    }
    // The connection and window stay, so setup can run again for the same or a new window.
    freeFrames();
    if (m_connection) {
        if (m_windowPicture)
            xcb_render_free_picture(m_connection, m_windowPicture);
        if (m_gc)
            xcb_free_gc(m_connection, m_gc);
        xcb_flush(m_connection);
    }
    m_windowPicture = 0;
    m_gc = 0;
    m_ready = false;
}

void XEmbedIconFrames::detach()
{
    // Server resources go first, while the connection is still known.
    releaseServer();
    if (m_widget)
        m_widget->removeEventFilter(this);
    m_widget = nullptr;
    m_window = 0;
    m_connection = nullptr;
}

void XEmbedIconFrames::giveUp(const QString &why)
{
    // Failure is permanent: nothing here resets m_failed, so every later showFrame() returns false
    // and the tray icon is painted by QSystemTrayIcon alone.
    if (m_failed)
        return;
    qCInfo(lcPresentation, "XEmbedIconFrames: %s; the tray icon repaints through Qt", qPrintable(why));
    m_failed = true;
    detach();
}

} // namespace nubo
