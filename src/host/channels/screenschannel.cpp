#include "screenschannel.h"

namespace nubo::host {

ChannelReply ScreensChannel::handle(const QString &method, const QVariantMap &)
{
    if (method == u"coverOtherScreens" || method == u"uncoverScreens" || method == u"clampToScreen")
        return ChannelReply::success();
    // The tray's rectangle is already in the window's coordinates here.
    if (method == u"trayYCorrection")
        return ChannelReply::success(0.0);
    if (method == u"updateMirror")
        return ChannelReply::success(QVariantMap{{QStringLiteral("shown"), false},
                                                 {QStringLiteral("width"), qint64(0)},
                                                 {QStringLiteral("height"), qint64(0)}});
    return ChannelReply::notImplemented();
}

} // namespace nubo::host
