// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <chrono>

class QSocketNotifier;

namespace nubo::host {

/// Turns SIGTERM and SIGINT into QCoreApplication::quit() on the event loop (a
/// self-pipe read by a socket notifier), so the normal quit path runs: the
/// record store is flushed on aboutToQuit before the process ends.
class QuitOnSignal : public QObject {
    Q_OBJECT
public:
    explicit QuitOnSignal(QObject *parent = nullptr);
    ~QuitOnSignal() override;

    /// False when the pipe or the handlers could not be set up.
    [[nodiscard]] bool isActive() const { return m_notifier != nullptr; }

    /// Sleeps up to `time` outside the event loop (a wait before it runs); false,
    /// at once, when SIGTERM or SIGINT has arrived.
    bool pause(std::chrono::milliseconds time);
    /// Whether a signal ended a pause().
    [[nodiscard]] bool interrupted() const { return m_interrupted; }

private:
    static void handle(int signal);
    void onReadable();

    QSocketNotifier *m_notifier = nullptr;
    bool m_interrupted = false;
};

} // namespace nubo::host
