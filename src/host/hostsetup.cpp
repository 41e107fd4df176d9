#include "hostsetup.h"

#include "core/hostchannels.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdlib>

namespace nubo::host {

void prepareProcess()
{
    // The window service needs to place the window itself, which Wayland forbids.
    const char *session = std::getenv("XDG_SESSION_TYPE");
    const bool wayland = (session && std::string_view(session) == "wayland") || std::getenv("WAYLAND_DISPLAY");
    if (wayland && !std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    // Nubo's windows are small or still; the software renderer costs a third of the memory.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void registerChannels(HostChannels &)
{
}

} // namespace nubo::host
