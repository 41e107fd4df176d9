// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/result.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <functional>

namespace nubo::host {

/// Nubo on the session bus: it owns the name of its application id and answers
/// org.freedesktop.Application, so the desktop (and a second launch) can reach
/// the one running Nubo.
class DesktopBus : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    static constexpr auto appId = "app.nubo.Nubo";
    static constexpr auto objectPath = "/app/nubo/Nubo";
    static constexpr auto interface = "org.freedesktop.Application";

    enum class Claim {
        owned, ///< this process is the one Nubo
        taken, ///< another process owns the name
        noBus, ///< no session bus answers
    };

    using ActivateHandler = std::function<void()>;
    /// Runs a named action; an error is sent back to the caller.
    using ActionHandler = std::function<Status(const QString &name, const QVariantList &parameters)>;

    explicit DesktopBus(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    ~DesktopBus() override;

    /// Puts the object on the bus and asks for the name, never queueing for it.
    Claim claim();
    /// Why claim() found no bus or could not ask.
    [[nodiscard]] const QString &problem() const { return m_problem; }

    /// Calls that arrive before the handlers are set do nothing.
    void setHandlers(ActivateHandler activate, ActionHandler action);

    /// Asks the Nubo that owns the name to show itself, or to run `action`.
    static Status activateRunning(QDBusConnection bus, const QString &action, std::chrono::milliseconds timeout);
    /// The action a launch names ("nubo --action take-break", the desktop entry's
    /// actions for desktops that do not call over D-Bus); empty when none.
    [[nodiscard]] static QString launchAction(const QStringList &arguments);

public Q_SLOTS:
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);
    Q_SCRIPTABLE void ActivateAction(const QString &name, const QVariantList &parameter,
                                     const QVariantMap &platformData);
    Q_SCRIPTABLE void Open(const QStringList &uris, const QVariantMap &platformData);

private:
    QDBusConnection m_bus;
    QString m_problem;
    bool m_registered = false;
    ActivateHandler m_activate;
    ActionHandler m_action;
};

} // namespace nubo::host
