// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/result.h"

#include <QObject>
#include <QStringList>

namespace nubo {

class HostChannels;

/// The window in front: whether it fills its monitor and which application it
/// belongs to (its window class names). Nubo's own windows come as `own`.
struct FrontWindow {
    bool fullScreen = false;
    bool own = false;
    QStringList appNames;
    bool operator==(const FrontWindow &) const = default;
};

/// Where the front window comes from. `changed` fires whenever the host sees
/// another window come to the front or the front one change its state.
class FrontWindowSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual Result<FrontWindow> read() = 0;
    /// The window class of every application with a window now, for picking one.
    virtual Result<QStringList> runningApps() = 0;

signals:
    void changed();
};

/// Asks the host ("nubo/windows") and hears its "frontWindowChanged" reports.
class PlatformFrontWindowSource final : public FrontWindowSource {
    Q_OBJECT
public:
    explicit PlatformFrontWindowSource(HostChannels &channels, QObject *parent = nullptr);
    ~PlatformFrontWindowSource() override;
    Result<FrontWindow> read() override;
    Result<QStringList> runningApps() override;

private:
    HostChannels &m_channels;
};

} // namespace nubo
