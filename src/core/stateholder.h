// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <utility>

namespace nubo {

/// The untyped half of a state holder: the changed signal and the closed flag.
class StateHolderBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Stops publishing; pending waits see isClosed() and drop their result.
    void close();
    [[nodiscard]] bool isClosed() const { return m_closed; }

protected:
    /// Runs once, before the holder counts as closed: cancel subscriptions here.
    virtual void aboutToClose() {}

signals:
    void stateChanged();
    void closed();

private:
    bool m_closed = false;
};

/// Holds one immutable state value. A new value equal to the current one is not
/// published, and nothing is published after close().
template <typename S>
class StateHolder : public StateHolderBase {
public:
    explicit StateHolder(S initial, QObject *parent = nullptr) : StateHolderBase(parent), m_state(std::move(initial)) {}

    [[nodiscard]] const S &state() const { return m_state; }

protected:
    void emitState(S next)
    {
        if (isClosed() || next == m_state)
            return;
        m_state = std::move(next);
        emit stateChanged();
    }

private:
    S m_state;
};

} // namespace nubo
