// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/subscription.h"
#include "data/models/fullscreenhold.h"
#include "presentation/features/settings/fullscreenholdscreen.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace nubo {

class FrontWindowSource;
class FullScreenHoldRepository;
class ServiceLocator;

/// The smart-pausing pane's full-screen hold: the switch, and the applications
/// with a rule of their own (always or never hold), picked from the running
/// windows. Every change is saved at once.
class FullScreenHoldViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Everything shown; replaced as a whole, and `changed` fires only when it differs.
    Q_PROPERTY(nubo::FullScreenHoldScreen screen READ screen NOTIFY changed)
public:
    explicit FullScreenHoldViewModel(QObject *parent = nullptr);
    /// source may be null (no way to see windows); wayland adds the XWayland note.
    FullScreenHoldViewModel(FullScreenHoldRepository &repository, FrontWindowSource *source, bool wayland,
                            QObject *parent = nullptr);

    [[nodiscard]] const FullScreenHoldScreen &screen() const { return m_screen; }

    Q_INVOKABLE void setHoldFullScreen(bool on);
    /// Reads the running applications again (the picker is about to open).
    Q_INVOKABLE void refreshCandidates();
    /// Gives the application a rule: always hold, or never.
    Q_INVOKABLE void setRule(const QString &name, bool always);
    Q_INVOKABLE void removeRule(const QString &name);

signals:
    void changed();

private:
    void save(FullScreenHold next);
    void apply(const FullScreenHold &rules);
    void update();
    [[nodiscard]] FullScreenHoldScreen screenNow() const;

    FullScreenHoldRepository &m_repository;
    FrontWindowSource *m_source;
    bool m_wayland;
    FullScreenHold m_rules;
    QStringList m_running;
    QStringList m_candidates;
    bool m_sourceMissing = false;
    QString m_error;
    FullScreenHoldScreen m_screen;
    Subscription m_subscription;
};

} // namespace nubo
