#pragma once

#include "core/hostchannels.h"

namespace nubo::host {

/// "nubo/screens": cover windows on the other displays and the mirror. No
/// display is covered yet, so the mirror is never shown.
class ScreensChannel {
public:
    ChannelReply handle(const QString &method, const QVariantMap &arguments);
};

} // namespace nubo::host
