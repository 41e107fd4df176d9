// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/result.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace nubo {

/// Moves the one application window. Positions and sizes are logical points with
/// the origin at the top-left of the primary display, y growing downwards.
/// Operations that act return a Status so that a failing window reaches the caller;
/// what the window does on its own arrives as signals.
class WindowManager : public QObject {
    Q_OBJECT
public:
    struct ReadyOptions {
        QSizeF size;
        bool skipTaskbar = true;
        bool windowButtonsVisible = false;
    };

    using QObject::QObject;
    ~WindowManager() override = default;

    virtual Status ensureInitialized() = 0;
    /// Applies the options to the hidden window; it can be shown from here on.
    virtual Status prepareToShow(const ReadyOptions &options) = 0;
    /// While on, the close button only emits closeRequested.
    virtual Status setPreventClose(bool prevent) = 0;
    /// The window is frameless; whether the page draws its own window buttons.
    virtual Status setWindowButtonsVisible(bool visible) = 0;
    virtual Status setResizable(bool resizable) = 0;
    /// The smallest size the user can shrink a resizable window to.
    virtual Status setMinimumSize(QSizeF size) = 0;
    virtual Status setAlwaysOnTop(bool onTop) = 0;
    /// Whether the window has no task-bar entry.
    virtual Status setSkipTaskbar(bool skip) = 0;
    virtual Status setSize(QSizeF size) = 0;
    virtual Status setPosition(QPointF position) = 0;
    virtual Status setBounds(QRectF bounds) = 0;
    [[nodiscard]] virtual QRectF bounds() const = 0;
    /// The available area (without panels) of the display holding `point`, or of
    /// the display under the pointer when there is no point (the primary display
    /// when neither finds one).
    [[nodiscard]] virtual QRectF availableArea(std::optional<QPointF> point) const = 0;
    /// Top-right corner of availableArea(point).
    virtual Status alignTopRight(std::optional<QPointF> point = std::nullopt) = 0;
    /// Centred in the available area of that same display.
    virtual Status center() = 0;
    /// Shows and activates.
    virtual Status show() = 0;
    /// Shows without taking focus.
    virtual Status showInactive() = 0;
    virtual Status focus() = 0;
    virtual Status hide() = 0;
    /// Gives back what a hidden window keeps for drawing at the size it last showed
    /// (a full-screen break's backing store); it draws at its size again when shown.
    virtual void releaseHiddenSurface() {}
    /// Frees what the window's scripts no longer reach (mostly the value copies a
    /// page's bindings read), which would otherwise wait for a collection that a
    /// closed popover may not bring for hours.
    virtual void collectGarbage() {}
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

signals:
    /// The window lost the focus it had.
    void blurred();
    /// The user asked to close the window while closing is prevented.
    void closeRequested();
    /// The window was full screen and is no longer.
    void leftFullScreen();
};

} // namespace nubo
