#pragma once

#include "services/tray/menubaritem.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace nubo::test {

/// A tray item in memory: keeps what it was given and counts the sends.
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
    std::vector<MenuBarListener *> listeners;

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
    void addListener(MenuBarListener *l) override { listeners.push_back(l); }
    void removeListener(MenuBarListener *l) override { std::erase(listeners, l); }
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
