// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/channels/microphonewatch.h"

#include <pulse/pulseaudio.h>

namespace nubo::host {

namespace {

// The longest the UI waits for the server, once to connect and once for the lists.
constexpr std::chrono::milliseconds answerWait{750};

// A flood of events must not keep a poll busy; what is left waits for the next one.
constexpr int maxPendingDispatches = 64;

} // namespace

MicrophoneWatch::MicrophoneWatch(std::chrono::milliseconds retryInterval)
    : m_retryInterval(retryInterval), m_loop(pa_mainloop_new())
{
}

MicrophoneWatch::~MicrophoneWatch()
{
    disconnect();
    if (m_loop)
        pa_mainloop_free(m_loop);
}

bool MicrophoneWatch::inUse()
{
    if (!m_loop)
        return false;
    if (m_context) {
        dispatchPending();
        if (pa_context_get_state(m_context) != PA_CONTEXT_READY) {
            // The server went away or restarted: look for it again right now.
            disconnect();
            m_nextAttempt = {};
        }
    }
    if (!m_context) {
        const auto now = std::chrono::steady_clock::now();
        if (now < m_nextAttempt)
            return false;
        if (!connect()) {
            disconnect();
            m_nextAttempt = now + m_retryInterval;
            return false;
        }
    }
    if (m_known && m_answeredAt == m_changes)
        return m_inUse;
    if (!query()) {
        // A server that does not answer in time is treated as gone, so it
        // cannot hold up every poll.
        disconnect();
        m_nextAttempt = std::chrono::steady_clock::now() + m_retryInterval;
        return false;
    }
    return m_inUse;
}

bool MicrophoneWatch::connect()
{
    m_context = pa_context_new(pa_mainloop_get_api(m_loop), "Nubo");
    if (!m_context)
        return false;
    ++m_connects;
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    const auto settled = [this] {
        const auto s = pa_context_get_state(m_context);
        return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
    };
    if (!run(settled) || pa_context_get_state(m_context) != PA_CONTEXT_READY)
        return false;

    pa_context_set_subscribe_callback(
        m_context,
        [](pa_context *, pa_subscription_event_type_t, uint32_t, void *data) {
            ++static_cast<MicrophoneWatch *>(data)->m_changes;
        },
        this);
    // Subscribing before the first list read means no change can slip between them.
    pa_operation *subscribed = pa_context_subscribe(
        m_context, pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SOURCE_OUTPUT), nullptr,
        nullptr);
    if (!subscribed)
        return false;
    pa_operation_unref(subscribed);
    m_known = false;
    return true;
}

void MicrophoneWatch::disconnect()
{
    if (!m_context)
        return;
    pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
    m_known = false;
}

void MicrophoneWatch::dispatchPending()
{
    for (int i = 0; i < maxPendingDispatches; ++i)
        if (pa_mainloop_iterate(m_loop, 0, nullptr) <= 0)
            return;
}

bool MicrophoneWatch::query()
{
    ++m_queries;
    const uint64_t changesAtStart = m_changes;
    m_lists = {};
    pa_operation *sources = pa_context_get_source_info_list(
        m_context,
        [](pa_context *, const pa_source_info *info, int eol, void *data) {
            auto *lists = static_cast<Lists *>(data);
            if (eol)
                lists->sourcesDone = true;
            else if (info->monitor_of_sink != PA_INVALID_INDEX)
                lists->monitors.insert(info->index);
        },
        &m_lists);
    pa_operation *outputs = pa_context_get_source_output_info_list(
        m_context,
        [](pa_context *, const pa_source_output_info *info, int eol, void *data) {
            auto *lists = static_cast<Lists *>(data);
            if (eol)
                lists->outputsDone = true;
            else if (!info->corked)
                lists->recordingFrom.insert(info->source);
        },
        &m_lists);
    const auto listed = [this] { return m_lists.sourcesDone && m_lists.outputsDone; };
    // A connection lost on the way ends the wait at once instead of at the deadline.
    const bool finished = sources && outputs
                          && run([&] { return listed() || pa_context_get_state(m_context) != PA_CONTEXT_READY; })
                          && listed();
    for (pa_operation *op : {sources, outputs}) {
        if (!op)
            continue;
        // A late answer must not land after this poll gave up on it.
        if (!finished)
            pa_operation_cancel(op);
        pa_operation_unref(op);
    }
    if (!finished)
        return false;

    m_inUse = false;
    for (uint32_t source : m_lists.recordingFrom)
        if (!m_lists.monitors.contains(source))
            m_inUse = true;
    // A change that arrived while the lists were read asks for another read.
    m_answeredAt = changesAtStart;
    m_known = true;
    return true;
}

template <typename Done>
bool MicrophoneWatch::run(Done done)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + answerWait;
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

} // namespace nubo::host
