// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/window/windowmanager.h"

#include <QList>
#include <QRectF>
#include <QStringList>

#include <optional>

namespace nubo::test {

/// A window in memory that writes every operation it is asked for to `log`
/// ("setSize 360x600", "show", ...). Queries are not logged. One operation name
/// can be made to fail. The display is 1920 × 1080 with a 24-point panel on top.
/// The test plays the window's own events by emitting its signals (`blur()` also
/// drops the focus).
class FakeWindowManager final : public WindowManager {
public:
    // With no list given, entries go to ownLog; a shared list must outlive this fake, since every
    // operation writes through the pointer.
    explicit FakeWindowManager(QStringList *sharedLog = nullptr) : log(sharedLog ? sharedLog : &ownLog) {}

    QStringList ownLog;
    QStringList *log;
    QString failOn;
    // The first display's area below the 24-point panel; availableArea falls back to it, and
    // center() always uses it.
    QRectF available{0, 24, 1920, 1056};
    /// Displays beside `available` (the first display), by their available areas.
    QList<QRectF> otherDisplays;
    /// Where the pointer is; on the first display when not set.
    std::optional<QPointF> pointer;

    // State that the operations change and the queries read; a test may also set these directly to
    // stage a window before the service acts.
    bool visible = false;
    bool focused = false;
    bool fullScreen = false;
    bool maximized = false;
    bool minimized = false;
    bool resizable = true;
    bool alwaysOnTop = false;
    bool skipTaskbar = false;
    bool preventClose = false;
    bool windowButtonsVisible = false;
    QRectF rect{0, 0, 800, 600};
    QSizeF minimum;

    // Only emits the signal and adds no log entry, since it plays an event of the window rather
    // than an operation asked of it.
    void blur()
    {
        focused = false;
        emit blurred();
    }

