// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/timezonemonitor.h"

#include "core/localdatetime.h"
#include "host/log.h"

#include <QFileInfo>

#include <ctime>

namespace nubo::host {

namespace {

// Formats the zone the C library uses now as "ABBR (UTC±HH:MM)". For example, an offset of -12600
// s gives 210 minutes, which prints as "-03:30". A null abbreviation prints as empty.
QString currentZone()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    // localtime_r is the reentrant form; tm_gmtoff and tm_zone are glibc and BSD fields, not ISO
    // C.
    localtime_r(&now, &tm);
    const long offset = tm.tm_gmtoff;
    const long minutes = (offset < 0 ? -offset : offset) / 60;
    return QStringLiteral("%1 (UTC%2%3:%4)")
        .arg(QString::fromLocal8Bit(tm.tm_zone ? tm.tm_zone : ""),
             offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

TimeZoneMonitor::TimeZoneMonitor(QDBusConnection bus, QString zoneFile, QObject *parent)
    : QObject(parent), m_zoneFile(std::move(zoneFile)), m_zone(currentZone())
{
    // The folder is watched as well as the file, because replacing the link drops the file watch.
    // A folder change still reaches reload(), which watches the new file.
    m_watcher.addPath(QFileInfo(m_zoneFile).absolutePath());
    watchZoneFile();
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &TimeZoneMonitor::reload);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &TimeZoneMonitor::reload);
    // Without a bus connection only the file watches remain. The match uses the SLOT string form,
    // so its signature must match onPropertiesChanged exactly.
    if (bus.isConnected())
        bus.connect(QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
                    QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"), this,
                    SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
}

void TimeZoneMonitor::watchZoneFile()
{
    // A replaced file drops out of the watch; the new one is watched again.
    if (QFileInfo::exists(m_zoneFile) && !m_watcher.files().contains(m_zoneFile))
        m_watcher.addPath(m_zoneFile);
}

void TimeZoneMonitor::reload()
{
    // The file is watched again first, so a change seen only through the folder keeps the next one
    // visible.
    watchZoneFile();
    LocalDateTime::reloadTimeZone();
    const QString zone = currentZone();
    // Changes to other files in the folder land here too; comparing with the last zone keeps
    // changed() to real zone changes.
    if (zone == m_zone)
        return;
    m_zone = zone;
    qCInfo(lcHost).noquote() << QStringLiteral("nubo: time zone now %1").arg(m_zone);
    emit changed();
}

void TimeZoneMonitor::onPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                          const QStringList &invalidated)
{
    if (interface != u"org.freedesktop.timedate1")
        return;
    // An invalidated Timezone carries no value, so in either case the zone is read from the system
    // again.
    if (changed.contains(QStringLiteral("Timezone")) || invalidated.contains(QStringLiteral("Timezone")))
        reload();
}

} // namespace nubo::host
