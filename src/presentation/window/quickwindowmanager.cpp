// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/window/quickwindowmanager.h"

#include "platform/coverhints.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

namespace nubo {

namespace {
// Qt's limit for an unconstrained window size.
constexpr int unlimited = (1 << 24) - 1;
constexpr int askAgainAfterMs = 300;
// Device pixels from which a hidden window's backing store is worth giving back:
// about 1 MB, more than the popover's and far less than a full-screen break's.
constexpr qint64 largeSurface = 512 * 512;
} // namespace

QuickWindowManager::QuickWindowManager(QObject *parent) : WindowManager(parent) {}

QuickWindowManager::~QuickWindowManager()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

void QuickWindowManager::setWindow(QQuickWindow *window)
{
    for (const auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (!window)
        return;
    window->installEventFilter(this);
    m_wasActive = window->isActive();
    m_wasFullScreen = window->windowStates().testFlag(Qt::WindowFullScreen);
    m_connections.push_back(connect(window, &QWindow::activeChanged, this, [this] {
        const bool active = m_window->isActive();
        const bool lost = m_wasActive && !active;
        m_wasActive = active;
        if (lost)
            emit blurred();
    }));
    m_connections.push_back(connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState) {
        const bool full = m_window->windowStates().testFlag(Qt::WindowFullScreen);
        const bool left = m_wasFullScreen && !full;
        m_wasFullScreen = full;
        if (left)
            emit leftFullScreen();
    }));
}

bool QuickWindowManager::eventFilter(QObject *watched, QEvent *event)
{
    // Only the window of setWindow() has this filter, so `watched` is it. It is
    // used as a QObject: ~QWindow still sends a Hide, when the object is no longer
    // a QQuickWindow and m_window must not be read.
    if (event->type() == QEvent::Close && m_preventClose) {
        event->ignore();
        emit closeRequested();
        return true;
    }
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Expose) && m_window->isVisible())
        m_drawnSize = m_window->size() * m_window->devicePixelRatio();
    if (event->type() == QEvent::Resize || event->type() == QEvent::Hide) {
        // The window changed under a pointer that did not move: nothing tells the
        // controls it left them, and Qt would go on hovering whatever now lies at
        // its last position. The next real move hovers again.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(watched, &leave);
    }
    return QObject::eventFilter(watched, event);
}

Status QuickWindowManager::ensureInitialized()
{
    if (!m_window)
        return Error{QStringLiteral("no window")};
    return ok();
}

void QuickWindowManager::setFlag(Qt::WindowType flag, bool on)
{
    Qt::WindowFlags flags = m_window->flags();
    flags.setFlag(flag, on);
    if (flags != m_window->flags())
        m_window->setFlags(flags);
}

Status QuickWindowManager::prepareToShow(const ReadyOptions &options)
{
    Q_ASSERT(m_window);
    // Linux windows here are always frameless; the title bar is Nubo's own.
    // The background is the root view's, bound to the theme. A Qt window can be
    // shown as soon as it exists, so nothing waits.
    setFlag(Qt::FramelessWindowHint, true);
    (void)setSkipTaskbar(options.skipTaskbar);
    (void)setWindowButtonsVisible(options.windowButtonsVisible);
    return setSize(options.size);
}

Status QuickWindowManager::setPreventClose(bool prevent)
{
    m_preventClose = prevent;
    return ok();
}

Status QuickWindowManager::setWindowButtonsVisible(bool visible)
{
    Q_ASSERT(m_window);
    m_window->setProperty("windowButtonsVisible", visible);
    return ok();
}

void QuickWindowManager::applySizeLimits(QSize size)
{
    if (m_resizable) {
        m_window->setMinimumSize(m_minimum);
        m_window->setMaximumSize(QSize(unlimited, unlimited));
    } else {
        m_window->setMinimumSize(size);
        m_window->setMaximumSize(size);
    }
}

Status QuickWindowManager::setMinimumSize(QSizeF size)
{
    Q_ASSERT(m_window);
    m_minimum = size.toSize();
    applySizeLimits(m_window->size());
    return ok();
}

Status QuickWindowManager::setResizable(bool resizable)
{
    Q_ASSERT(m_window);
    m_resizable = resizable;
    // A page of fixed size never stays maximised.
    if (!resizable && isMaximized())
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMaximized);
    applySizeLimits(m_window->size());
    m_window->setProperty("windowResizable", resizable);
    return ok();
}

Status QuickWindowManager::setAlwaysOnTop(bool onTop)
{
    Q_ASSERT(m_window);
    setFlag(Qt::WindowStaysOnTopHint, onTop);
    return ok();
}

