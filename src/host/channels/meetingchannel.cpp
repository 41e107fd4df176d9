#include "host/channels/meetingchannel.h"

#include <QDir>
#include <QFile>

#include <pulse/pulseaudio.h>

#include <chrono>
#include <set>
#include <unistd.h>

namespace nubo::host {

bool cameraInUse(const QString &procRoot, qint64 ownPid)
{
    const QString self = QString::number(ownPid >= 0 ? ownPid : qint64(::getpid()));
    const QDir root(procRoot);
    const QStringList pids = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        bool numeric = false;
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

namespace {

// A short-lived, bounded conversation with the sound server on a private loop,
// so a hung server cannot stall the UI for long.
class PulseQuery {
public:
    PulseQuery()
    {
        m_loop = pa_mainloop_new();
        m_context = pa_context_new(pa_mainloop_get_api(m_loop), "Nubo");
    }
    ~PulseQuery()
    {
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        pa_mainloop_free(m_loop);
    }

    bool recordingFromNonMonitor()
    {
        if (!m_context || pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        const auto ready = [this] {
            const auto s = pa_context_get_state(m_context);
            return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
        };
        if (!run(ready) || pa_context_get_state(m_context) != PA_CONTEXT_READY)
            return false;

        bool sourcesDone = false, outputsDone = false;
        struct Lists {
            std::set<uint32_t> monitors;
            std::set<uint32_t> recordingFrom;
            bool *sourcesDone;
            bool *outputsDone;
        } lists{{}, {}, &sourcesDone, &outputsDone};

        pa_operation *a = pa_context_get_source_info_list(
            m_context,
            [](pa_context *, const pa_source_info *info, int eol, void *data) {
                auto *l = static_cast<Lists *>(data);
                if (eol) {
                    *l->sourcesDone = true;
                    return;
                }
                if (info->monitor_of_sink != PA_INVALID_INDEX)
                    l->monitors.insert(info->index);
            },
            &lists);
        pa_operation *b = pa_context_get_source_output_info_list(
            m_context,
            [](pa_context *, const pa_source_output_info *info, int eol, void *data) {
                auto *l = static_cast<Lists *>(data);
                if (eol) {
                    *l->outputsDone = true;
                    return;
                }
                if (!info->corked)
                    l->recordingFrom.insert(info->source);
            },
            &lists);
        const bool finished = run([&] { return sourcesDone && outputsDone; });
        if (a)
            pa_operation_unref(a);
        if (b)
            pa_operation_unref(b);
        if (!finished)
            return false;
        for (uint32_t source : lists.recordingFrom)
            if (!lists.monitors.contains(source))
                return true;
        return false;
    }

private:
    template <typename Done>
    bool run(Done done)
    {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + milliseconds(750);
        while (!done()) {
            const auto left = duration_cast<microseconds>(deadline - steady_clock::now()).count();
            if (left <= 0)
                return false;
            if (pa_mainloop_prepare(m_loop, int(left)) < 0 || pa_mainloop_poll(m_loop) < 0
                || pa_mainloop_dispatch(m_loop) < 0)
                return false;
        }
        return true;
    }

    pa_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
};

} // namespace

bool microphoneInUse()
{
    PulseQuery query;
    return query.recordingFromNonMonitor();
}

ChannelReply MeetingChannel::handle(const QString &method, const QVariantMap &)
{
    if (method != channelmethod::getMediaActivity)
        return ChannelReply::notImplemented();
    return ChannelReply::success(QVariantMap{{QStringLiteral("camera"), m_camera.inUse()},
                                             {QStringLiteral("microphone"), microphoneInUse()}});
}

} // namespace nubo::host
