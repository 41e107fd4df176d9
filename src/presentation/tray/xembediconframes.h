// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <cstdint>

struct xcb_connection_t;
class QWidget;

namespace nubo {

/// Shows tray icon frames on an X11 icon window from pixmaps kept on the X
/// server. Each frame is uploaded once; showing one is a copy (or a clear and a
/// RENDER composite over the panel's background) with no round trip, where
/// QSystemTrayIcon::setIcon repaints through the backing store and waits on
/// the server every time. Anything it cannot do, it leaves to the caller's
/// normal path: showFrame() then returns false.
class XEmbedIconFrames : public QObject {
    Q_OBJECT
public:
    explicit XEmbedIconFrames(QObject *parent = nullptr);
    ~XEmbedIconFrames() override;

    /// Shows the frame for key (the icon's asset path), built from icon the first
    /// time. Looks for QSystemTrayIcon's window first if none is attached yet.
    /// False when the caller must show the icon itself.
    bool showFrame(const QString &key, const QIcon &icon);

    /// Draws on this widget's native window; it must be painted once by Qt
    /// first (that sets its background), so frames show after its next paint.
    bool attach(QWidget *widget);
    /// Draws on a bare X window whose background is already set.
    bool attachWindow(xcb_connection_t *connection, uint32_t window, QSize logicalSize, qreal dpr);

    /// Whether frames go to the X server now.
    [[nodiscard]] bool isActive() const { return m_ready; }
    /// How many frames are held on the X server.
    [[nodiscard]] int serverFrames() const { return int(m_frames.size()); }

    /// QSystemTrayIcon's own tray window, or null before it exists.
    [[nodiscard]] static QWidget *findTrayWidget();

signals:
    /// Frames stopped for good or until a new window: the caller shows the icon itself again.
    void fellBack();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Frame {
        uint32_t pixmap = 0;
        uint32_t picture = 0;
    };
    bool setUpServer();
    bool buildFrame(const QIcon &icon, Frame &frame);
    void drawCurrent();
    void freeFrames();
    void releaseServer();
    void detach();
    void giveUp(const QString &why);
    void widgetResized();
    [[nodiscard]] QSize pixelSize() const { return (QSizeF(m_logicalSize) * m_dpr).toSize(); }

    xcb_connection_t *m_connection = nullptr;
    uint32_t m_window = 0;
    QPointer<QWidget> m_widget;
    QSize m_logicalSize;
    qreal m_dpr = 1;
    bool m_useRender = false;
    uint32_t m_gc = 0;
    uint32_t m_windowPicture = 0;
    uint32_t m_argbFormat = 0;
    bool m_ready = false;
    bool m_failed = false;
    bool m_redrawQueued = false;
    QHash<QString, Frame> m_frames;
    // Only the shown frame is ever (re)built here; the caller keeps every icon.
    QString m_current;
    QIcon m_currentIcon;
};

} // namespace nubo
