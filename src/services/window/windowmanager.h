#pragma once

#include "core/result.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

namespace nubo {

/// Receives the one window's events by name: "blur", "close", "leave-full-screen"
/// (and possibly others, which listeners ignore).
class WindowEventListener {
public:
    virtual ~WindowEventListener() = default;
    virtual void onWindowEvent(const QString &event) = 0;
};

namespace windowevent {
inline const QString blur = QStringLiteral("blur");
inline const QString close = QStringLiteral("close");
inline const QString leaveFullScreen = QStringLiteral("leave-full-screen");
} // namespace windowevent

/// Moves the one application window. Positions and sizes are logical points with
/// the origin at the top-left of the primary display, y growing downwards.
/// Operations that act return a Status so that a failing window reaches the caller.
class WindowManager {
public:
    struct ReadyOptions {
        QSizeF size;
        quint32 backgroundArgb = 0xFFFFFFFF;
        bool skipTaskbar = true;
        bool titleBarHidden = true;
        bool windowButtonsVisible = false;
    };

    virtual ~WindowManager() = default;

    virtual Status ensureInitialized() = 0;
    virtual void addListener(WindowEventListener *listener) = 0;
    virtual void removeListener(WindowEventListener *listener) = 0;
    /// Applies the options once the window can be shown, then runs `ready`.
    virtual Status waitUntilReadyToShow(const ReadyOptions &options, const std::function<Status()> &ready) = 0;
    /// While on, the close button only reports "close".
    virtual Status setPreventClose(bool prevent) = 0;
    /// The title bar is hidden; the window's own buttons are drawn or not.
    virtual Status setTitleBarHidden(bool windowButtonsVisible) = 0;
    virtual Status setResizable(bool resizable) = 0;
    virtual Status setAlwaysOnTop(bool onTop) = 0;
    /// Whether the window has no task-bar entry.
    virtual Status setSkipTaskbar(bool skip) = 0;
    virtual Status setSize(QSizeF size) = 0;
    virtual Status setPosition(QPointF position) = 0;
    virtual Status setBounds(QRectF bounds) = 0;
    [[nodiscard]] virtual QRectF bounds() const = 0;
    /// Top-right corner of the available area of the display under the pointer
    /// (the primary display when none).
    virtual Status alignTopRight() = 0;
    /// Centred in the available area of that same display.
    virtual Status center() = 0;
    /// Shows and activates.
    virtual Status show() = 0;
    /// Shows without taking focus.
    virtual Status showInactive() = 0;
    virtual Status focus() = 0;
    virtual Status hide() = 0;
    /// Keeps the window in the task bar, out of the way.
    virtual Status minimize() = 0;
    /// Visible and not minimised.
    [[nodiscard]] virtual bool isVisible() const = 0;
    [[nodiscard]] virtual bool isFocused() const = 0;
    [[nodiscard]] virtual bool isFullScreen() const = 0;
    virtual Status setFullScreen(bool fullScreen) = 0;
    /// Fills the display's available area, or gives the window its size back.
    virtual Status setMaximized(bool maximized) = 0;
    [[nodiscard]] virtual bool isMaximized() const = 0;
};

} // namespace nubo
