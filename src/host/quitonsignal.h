#pragma once

#include <QObject>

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

private:
    static void handle(int signal);
    void onReadable();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace nubo::host
