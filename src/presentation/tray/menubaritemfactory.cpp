#include "presentation/tray/menubaritemfactory.h"

#include "core/log.h"
#include "presentation/tray/statusnotifiermenubaritem.h"
#include "presentation/tray/systemtraymenubaritem.h"

namespace nubo {

std::unique_ptr<MenuBarItem> createMenuBarItem(const QDBusConnection &bus)
{
    if (StatusNotifierMenuBarItem::watcherPresent(bus)) {
        auto item = std::make_unique<StatusNotifierMenuBarItem>(bus);
        const Status st = item->start();
        if (st)
            return item;
        logLine(QStringLiteral("StatusNotifierMenuBarItem: %1; using the XEmbed tray").arg(st.error().message));
    }
    return std::make_unique<SystemTrayMenuBarItem>();
}

} // namespace nubo
