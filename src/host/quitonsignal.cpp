// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/quitonsignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace nubo::host {

namespace {
// The write end of the pipe, the one thing a signal handler may touch.
int g_signalPipe[2] = {-1, -1};
} // namespace

QuitOnSignal::QuitOnSignal(QObject *parent) : QObject(parent)
{
    // An open pipe means another instance already holds the handlers, so this one stays inactive.
    // Non-blocking ends keep the handler's write from blocking and let the drain loop stop once
    // the pipe is empty.
    if (g_signalPipe[0] >= 0 || ::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = &QuitOnSignal::handle;
    sigemptyset(&action.sa_mask);
    // Calls interrupted by the signal restart instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &action, nullptr) != 0 || ::sigaction(SIGINT, &action, nullptr) != 0) {
        std::fprintf(stderr, "nubo: cannot handle SIGTERM/SIGINT; data may not be flushed on a kill\n");
        return;
    }
    m_notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitOnSignal::onReadable);
}

QuitOnSignal::~QuitOnSignal()
{
    // Only an instance that installed the handlers restores the defaults and closes the shared
    // pipe.
    if (!m_notifier)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::close(g_signalPipe[0]);
    ::close(g_signalPipe[1]);
    g_signalPipe[0] = g_signalPipe[1] = -1;
}

void QuitOnSignal::handle(int signal)
{
    const char byte = char(signal);
    // errno is restored so the interrupted code sees its own value; a failed write is ignored,
    // since a byte already waiting quits just the same.
    const int saved = errno;
    (void)!::write(g_signalPipe[1], &byte, 1);
    errno = saved;
}

bool QuitOnSignal::pause(std::chrono::milliseconds time)
{
    if (m_interrupted)
        return false;
    // Without handlers no signal can be seen, so the whole time is slept and the wait counts as
    // uninterrupted.
    if (!m_notifier) {
        ::usleep(useconds_t(time.count() * 1000));
        return true;
    }
    // The byte stays in the pipe: the event loop, if it ever runs, still quits.
    pollfd fd{g_signalPipe[0], POLLIN, 0};
    // poll returns early when a byte is readable and 0 when the time runs out.
    const int n = ::poll(&fd, 1, int(time.count()));
    if (n > 0 && (fd.revents & POLLIN))
        m_interrupted = true;
    // Once set, m_interrupted makes every later pause return false at once.
    return !m_interrupted;
}

void QuitOnSignal::onReadable()
{
    char buffer[16];
    // Every pending byte is drained so the notifier does not fire again for signals already
    // handled.
    while (::read(g_signalPipe[0], buffer, sizeof buffer) > 0) {
    }
    QCoreApplication::quit();
}

} // namespace nubo::host
