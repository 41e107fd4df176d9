// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <set>

struct pa_mainloop;
struct pa_context;

namespace nubo::host {

/// Whether the sound server has a running (not corked) recording stream from a
/// source that is not a sink's monitor, without a new client connection on
/// every poll: one connection is kept, subscribed to source and recording
/// stream changes, and the server's lists are read again only after such a
/// change. No server: false, and the next connection attempt waits for the
/// retry interval, except right after a working connection was lost, so a
/// restarted server is found at the next poll. Only the server's lists are
/// read; nothing is recorded and no server is ever spawned.
class MicrophoneWatch {
public:
    static constexpr std::chrono::milliseconds defaultRetryInterval{std::chrono::seconds(30)};

    explicit MicrophoneWatch(std::chrono::milliseconds retryInterval = defaultRetryInterval);
    ~MicrophoneWatch();
    MicrophoneWatch(const MicrophoneWatch &) = delete;
    MicrophoneWatch &operator=(const MicrophoneWatch &) = delete;

    [[nodiscard]] bool inUse();
    /// How many times a connection was started, and the lists read (tests look at them).
    [[nodiscard]] int connects() const { return m_connects; }
    [[nodiscard]] int queries() const { return m_queries; }

private:
    bool connect();
    void disconnect();
    void dispatchPending();
    bool query();
    template <typename Done>
    bool run(Done done);

    struct Lists {
        std::set<uint32_t> monitors;
        std::set<uint32_t> recordingFrom;
        bool sourcesDone = false;
        bool outputsDone = false;
    };

    std::chrono::milliseconds m_retryInterval;
    std::chrono::steady_clock::time_point m_nextAttempt{};
    pa_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    Lists m_lists;
    // Bumped by every subscription event; the answer holds while it matches.
    uint64_t m_changes = 0;
    uint64_t m_answeredAt = 0;
    bool m_known = false;
    bool m_inUse = false;
    int m_connects = 0;
    int m_queries = 0;
};

} // namespace nubo::host
