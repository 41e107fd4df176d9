// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/desktopbus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

namespace nubo::host {

namespace {

// Parameters arrive wrapped as D-Bus variants; the actions take plain values.
QVariantList unwrapped(const QVariantList &parameters)
{
    // Each parameter holding a QDBusVariant is replaced by its inner value, others pass as they
    // are, and order is kept: [variant(5), "x"] becomes [5, "x"].
    QVariantList plain;
    for (const QVariant &v : parameters)
        plain << (v.canConvert<QDBusVariant>() ? qvariant_cast<QDBusVariant>(v).variant() : v);
    return plain;
}

} // namespace

DesktopBus::DesktopBus(QDBusConnection bus, QObject *parent) : QObject(parent), m_bus(std::move(bus)) {}

DesktopBus::~DesktopBus()
{
    // Only what claim() left registered is removed; after Claim::taken the object is already off
    // the bus.
    if (m_registered)
        m_bus.unregisterObject(QLatin1String(objectPath));
}

DesktopBus::Claim DesktopBus::claim()
{
    // Each noBus return records its reason in m_problem, which problem() hands back.
    if (!m_bus.isConnected()) {
        m_problem = m_bus.lastError().message();
        return Claim::noBus;
    }
    // The object is in place before the name is ours: the first call may follow at once.
    m_registered = m_bus.registerObject(QLatin1String(objectPath), this, QDBusConnection::ExportScriptableSlots);
    if (!m_registered) {
        m_problem = QStringLiteral("cannot put %1 on the bus").arg(QLatin1String(objectPath));
        return Claim::noBus;
    }
    // DontQueueService makes a name held elsewhere come back at once as a refusal instead of a
    // later handover; DontAllowReplacement keeps another process from taking it away.
    const auto reply =
        m_bus.interface()->registerService(QLatin1String(appId), QDBusConnectionInterface::DontQueueService,
                                           QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        m_problem = reply.error().message();
        return Claim::noBus;
    }
    if (reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return Claim::owned;
    // Another process holds the name, so the object registered above is taken off and this process
    // answers nothing on the bus.
    m_bus.unregisterObject(QLatin1String(objectPath));
    m_registered = false;
    return Claim::taken;
}

void DesktopBus::setHandlers(ActivateHandler activate, ActionHandler action)
{
    m_activate = std::move(activate);
    m_action = std::move(action);
}

Status DesktopBus::activateRunning(QDBusConnection bus, const QString &action, std::chrono::milliseconds timeout)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(appId), QLatin1String(objectPath), QLatin1String(interface),
        action.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("ActivateAction"));
    // The name's owner is running; never start another one through the bus.
    call.setAutoStartService(false);
    // ActivateAction takes the name and a parameter list (empty here) before the platform-data
    // map; Activate takes only the map, which the next line appends for both.
    if (!action.isEmpty())
        call << action << QVariant::fromValue(QVariantList());
    call << QVariantMap();
    // Blocks for at most the timeout; a timeout or an absent owner comes back as an error message
    // and so as an Error.
    const QDBusMessage reply = bus.call(call, QDBus::Block, int(timeout.count()));
    if (reply.type() == QDBusMessage::ErrorMessage)
        return Error{reply.errorMessage()};
    return ok();
}

QString DesktopBus::launchAction(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--action"));
    // at must be at least 1, so argument 0 (the program) is never read as the flag, and a value
    // must follow it: ["nubo","--action","take-break"] gives at=1 and "take-break";
    // ["nubo","--action"] gives empty.
    return at >= 1 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

void DesktopBus::Activate(const QVariantMap &)
{
    if (m_activate)
        m_activate();
}

void DesktopBus::ActivateAction(const QString &name, const QVariantList &parameter, const QVariantMap &)
{
    if (!m_action)
        return;
    // A failed action becomes an InvalidArgs reply only when the call came over D-Bus; a direct
    // call just drops the error.
    if (const Status st = m_action(name, unwrapped(parameter)); !st && calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, st.error().message);
}

void DesktopBus::Open(const QStringList &, const QVariantMap &)
{
    // Nubo opens no files.
}

} // namespace nubo::host