Status QuickWindowManager::setSkipTaskbar(bool skip)
{
    Q_ASSERT(m_window);
    m_skipTaskbar = skip;
    applyWindowType();
    return ok();
}

void QuickWindowManager::applyWindowType()
{
    // A tool window has no task-bar entry on X11 desktops; a covering window is an
    // ordinary one, kept out of the task bar by its states when it is shown.
    Qt::WindowFlags flags = m_window->flags() & ~Qt::WindowType_Mask;
    flags |= (m_skipTaskbar && !m_covering) ? Qt::Tool : Qt::Window;
    if (flags != m_window->flags())
        m_window->setFlags(flags);
}

Status QuickWindowManager::setSize(QSizeF size)
{
    Q_ASSERT(m_window);
    const QSize s = size.toSize();
    applySizeLimits(s);
    m_window->resize(s);
    // On X11 a hidden window may never get the resize event, and its page would
    // keep the old size when shown (a card laid out for the popover's height).
    if (!m_window->isVisible())
        m_window->contentItem()->setSize(s);
    return ok();
}

Status QuickWindowManager::setPosition(QPointF position)
{
    Q_ASSERT(m_window);
    m_window->setPosition(position.toPoint());
    return ok();
}

Status QuickWindowManager::setBounds(QRectF bounds)
{
    Q_ASSERT(m_window);
    const QRect r = bounds.toRect();
    applySizeLimits(r.size());
    m_window->setGeometry(r);
    return ok();
}

QRectF QuickWindowManager::bounds() const
{
    return m_window ? QRectF(m_window->frameGeometry()) : QRectF();
}

namespace {

// With several screens Qt leaves the panels in every screen's available area;
// the desktop's work area still tells where they are.
QRect withoutPanels(const QScreen *screen)
{
    const QRect available = screen->availableGeometry();
    if (const auto work = platform::workArea()) {
        const QRect inside = available.intersected(*work);
        if (!inside.isEmpty())
            return inside;
    }
    return available;
}

} // namespace

QRect QuickWindowManager::pointerArea() const
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? withoutPanels(screen) : QRect();
}

QRectF QuickWindowManager::availableArea(std::optional<QPointF> point) const
{
    if (point)
        if (QScreen *screen = QGuiApplication::screenAt(point->toPoint()))
            return QRectF(withoutPanels(screen));
    return QRectF(pointerArea());
}

Status QuickWindowManager::alignTopRight(std::optional<QPointF> point)
{
    Q_ASSERT(m_window);
    const QRect area = availableArea(point).toRect();
    m_window->setPosition(area.right() + 1 - m_window->width(), area.top());
    return ok();
}

Status QuickWindowManager::center()
{
    Q_ASSERT(m_window);
    const QRect area = pointerArea();
    m_window->setPosition(area.left() + (area.width() - m_window->width()) / 2,
                          area.top() + (area.height() - m_window->height()) / 2);
    return ok();
}

void QuickWindowManager::fitContentBeforeShowing()
{
    // The host may have clamped the hidden window to its display without a resize
    // event reaching the page: lay the page out at the size it will be shown at.
    if (!m_window->isVisible())
        m_window->contentItem()->setSize(m_window->size());
}

void QuickWindowManager::unminimize()
{
    if (m_window->windowStates().testFlag(Qt::WindowMinimized))
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
}

void QuickWindowManager::showWindow(bool activate)
{
    fitContentBeforeShowing();
    unminimize();
    // Tiling compositors focus and centre every window they manage: a card that must
    // leave the keyboard alone and sit where it is put stays unmanaged there.
    if (!m_window->isVisible())
        setFlag(Qt::X11BypassWindowManagerHint, !activate && !m_covering && platform::tilingCompositor());
    // The window manager drops a window's states when it goes away: mark a covering
    // window again before every map.
    if (!m_window->isVisible())
        platform::setSkipTaskbarAndPager(m_window, m_covering && m_skipTaskbar);
    // Read by the X11 window code when the window is mapped: no focus is taken.
    if (!activate)
        m_window->setProperty("_q_showWithoutActivating", true);
    // Not show(): that is showNormal() for a top-level window, which drops full screen.
    m_window->setVisible(true);
    // Asked again of the window manager once mapped: Qt makes a new native window
    // to show one whose stay-on-top flag changed, and it may still read the states
    // the window manager dropped at the last hide after full screen was asked for.
    if (m_covering) {
        platform::requestCoveringStates(m_window);
        askAgainUntilFullScreen(3);
    }
    m_window->raise();
    if (activate)
        m_window->requestActivate();
    else
        m_window->setProperty("_q_showWithoutActivating", QVariant());
}

