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
    explicit FakeWindowManager(QStringList *sharedLog = nullptr) : log(sharedLog ? sharedLog : &ownLog) {}

    QStringList ownLog;
    QStringList *log;
    QString failOn;
    QRectF available{0, 24, 1920, 1056};
    /// Displays beside `available` (the first display), by their available areas.
    QList<QRectF> otherDisplays;
    /// Where the pointer is; on the first display when not set.
    std::optional<QPointF> pointer;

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

    void blur()
    {
        focused = false;
        emit blurred();
    }

    Status ensureInitialized() override { return op(QStringLiteral("ensureInitialized")); }
    Status prepareToShow(const ReadyOptions &o) override
    {
        if (Status st = op(QStringLiteral("prepareToShow %1 skipTaskbar=%2").arg(size(o.size)).arg(o.skipTaskbar)); !st)
            return st;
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
        if (Status st = op(QStringLiteral("setMinimumSize ") + size(s)); !st)
            return st;
        minimum = s;
        return ok();
    }
    Status setMaximized(bool on) override { return set(maximized, on, QStringLiteral("setMaximized")); }
    [[nodiscard]] bool isMaximized() const override { return maximized; }
    Status setAlwaysOnTop(bool on) override { return set(alwaysOnTop, on, QStringLiteral("setAlwaysOnTop")); }
    Status setSkipTaskbar(bool on) override { return set(skipTaskbar, on, QStringLiteral("setSkipTaskbar")); }
    Status setSize(QSizeF s) override
    {
        if (Status st = op(QStringLiteral("setSize ") + size(s)); !st)
            return st;
        rect.setSize(s);
        return ok();
    }
    Status setPosition(QPointF p) override
    {
        if (Status st = op(QStringLiteral("setPosition %1,%2").arg(p.x()).arg(p.y())); !st)
            return st;
        rect.moveTopLeft(p);
        return ok();
    }
    Status setBounds(QRectF r) override
    {
        if (Status st = op(QStringLiteral("setBounds %1,%2 %3").arg(r.x()).arg(r.y()).arg(size(r.size()))); !st)
            return st;
        rect = r;
        return ok();
    }
    [[nodiscard]] QRectF bounds() const override { return rect; }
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
        if (Status st = op(point ? QStringLiteral("alignTopRight %1,%2").arg(point->x()).arg(point->y())
                                 : QStringLiteral("alignTopRight"));
            !st)
            return st;
        const QRectF area = availableArea(point);
        rect.moveTopLeft({area.right() - rect.width(), area.top()});
        return ok();
    }
    Status center() override
    {
        if (Status st = op(QStringLiteral("center")); !st)
            return st;
        rect.moveCenter(available.center());
        return ok();
    }
    Status show() override
    {
        if (Status st = op(QStringLiteral("show")); !st)
            return st;
        visible = true;
        minimized = false;
        focused = true;
        return ok();
    }
    Status showInactive() override
    {
        if (Status st = op(QStringLiteral("showInactive")); !st)
            return st;
        visible = true;
        minimized = false;
        return ok();
    }
    Status focus() override
    {
        if (Status st = op(QStringLiteral("focus")); !st)
            return st;
        focused = true;
        return ok();
    }
    Status hide() override
    {
        if (Status st = op(QStringLiteral("hide")); !st)
            return st;
        visible = false;
        focused = false;
        return ok();
    }
    Status minimize() override
    {
        if (Status st = op(QStringLiteral("minimize")); !st)
            return st;
        minimized = true;
        focused = false;
        return ok();
    }
    [[nodiscard]] bool isVisible() const override { return visible && !minimized; }
    [[nodiscard]] bool isFocused() const override { return focused; }
    [[nodiscard]] bool isFullScreen() const override { return fullScreen; }
    Status setFullScreen(bool on) override { return set(fullScreen, on, QStringLiteral("setFullScreen")); }

    static QString size(QSizeF s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

private:
    Status op(const QString &entry)
    {
        log->append(entry);
        if (!failOn.isEmpty() && entry.startsWith(failOn))
            return Error{QStringLiteral("%1 refused").arg(failOn)};
        return ok();
    }
    Status set(bool &field, bool on, const QString &name)
    {
        const QString value = on ? QStringLiteral("true") : QStringLiteral("false");
        if (Status st = op(name + u' ' + value); !st)
            return st;
        field = on;
        return ok();
    }
};

} // namespace nubo::test
