// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/subscription.h"

#include <QObject>

#include <optional>

namespace nubo {

class HostChannels;
class SettingsRepository;

/// Whether Nubo moves less: the user's "Reduce motion" choice once made, else
/// what the desktop asks for (fewer animations: reduced), from the host's
/// "nubo/desktop" channel. Follows saves of the settings and the desktop's
/// reports of a change.
class MotionPreference : public QObject {
    Q_OBJECT
public:
    MotionPreference(SettingsRepository &settings, HostChannels &channels, QObject *parent = nullptr);
    ~MotionPreference() override;

    [[nodiscard]] bool reduced() const { return m_reduced; }
    /// What the setting shows until the user chooses.
    [[nodiscard]] bool desktopReduces() const { return decide(std::nullopt, m_desktopAnimates); }

    /// The user's choice wins; else reduced exactly when the desktop says it does
    /// not animate. A desktop that says nothing animates.
    [[nodiscard]] static bool decide(std::optional<bool> choice, std::optional<bool> desktopAnimates);

signals:
    void reducedChanged(bool reduced);

private:
    void readDesktop();
    void update();

    SettingsRepository &m_settings;
    HostChannels &m_channels;
    std::optional<bool> m_desktopAnimates;
    bool m_reduced = false;
    Subscription m_subscription;
};

} // namespace nubo
