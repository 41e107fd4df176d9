// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/window/windowmanager.h"

#include <QObject>
#include <QPointer>

#include <vector>

#include <QQuickWindow>

namespace nubo {

/// The window manager over the one Qt Quick window. The window is frameless; the
/// page draws its own window buttons, shown through the window's
/// "windowButtonsVisible" property. Cards show without taking focus. Out of full
/// screen a window kept out of the task bar is a tool window; in full screen it is
/// an ordinary one marked to skip the task bar and pager, since window managers
/// refuse full screen to tool windows. Every operation needs the window set first:
/// acting without one is a programming error.
class QuickWindowManager : public WindowManager {
    Q_OBJECT
public:
    explicit QuickWindowManager(QObject *parent = nullptr);
    ~QuickWindowManager() override;

    /// The window comes from the root view, which loads after the services are registered.
    void setWindow(QQuickWindow *window);
    [[nodiscard]] QQuickWindow *window() const { return m_window; }

    /// Fails when no window was set.
    Status ensureInitialized() override;
    Status prepareToShow(const ReadyOptions &options) override;
    Status setPreventClose(bool prevent) override;
    Status setWindowButtonsVisible(bool visible) override;
    Status setResizable(bool resizable) override;
    Status setMinimumSize(QSizeF size) override;
    Status setAlwaysOnTop(bool onTop) override;
    Status setSkipTaskbar(bool skip) override;
    Status setSize(QSizeF size) override;
    Status setPosition(QPointF position) override;
    Status setBounds(QRectF bounds) override;
    [[nodiscard]] QRectF bounds() const override;
    [[nodiscard]] QRectF availableArea(std::optional<QPointF> point) const override;
    Status alignTopRight(std::optional<QPointF> point) override;
    Status center() override;
    Status show() override;
    Status showInactive() override;
    Status focus() override;
    Status hide() override;
    void releaseHiddenSurface() override;
    void collectGarbage() override;
    Status minimize() override;
    [[nodiscard]] bool isVisible() const override;
    [[nodiscard]] bool isFocused() const override;
    [[nodiscard]] bool isFullScreen() const override;
    Status setFullScreen(bool fullScreen) override;
    Status setMaximized(bool maximized) override;
    [[nodiscard]] bool isMaximized() const override;

    [[nodiscard]] bool isResizable() const { return m_resizable; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setFlag(Qt::WindowType flag, bool on);
    void applyWindowType();
    void showWindow(bool activate);
    void askAgainUntilFullScreen(int tries);
    void unminimize();
    void fitContentBeforeShowing();
    void applySizeLimits(QSize size);
    [[nodiscard]] QRect pointerArea() const;

    QPointer<QQuickWindow> m_window;
    bool m_preventClose = false;
    bool m_resizable = true;
    QSize m_minimum{0, 0};
    bool m_wasActive = false;
    bool m_wasFullScreen = false;
    // The size the window last showed at, in device pixels: its backing store's.
    QSize m_drawnSize;
    bool m_skipTaskbar = true;
    // Full screen over a monitor: an ordinary window, out of the task bar by its states.
    bool m_covering = false;
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace nubo
