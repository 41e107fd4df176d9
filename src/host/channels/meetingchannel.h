#pragma once

#include "core/hostchannels.h"
#include "host/channels/camerawatch.h"

namespace nubo::host {

/// True when a process other than this one holds a /dev/video* device open,
/// found by reading the fd links under procRoot. Processes that cannot be read
/// are skipped.
[[nodiscard]] bool cameraInUse(const QString &procRoot = QStringLiteral("/proc"), qint64 ownPid = -1);

/// True when the sound server has a running (not corked) recording stream from a
/// source that is not a sink's monitor. No server: false. Only the server's
/// lists are read; nothing is recorded.
[[nodiscard]] bool microphoneInUse();

/// "nubo/meeting": camera and microphone activity.
class MeetingChannel {
public:
    explicit MeetingChannel(QString procRoot = QStringLiteral("/proc"), QString devDir = QStringLiteral("/dev"))
        : m_camera(std::move(procRoot), std::move(devDir))
    {
    }
    ChannelReply handle(const QString &method, const QVariantMap &arguments);

private:
    CameraWatch m_camera;
};

} // namespace nubo::host
