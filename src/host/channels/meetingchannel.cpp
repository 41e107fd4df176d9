// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/channels/meetingchannel.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace nubo::host {

// Walks the numeric directories under procRoot, skipping this process (a negative ownPid means
// getpid()). It follows every fd link and stops at the first target under /dev/video.
bool cameraInUse(const QString &procRoot, qint64 ownPid)
{
    const QString self = QString::number(ownPid >= 0 ? ownPid : qint64(::getpid()));
    const QDir root(procRoot);
    const QStringList pids = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        bool numeric = false;
        // Only the success flag matters here: non-numeric entries such as "self" or "sys" are not
        // processes.
        pid.toLongLong(&numeric);
        if (!numeric || pid == self)
            continue;
        const QDir fds(root.filePath(pid + QStringLiteral("/fd")));
        // Unreadable or vanished processes give an empty list and are skipped.
        const QStringList entries = fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &fd : entries) {
            const QString target = QFile::symLinkTarget(fds.filePath(fd));
            if (target.startsWith(QStringLiteral("/dev/video")))
                return true;
        }
    }
    return false;
}

ChannelReply MeetingChannel::handle(const QString &method, const QVariantMap &)
{
    if (method != channelmethod::getMediaActivity)
        return ChannelReply::notImplemented();
    // Each watch answers from its own cached state, so camera and microphone are checked
    // independently on every poll.
    return ChannelReply::success(QVariantMap{{QStringLiteral("camera"), m_camera.inUse()},
                                             {QStringLiteral("microphone"), m_microphone.inUse()}});
}

} // namespace nubo::host
