// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/channels/desktopsettingschannel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "platform/portalsettings.h"

namespace nubo::host {

namespace {
// Used for the portal read, the gsettings command and to filter SettingChanged signals.
const QString interfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString animationsKey = QStringLiteral("enable-animations");
// Asked at start and when the desktop says it changed; never hold the start up for long.
constexpr int portalTimeoutMs = 500;
// Used for both the wait and the wait after a kill, so a stuck gsettings can delay the answer by
// up to two seconds.
constexpr int gsettingsTimeoutMs = 1000;

std::optional<bool> readPortal(const QDBusConnection &bus)
{
    const auto value = platform::readPortalSetting(bus, interfaceGroup, animationsKey, portalTimeoutMs);
    // Only a boolean value counts as an answer; an absent or other-typed value falls through to
    // the next source.
    return value ? DesktopSettingsChannel::portalValue(*value) : std::nullopt;
}

std::optional<bool> readGSettings()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    // With no gsettings on PATH, the next source (the GTK files) is asked.
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    // Kept separate so anything gsettings writes to stderr cannot mix into the output that is
    // parsed.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, {QStringLiteral("get"), interfaceGroup, animationsKey});
    // On timeout the process is killed and waited for once more before giving up, so it is not
    // left running behind the QProcess.
    if (!process.waitForFinished(gsettingsTimeoutMs)) {
        process.kill();
        process.waitForFinished(gsettingsTimeoutMs);
        return std::nullopt;
    }
    // A crash or a non-zero exit, e.g. for an unknown schema, gives no answer rather than a parse
    // of whatever was printed.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return DesktopSettingsChannel::parseGSettings(process.readAllStandardOutput());
}

std::optional<bool> truthValue(QString word)
{
    // Case and surrounding spaces are ignored: " True " gives true, while a word such as "on"
    // gives nothing and the line is skipped.
    word = word.trimmed().toLower();
    if (word == u"true" || word == u"1" || word == u"yes")
        return true;
    if (word == u"false" || word == u"0" || word == u"no")
        return false;
    return std::nullopt;
}
} // namespace

// The portal lambda keeps its own copy of the bus handle, so the sources stay usable after the
// caller's reference is gone.
DesktopSettingsChannel::DesktopSettingsChannel(HostChannels &channels, const QDBusConnection &bus, QObject *parent)
    : DesktopSettingsChannel(
        channels,
        Sources{[bus] { return readPortal(bus); }, [] { return readGSettings(); },
                [] { return readGtkFiles(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)); }},
        parent)
{
    // Subscribed only on a connected bus; without it no animationsChanged notification is ever
    // sent.
    if (bus.isConnected())
        QDBusConnection(bus).connect(platform::portalService, platform::portalPath, platform::portalSettingsInterface,
                                     QStringLiteral("SettingChanged"), this,
                                     SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

DesktopSettingsChannel::DesktopSettingsChannel(HostChannels &channels, Sources sources, QObject *parent)
    : QObject(parent), m_channels(channels), m_sources(std::move(sources))
{
}

ChannelReply DesktopSettingsChannel::handle(const QString &method, const QVariantMap &)
{
    // Any other method is not implemented, and so is this one when no source answers.
    if (method != channelmethod::getEnableAnimations)
        return ChannelReply::notImplemented();
    if (const auto animate = firstAnswer(m_sources))
        return ChannelReply::success(*animate);
    return ChannelReply::notImplemented();
}

std::optional<bool> DesktopSettingsChannel::firstAnswer(const Sources &sources)
{
    // An empty std::function is skipped, and a source that returns nothing falls through; the
    // first answer wins even when it is false.
    for (const auto *source : {&sources.portal, &sources.gsettings, &sources.gtk})
        if (*source)
            if (const auto answer = (*source)())
                return answer;
    return std::nullopt;
}

std::optional<bool> DesktopSettingsChannel::parseGSettings(const QByteArray &output)
{
    // gsettings prints the value followed by a newline, e.g. "true\n"; anything but exactly true
    // or false after trimming gives nothing.
    const QString word = QString::fromUtf8(output).trimmed();
    if (word == u"true")
        return true;
    if (word == u"false")
        return false;
    return std::nullopt;
}

std::optional<bool> DesktopSettingsChannel::parseGtkSettings(const QString &text)
{
    bool inSettings = false;
    std::optional<bool> found;
    for (const QString &raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            // Only the trimmed header "[Settings]" opens the group; any other header closes it, so
            // keys under other groups are ignored.
            inSettings = line == u"[Settings]";
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // The key is compared after trimming around the '=', so "gtk-enable-animations = 0" is
        // read and gives false.
        if (!inSettings || eq < 0 || line.left(eq).trimmed() != u"gtk-enable-animations")
            continue;
        // The last one wins, as GTK reads it.
        if (const auto value = truthValue(line.mid(eq + 1)))
            found = value;
    }
    return found;
}

std::optional<bool> DesktopSettingsChannel::readGtkFiles(const QString &configHome)
{
    // With no config home, no file is looked for, rather than a path relative to the working
    // directory.
    if (configHome.isEmpty())
        return std::nullopt;
    // The gtk-4.0 file is read only when the gtk-3.0 one is missing, too large or holds no usable
    // value.
    for (const char *folder : {"gtk-3.0", "gtk-4.0"}) {
        QFile file(QDir(configHome).filePath(QLatin1String(folder) + QStringLiteral("/settings.ini")));
        // A settings file is a few lines; anything larger is not one.
        if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024)
            continue;
        if (const auto value = parseGtkSettings(QString::fromUtf8(file.readAll())))
            return value;
    }
    return std::nullopt;
}

std::optional<bool> DesktopSettingsChannel::portalValue(const QVariant &value)
{
    const QVariant v = platform::unwrapPortalValue(value);
    // An integer 1 or the string "true" gives nothing, so the next source is asked.
    if (v.typeId() != QMetaType::Bool)
        return std::nullopt;
    return v.toBool();
}

void DesktopSettingsChannel::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &)
{
    // The new value is not passed on; listeners ask getEnableAnimations again and go through the
    // sources in order.
    if (group == interfaceGroup && key == animationsKey)
        m_channels.notify(channel::desktop, channelevent::animationsChanged);
}

} // namespace nubo::host
