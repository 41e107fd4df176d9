#include "presentation/window/quickwindowmanager.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

namespace nubo {

namespace {
// Qt's limit for an unconstrained window size.
constexpr int unlimited = (1 << 24) - 1;
} // namespace

QuickWindowManager::QuickWindowManager(QObject *parent) : QObject(parent) {}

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
            emitEvent(windowevent::blur);
    }));
    m_connections.push_back(connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState) {
        const bool full = m_window->windowStates().testFlag(Qt::WindowFullScreen);
        const bool left = m_wasFullScreen && !full;
        m_wasFullScreen = full;
        if (left)
            emitEvent(windowevent::leaveFullScreen);
    }));
}

Status QuickWindowManager::need() const
{
    if (!m_window)
        return Error{QStringLiteral("no window")};
    return ok();
}

void QuickWindowManager::emitEvent(const QString &event)
{
    // A listener may remove itself while being told.
    const auto listeners = m_listeners;
    for (WindowEventListener *l : listeners)
        l->onWindowEvent(event);
}

bool QuickWindowManager::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close && m_preventClose) {
        event->ignore();
        emitEvent(windowevent::close);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

Status QuickWindowManager::ensureInitialized()
{
    return need();
}

void QuickWindowManager::addListener(WindowEventListener *listener)
{
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void QuickWindowManager::removeListener(WindowEventListener *listener)
{
    std::erase(m_listeners, listener);
}

void QuickWindowManager::setFlag(Qt::WindowType flag, bool on)
{
    Qt::WindowFlags flags = m_window->flags();
    flags.setFlag(flag, on);
    if (flags != m_window->flags())
        m_window->setFlags(flags);
}

Status QuickWindowManager::waitUntilReadyToShow(const ReadyOptions &options, const std::function<Status()> &ready)
{
    if (Status st = need(); !st)
        return st;
    // The background colour is left to the root view, which binds it to the
    // theme; a Qt window draws nothing before its first frame anyway.
    // Linux windows here are always frameless; the title bar is Nubo's own.
    setFlag(Qt::FramelessWindowHint, true);
    if (Status st = setSkipTaskbar(options.skipTaskbar); !st)
        return st;
    if (Status st = setTitleBarHidden(options.windowButtonsVisible); !st)
        return st;
    if (Status st = setSize(options.size); !st)
        return st;
    // A Qt window can be shown as soon as it exists.
    return ready ? ready() : ok();
}

Status QuickWindowManager::setPreventClose(bool prevent)
{
    m_preventClose = prevent;
    return need();
}

Status QuickWindowManager::setTitleBarHidden(bool windowButtonsVisible)
{
    if (Status st = need(); !st)
        return st;
    m_window->setProperty("windowButtonsVisible", windowButtonsVisible);
    return ok();
}

void QuickWindowManager::applySizeLimits(QSize size)
{
    if (m_resizable) {
        m_window->setMinimumSize(QSize(0, 0));
        m_window->setMaximumSize(QSize(unlimited, unlimited));
    } else {
        m_window->setMinimumSize(size);
        m_window->setMaximumSize(size);
    }
}

Status QuickWindowManager::setResizable(bool resizable)
{
    if (Status st = need(); !st)
        return st;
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
    if (Status st = need(); !st)
        return st;
    setFlag(Qt::WindowStaysOnTopHint, onTop);
    return ok();
}

Status QuickWindowManager::setSkipTaskbar(bool skip)
{
    if (Status st = need(); !st)
        return st;
    m_skipTaskbar = skip;
    // A tool window has no task-bar entry on X11 desktops.
    Qt::WindowFlags flags = m_window->flags() & ~Qt::WindowType_Mask;
    flags |= skip ? Qt::Tool : Qt::Window;
    if (flags != m_window->flags())
        m_window->setFlags(flags);
    return ok();
}

Status QuickWindowManager::setSize(QSizeF size)
{
    if (Status st = need(); !st)
        return st;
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
    if (Status st = need(); !st)
        return st;
    m_window->setPosition(position.toPoint());
    return ok();
}

Status QuickWindowManager::setBounds(QRectF bounds)
{
    if (Status st = need(); !st)
        return st;
    const QRect r = bounds.toRect();
    applySizeLimits(r.size());
    m_window->setGeometry(r);
    return ok();
}

QRectF QuickWindowManager::bounds() const
{
    return m_window ? QRectF(m_window->frameGeometry()) : QRectF();
}

QRect QuickWindowManager::availableArea() const
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

Status QuickWindowManager::alignTopRight()
{
    if (Status st = need(); !st)
        return st;
    const QRect area = availableArea();
    m_window->setPosition(area.right() + 1 - m_window->width(), area.top());
    return ok();
}

Status QuickWindowManager::center()
{
    if (Status st = need(); !st)
        return st;
    const QRect area = availableArea();
    m_window->setPosition(area.left() + (area.width() - m_window->width()) / 2,
                          area.top() + (area.height() - m_window->height()) / 2);
    return ok();
}

void QuickWindowManager::unminimize()
{
    if (m_window->windowStates().testFlag(Qt::WindowMinimized))
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
}

Status QuickWindowManager::show()
{
    if (Status st = need(); !st)
        return st;
    unminimize();
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
    return ok();
}

Status QuickWindowManager::showInactive()
{
    if (Status st = need(); !st)
        return st;
    // Read by the X11 window code when the window is mapped: no focus is taken.
    m_window->setProperty("_q_showWithoutActivating", true);
    unminimize();
    m_window->show();
    m_window->raise();
    m_window->setProperty("_q_showWithoutActivating", QVariant());
    return ok();
}

Status QuickWindowManager::focus()
{
    if (Status st = need(); !st)
        return st;
    m_window->raise();
    m_window->requestActivate();
    return ok();
}

Status QuickWindowManager::hide()
{
    if (Status st = need(); !st)
        return st;
    m_window->hide();
    return ok();
}

Status QuickWindowManager::minimize()
{
    if (Status st = need(); !st)
        return st;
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
    if (Status st = need(); !st)
        return st;
    if (fullScreen) {
        // A fixed page size would keep the window manager from growing the window;
        // the screen's geometry also covers sessions without a window manager.
        m_window->setMinimumSize(QSize(0, 0));
        m_window->setMaximumSize(QSize(unlimited, unlimited));
        if (QScreen *screen = m_window->screen())
            m_window->setGeometry(screen->geometry());
        m_window->setWindowStates((m_window->windowStates() & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
    } else {
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowFullScreen);
    }
    return ok();
}

Status QuickWindowManager::setMaximized(bool maximized)
{
    if (Status st = need(); !st)
        return st;
    const Qt::WindowStates states = m_window->windowStates();
    m_window->setWindowStates(maximized ? (states & ~Qt::WindowMinimized) | Qt::WindowMaximized : states & ~Qt::WindowMaximized);
    return ok();
}

bool QuickWindowManager::isMaximized() const
{
    return m_window && m_window->windowStates().testFlag(Qt::WindowMaximized);
}

} // namespace nubo