void QuickWindowManager::askAgainUntilFullScreen(int tries)
{
    // An XWayland window manager (sway) may not yet know the window when the first
    // request comes: ask again until the window manager says it is full screen.
    QTimer::singleShot(askAgainAfterMs, this, [this, tries] {
        if (!m_window || !m_window->isVisible() || !m_covering
            || platform::hasNetWmState(m_window, "_NET_WM_STATE_FULLSCREEN"))
            return;
        platform::requestCoveringStates(m_window);
        if (tries > 1)
            askAgainUntilFullScreen(tries - 1);
    });
}

Status QuickWindowManager::show()
{
    Q_ASSERT(m_window);
    showWindow(true);
    return ok();
}

Status QuickWindowManager::showInactive()
{
    Q_ASSERT(m_window);
    showWindow(false);
    return ok();
}

Status QuickWindowManager::focus()
{
    Q_ASSERT(m_window);
    m_window->raise();
    m_window->requestActivate();
    return ok();
}

Status QuickWindowManager::hide()
{
    Q_ASSERT(m_window);
    const bool wasVisible = m_window->isVisible();
    m_window->hide();
    // Shown again before the window manager took it back, it would lose its states.
    if (wasVisible)
        platform::waitUntilWithdrawn(m_window, 250);
    return ok();
}

void QuickWindowManager::releaseHiddenSurface()
{
    // The software scene graph resizes a window's backing store only when it draws,
    // so a hidden window keeps the one of the size it last showed at: a full-screen
    // break's 8 MB of X shared memory behind a popover that is closed (its size
    // already back to the popover's). One frame drawn at 1 x 1 while hidden gives it
    // back. Only a window without its native part takes a new size at once (an X
    // window waits for the server), so that part goes first, and again before the
    // real size comes back; showing makes it anew.
    if (!m_window || m_window->isVisible() || !m_window->handle() || !m_window->rendererInterface()
        || m_window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software
        || qint64(m_drawnSize.width()) * m_drawnSize.height() < largeSurface)
        return;
    m_drawnSize = QSize(1, 1);
    const QSize size = m_window->size();
    m_window->destroy();
    m_window->resize(1, 1);
    (void)m_window->grabWindow();
    m_window->destroy();
    m_window->resize(size);
}

void QuickWindowManager::collectGarbage()
{
    if (!m_window)
        return;
    if (QQmlEngine *engine = qmlEngine(m_window))
        engine->collectGarbage();
}

Status QuickWindowManager::minimize()
{
    Q_ASSERT(m_window);
    if (!m_window->isVisible())
        m_window->show();
    m_window->showMinimized();
    return ok();
}

bool QuickWindowManager::isVisible() const
{
    return m_window && m_window->isVisible() && !m_window->windowStates().testFlag(Qt::WindowMinimized);
}

bool QuickWindowManager::isFocused() const
{
    return m_window && m_window->isActive();
}

bool QuickWindowManager::isFullScreen() const
{
    return m_window && m_window->windowStates().testFlag(Qt::WindowFullScreen);
}

Status QuickWindowManager::setFullScreen(bool fullScreen)
{
    Q_ASSERT(m_window);
    if (fullScreen == m_covering && fullScreen == isFullScreen())
        return ok();
    // Window managers read a window's type when they map it: a shown window
    // changing type goes away and comes back.
    const bool remap = m_window->isVisible() && fullScreen != m_covering;
    const bool wasActive = m_window->isActive();
    if (remap) {
        // Its focus goes with it and comes back: that is no blur of the user's.
        m_wasActive = false;
        m_window->hide();
        platform::waitUntilWithdrawn(m_window, 250);
    }
    m_covering = fullScreen;
    if (fullScreen) {
        applyWindowType();
        // A fixed page size would keep the window manager from growing the window;
        // the screen's geometry also covers sessions without a window manager.
        m_window->setMinimumSize(QSize(0, 0));
        m_window->setMaximumSize(QSize(unlimited, unlimited));
        if (QScreen *screen = m_window->screen())
            m_window->setGeometry(screen->geometry());
        m_window->setWindowStates((m_window->windowStates() & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
    } else {
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowFullScreen);
        if (!m_window->isVisible())
            platform::setSkipTaskbarAndPager(m_window, false);
        applyWindowType();
    }
    if (remap)
        showWindow(fullScreen || wasActive);
    return ok();
}

Status QuickWindowManager::setMaximized(bool maximized)
{
    Q_ASSERT(m_window);
    const Qt::WindowStates states = m_window->windowStates();
    m_window->setWindowStates(maximized ? (states & ~Qt::WindowMinimized) | Qt::WindowMaximized
                                        : states & ~Qt::WindowMaximized);
    return ok();
}

bool QuickWindowManager::isMaximized() const
{
    return m_window && m_window->windowStates().testFlag(Qt::WindowMaximized);
}

} // namespace nubo
