// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tray icon frames drawn on the X server, read back from real windows on the
// test's X display: composited over a ParentRelative background at depth 24,
// copied at depth 32, and drawn again after Qt repaints its own widget.
#include "presentation/tray/xembediconframes.h"

#include "imagediff/imagediff.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using namespace nubo;

namespace {

constexpr QRgb panel = 0xff5a6b7d;
const QSize slot(22, 22);

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

/// Two frames that differ everywhere, with translucent and transparent pixels
/// so a frame left under the next one would show.
QPixmap frameA()
{
    QImage image(slot, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(QRect(3, 3, 16, 10), QColor(220, 40, 40, 160));
    p.fillRect(QRect(8, 12, 6, 8), QColor(20, 20, 20));
    return QPixmap::fromImage(image);
}

QPixmap frameB()
{
    QImage image(slot, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(QRect(1, 10, 20, 9), QColor(40, 90, 230, 200));
    p.fillRect(QRect(15, 2, 4, 4), QColor(250, 250, 250));
    return QPixmap::fromImage(image);
}

/// What the window must show: the frame over the background, centred as QIcon does.
QImage expected(const QPixmap &frame, QSize size, QColor background)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter p(&image);
    p.drawPixmap((size.width() - frame.width()) / 2, (size.height() - frame.height()) / 2, frame);
    return image;
}

QImage grab(xcb_connection_t *c, xcb_window_t window, QSize size, bool withAlpha)
{
    xcb_get_image_reply_t *reply = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, size.width(), size.height(), ~0u), nullptr);
    if (!reply)
        return {};
    const QImage image(xcb_get_image_data(reply), size.width(), size.height(), size.width() * 4,
                       withAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QImage copy = image.copy();
    std::free(reply);
    return copy;
}

QString describe(const imagediff::Difference &d)
{
    return QStringLiteral("%1 pixels differ, by up to %2").arg(d.pixels).arg(d.largest);
}

/// A bare tray-like window: at depth 24 a child with a ParentRelative background
/// inside a panel of a known colour; at depth 32 an ARGB window of its own.
struct IconWindow {
    xcb_connection_t *c;
    xcb_window_t panelWindow = 0;
    xcb_window_t window = 0;
    xcb_colormap_t colormap = 0;

    IconWindow(xcb_connection_t *conn, int depth, xcb_visualid_t visual) : c(conn)
    {
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        window = xcb_generate_id(c);
        if (depth == 32) {
            colormap = xcb_generate_id(c);
            xcb_create_colormap(c, XCB_COLORMAP_ALLOC_NONE, colormap, screen->root, visual);
            const uint32_t values[] = {0, 0, 1, colormap};
            xcb_create_window(
                c, 32, window, screen->root, 10, 10, slot.width(), slot.height(), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                visual, XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_COLORMAP, values);
        } else {
            panelWindow = xcb_generate_id(c);
            const uint32_t panelValues[] = {panel & 0xffffff, 1};
            xcb_create_window(c, XCB_COPY_FROM_PARENT, panelWindow, screen->root, 10, 10, 60, slot.height(), 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                              XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, panelValues);
            const uint32_t values[] = {XCB_BACK_PIXMAP_PARENT_RELATIVE};
            xcb_create_window(c, XCB_COPY_FROM_PARENT, window, panelWindow, 20, 0, slot.width(), slot.height(), 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXMAP, values);
            xcb_map_window(c, window);
        }
        xcb_map_window(c, panelWindow ? panelWindow : window);
        xcb_flush(c);
    }
    ~IconWindow()
    {
        xcb_destroy_window(c, panelWindow ? panelWindow : window);
        if (colormap)
            xcb_free_colormap(c, colormap);
        xcb_flush(c);
    }
};

xcb_visualid_t argbVisual(xcb_connection_t *c)
{
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        if (d.data->depth != 32)
            continue;
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR)
                return v.data->visual_id;
        }
    }
    return 0;
}

/// Paints itself one flat colour, as Qt's tray widget paints its own icon.
class FlatWidget : public QWidget {
public:
    FlatWidget() { setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint); }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), QColor(30, 160, 60));
    }
};

} // namespace

class TestXEmbedIconFrames : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (!connection())
            QSKIP("needs an X display (runtests.sh gives one)");
    }

    void frames_showOnTheWindow_withoutTheOneBefore_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("depth 24, composited over the panel") << 24;
        QTest::newRow("depth 32, copied") << 32;
    }
    void frames_showOnTheWindow_withoutTheOneBefore()
    {
        QFETCH(int, depth);
        xcb_connection_t *c = connection();
        xcb_visualid_t visual = 0;
        if (depth == 32 && !(visual = argbVisual(c)))
            QSKIP("the X server offers no 32-bit visual");
        IconWindow w(c, depth, visual);
        XEmbedIconFrames frames;
        QVERIFY(frames.attachWindow(c, w.window, slot, 1));

        // A, B, then A again from the frame kept on the server.
        const QColor background = depth == 32 ? QColor(Qt::transparent) : QColor(panel);
        const QList<std::pair<QString, QPixmap>> steps = {{"a", frameA()}, {"b", frameB()}, {"a", frameA()}};
        for (const auto &[key, pixmap] : steps) {
            QVERIFY(frames.showFrame(key, QIcon(pixmap)));
            const QImage shown = grab(c, w.window, slot, depth == 32);
            const auto d = imagediff::compare(shown, expected(pixmap, slot, background));
            QVERIFY2(!d.sizeDiffers && d.pixels <= imagediff::allowedPixels, qPrintable(key + ": " + describe(d)));
        }
        QCOMPARE(frames.serverFrames(), 2);
    }

    void widget_qtRepaints_thenTheFrameIsBack_andResizeRebuildsIt()
    {
        xcb_connection_t *c = connection();
        auto widget = std::make_unique<FlatWidget>();
        widget->setGeometry(QRect(QPoint(100, 100), slot));
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        XEmbedIconFrames frames;
        QSignalSpy fellBack(&frames, &XEmbedIconFrames::fellBack);
        QVERIFY(frames.attach(widget.get()));
        QTRY_VERIFY(frames.isActive());
        const auto window = xcb_window_t(widget->winId());
        const QColor flat(30, 160, 60);

        QVERIFY(frames.showFrame("a", QIcon(frameA())));
        // Qt paints its own picture on an expose; the frame must come back over it.
        const int paints = widget->paints;
        widget->update();
        QTRY_VERIFY(widget->paints > paints);
        QTRY_VERIFY(imagediff::same(grab(c, window, slot, false), expected(frameA(), slot, flat)));

        // A bigger slot: frames are rebuilt at its size, the icon centred in it.
        const QSize bigger(32, 32);
        widget->resize(bigger);
        QTRY_COMPARE(frames.serverFrames(), 1);
        QTRY_VERIFY(imagediff::same(grab(c, window, bigger, false), expected(frameA(), bigger, flat)));

        widget.reset();
        QCOMPARE(fellBack.size(), 1);
        QVERIFY(!frames.isActive());
        QVERIFY(!frames.showFrame("b", QIcon(frameB())));
    }
};

int main(int argc, char **argv)
{
    // These read real windows back, so they need the X display when there is one.
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestXEmbedIconFrames test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_xembediconframes.moc"
