// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/hostchannels.h"
#include "host/channels/camerawatch.h"
#include "host/channels/microphonewatch.h"

namespace nubo::host {

/// True when a process other than this one holds a /dev/video* device open,
/// found by reading the fd links under procRoot. Processes that cannot be read
/// are skipped.
[[nodiscard]] bool cameraInUse(const QString &procRoot = QStringLiteral("/proc"), qint64 ownPid = -1);

/// "nubo/meeting": camera and microphone activity, each from a watch that keeps
/// what it learnt between polls.
class MeetingChannel {
public:
    explicit MeetingChannel(QString procRoot = QStringLiteral("/proc"), QString devDir = QStringLiteral("/dev"))
        : m_camera(std::move(procRoot), std::move(devDir))
    {
    }
    ChannelReply handle(const QString &method, const QVariantMap &arguments);

private:
    CameraWatch m_camera;
    MicrophoneWatch m_microphone;
};

} // namespace nubo::host
