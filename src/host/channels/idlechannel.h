#pragma once

#include "core/hostchannels.h"

#include <memory>

namespace nubo::host {

/// "nubo/idle": seconds since the last input event. X11 through the XScreenSaver
/// extension; otherwise the desktop's D-Bus idle monitor; with neither, the
/// facility is missing (not-implemented).
class IdleChannel {
public:
    IdleChannel();
    ~IdleChannel();
    IdleChannel(const IdleChannel &) = delete;
    IdleChannel &operator=(const IdleChannel &) = delete;

    ChannelReply handle(const QString &method, const QVariantMap &arguments);

    /// Milliseconds since the last input, or nothing when no source answers.
    [[nodiscard]] std::optional<quint64> idleMilliseconds();

private:
    struct X11;
    std::unique_ptr<X11> m_x11;
};

} // namespace nubo::host