    Status ensureInitialized() override { return op(QStringLiteral("ensureInitialized")); }
    Status prepareToShow(const ReadyOptions &o) override
    {
        // The entry is written to the log before the failure check in op, so a refused
        // prepareToShow still appears in the log.
        NUBO_TRY(op(QStringLiteral("prepareToShow %1 skipTaskbar=%2").arg(size(o.size)).arg(o.skipTaskbar)));
        rect.setSize(o.size);
        skipTaskbar = o.skipTaskbar;
        windowButtonsVisible = o.windowButtonsVisible;
        return ok();
    }
    Status setPreventClose(bool on) override { return set(preventClose, on, QStringLiteral("setPreventClose")); }
    Status setWindowButtonsVisible(bool on) override
    {
        return set(windowButtonsVisible, on, QStringLiteral("setWindowButtonsVisible"));
    }
    Status setResizable(bool on) override { return set(resizable, on, QStringLiteral("setResizable")); }
    Status setMinimumSize(QSizeF s) override
    {
        NUBO_TRY(op(QStringLiteral("setMinimumSize ") + size(s)));
        minimum = s;
        return ok();
    }
    Status setMaximized(bool on) override { return set(maximized, on, QStringLiteral("setMaximized")); }
    [[nodiscard]] bool isMaximized() const override { return maximized; }
    Status setAlwaysOnTop(bool on) override { return set(alwaysOnTop, on, QStringLiteral("setAlwaysOnTop")); }
    Status setSkipTaskbar(bool on) override { return set(skipTaskbar, on, QStringLiteral("setSkipTaskbar")); }
    Status setSize(QSizeF s) override
    {
        NUBO_TRY(op(QStringLiteral("setSize ") + size(s)));
        rect.setSize(s);
        return ok();
    }
    Status setPosition(QPointF p) override
    {
        NUBO_TRY(op(QStringLiteral("setPosition %1,%2").arg(p.x()).arg(p.y())));
        rect.moveTopLeft(p);
        return ok();
    }
    Status setBounds(QRectF r) override
    {
        NUBO_TRY(op(QStringLiteral("setBounds %1,%2 %3").arg(r.x()).arg(r.y()).arg(size(r.size()))));
        rect = r;
        return ok();
    }
    [[nodiscard]] QRectF bounds() const override { return rect; }
    // Example: with otherDisplays holding {1920,0,1280,1024}, a point at x 2000 gets that display,
    // and so does x 1920, since the left edge counts and the right does not. A point beside every
    // other display, or no point and no pointer, gets `available`.
    [[nodiscard]] QRectF availableArea(std::optional<QPointF> point) const override
    {
        // The displays stand side by side: a point belongs to the one above or below it.
        const std::optional<QPointF> at = point ? point : pointer;
        if (at)
            for (const QRectF &d : otherDisplays)
                if (d.left() <= at->x() && at->x() < d.right())
                    return d;
        return available;
    }
    Status alignTopRight(std::optional<QPointF> point) override
    {
        NUBO_TRY(op(point ? QStringLiteral("alignTopRight %1,%2").arg(point->x()).arg(point->y())
                          : QStringLiteral("alignTopRight")));
        const QRectF area = availableArea(point);
        // Keeps the current size and touches the right edge and top of the chosen area: an
        // 800-wide window on the default display lands at 1120,24.
        rect.moveTopLeft({area.right() - rect.width(), area.top()});
        return ok();
    }
    Status center() override
    {
        NUBO_TRY(op(QStringLiteral("center")));
        // Ignores the pointer and the other displays: an 800x600 window is centred on 960,552, so
        // its top-left becomes 560,252.
        rect.moveCenter(available.center());
        return ok();
    }
    Status show() override
    {
        NUBO_TRY(op(QStringLiteral("show")));
        visible = true;
        minimized = false;
        focused = true;
        return ok();
    }
    // Unlike show(), leaves `focused` as it was.
    Status showInactive() override
    {
        NUBO_TRY(op(QStringLiteral("showInactive")));
        visible = true;
        minimized = false;
        return ok();
    }
    Status focus() override
    {
        NUBO_TRY(op(QStringLiteral("focus")));
        focused = true;
        return ok();
    }
    Status hide() override
    {
        NUBO_TRY(op(QStringLiteral("hide")));
        visible = false;
        focused = false;
        return ok();
    }
    Status minimize() override
    {
        NUBO_TRY(op(QStringLiteral("minimize")));
        minimized = true;
        focused = false;
        return ok();
    }
    /// Not logged: it comes on a timer, after whatever a test compares.
    void releaseHiddenSurface() override { surfaceReleases += visible ? 0 : 1; }
    // Grows only on calls made while `visible` is false; a minimized window still has `visible`
    // set and so is not counted.
    int surfaceReleases = 0;
    void collectGarbage() override { ++garbageCollections; }
    int garbageCollections = 0;
    // A minimized window reads as hidden although `visible` stays true; show() and showInactive()
    // clear `minimized` again.
    [[nodiscard]] bool isVisible() const override { return visible && !minimized; }
    [[nodiscard]] bool isFocused() const override { return focused; }
    [[nodiscard]] bool isFullScreen() const override { return fullScreen; }
    Status setFullScreen(bool on) override { return set(fullScreen, on, QStringLiteral("setFullScreen")); }

    // QString::arg prints whole numbers without decimals, so 360 by 600 gives "360x600" and 360.5
    // by 600 gives "360.5x600".
    static QString size(QSizeF s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

private:
    Status op(const QString &entry)
    {
        log->append(entry);
        // failOn matches as a prefix of the entry: "setSize" refuses every resize, "setMaximized
        // true" refuses only maximizing, and "set" refuses every setter.
        if (!failOn.isEmpty() && entry.startsWith(failOn))
            return Error{QStringLiteral("%1 refused").arg(failOn)};
        return ok();
    }
    Status set(bool &field, bool on, const QString &name)
    {
        const QString value = on ? QStringLiteral("true") : QStringLiteral("false");
        // Entries read like "setResizable false", so failOn can name a single direction of a
        // switch.
        NUBO_TRY(op(name + u' ' + value));
        field = on;
        return ok();
    }
};

} // namespace nubo::test
