// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace nubo::host {

/// Follows the system's time zone while Nubo runs: when the zone file changes
/// (the link in its folder is usually replaced, not written) or the time-date
/// service announces a new zone, the zone is read again, so day keys and
/// "today" move with it at once. Nothing is read between changes.
class TimeZoneMonitor : public QObject {
    Q_OBJECT
public:
    explicit TimeZoneMonitor(QDBusConnection bus = QDBusConnection::systemBus(),
                             QString zoneFile = QStringLiteral("/etc/localtime"), QObject *parent = nullptr);

    /// The zone as local times now use it: abbreviation and offset from UTC.
    [[nodiscard]] const QString &zone() const { return m_zone; }

public slots:
    /// Reads the zone again; emits changed() when it differs.
    void reload();

signals:
    void changed();

private slots:
    void onPropertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);

private:
    void watchZoneFile();

    QString m_zoneFile;
    QFileSystemWatcher m_watcher;
    QString m_zone;
};

} // namespace nubo::host
