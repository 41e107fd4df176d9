// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/tray/menubaritem.h"

#include <QMetaMethod>
#include <QStringList>

#include <vector>

namespace nubo::test {

/// A tray item in memory: keeps what it was given and counts the sends. The test
/// plays presses and chosen entries by emitting its signals.
class FakeMenuBarItem final : public MenuBarItem {
public:
    bool available = true;
    std::optional<QRectF> rect;
    QString boundsError;
    QString failOn;

    QStringList titles;
    QStringList icons;
    std::vector<std::vector<MenuItem>> menus;
    int popUps = 0;
    bool destroyed = false;

    /// How many of the three signals (presses, menu requests, entries) someone hears.
    [[nodiscard]] int heardSignals() const
    {
        return int(isSignalConnected(QMetaMethod::fromSignal(&MenuBarItem::activated)))
               + int(isSignalConnected(QMetaMethod::fromSignal(&MenuBarItem::contextMenuRequested)))
               + int(isSignalConnected(QMetaMethod::fromSignal(&MenuBarItem::entryTriggered)));
    }

    [[nodiscard]] bool isAvailable() const override { return available; }
    Status setTitle(const QString &title) override
    {
        titles.append(title);
        return result(QStringLiteral("setTitle"));
    }
    Status setIcon(const QString &path) override
    {
        icons.append(path);
        return result(QStringLiteral("setIcon"));
    }
    Status setContextMenu(const std::vector<MenuItem> &items) override
    {
        menus.push_back(items);
        return result(QStringLiteral("setContextMenu"));
    }
    Status popUpContextMenu() override
    {
        ++popUps;
        return result(QStringLiteral("popUpContextMenu"));
    }
    [[nodiscard]] Result<std::optional<QRectF>> bounds() const override
    {
        if (!boundsError.isEmpty())
            return Error{boundsError};
        return rect;
    }
    Status destroy() override
    {
        destroyed = true;
        return ok();
    }

private:
    [[nodiscard]] Status result(const QString &op) const
    {
        if (failOn == op)
            return Error{op + QStringLiteral(" refused")};
        return ok();
    }
};

} // namespace nubo::test
