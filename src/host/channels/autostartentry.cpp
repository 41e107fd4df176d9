// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/channels/autostartentry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextStream>

#include <unistd.h>

namespace nubo::host {

namespace {

// Used both as the entry's file name and as its Icon value.
const QString appId = QStringLiteral("app.nubo.Nubo");

// Escapes of the key file's string values.
QString escapeValue(const QString &s)
{
    // Only the backslash, newline, tab and carriage return are escaped, which keeps the value on
    // one line; spaces stay as they are. For example, a\b becomes a\\b.
    QString out;
    for (QChar c : s) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

// Reverses escapeValue and also accepts \s for a space. A trailing lone backslash or any unknown
// escape makes the whole value unreadable and returns nullopt.
std::optional<QString> unescapeValue(const QString &s)
{
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != u'\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size())
            return std::nullopt;
        switch (s[i].unicode()) {
        case 's': out += u' '; break;
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        case 'r': out += u'\r'; break;
        case '\\': out += u'\\'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

// The running program's path as the kernel has it, byte for byte.
QByteArray runningExecutable()
{
    // readlink adds no terminator. A result that fills the whole 4096-byte buffer may have been
    // cut off, so it falls back to Qt's path for the program, as a failure or an empty result
    // does.
    QByteArray buffer(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), size_t(buffer.size()));
    if (n > 0 && n < buffer.size())
        return buffer.left(n);
    return QFile::encodeName(QCoreApplication::applicationFilePath());
}

} // namespace

// Goes through forNativePath so that the executable keeps the kernel's exact bytes rather than a
// decoded form.
AutostartEntry::AutostartEntry()
    : AutostartEntry(forNativePath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                       + QStringLiteral("/autostart/") + appId + QStringLiteral(".desktop"),
                                   runningExecutable()))
{
}

// The native bytes are derived here with the file system encoding; forNativePath overwrites them
// with the bytes it was given.
AutostartEntry::AutostartEntry(QString entryPath, QString executablePath)
    : m_path(std::move(entryPath)), m_executable(std::move(executablePath)),
      m_nativeExecutable(QFile::encodeName(m_executable))
{
}

AutostartEntry AutostartEntry::forNativePath(QString entryPath, QByteArray executablePath)
{
    // Decoding as UTF-8 can alter bytes that are not valid UTF-8, so the original bytes are stored
    // afterwards for setEnabled to check.
    AutostartEntry entry(std::move(entryPath), QString::fromUtf8(executablePath));
    entry.m_nativeExecutable = std::move(executablePath);
    return entry;
}

// For example, /a/50%"x is quoted to "/a/50%\"x", then its percent is doubled to "/a/50%%\"x",
// then escapeValue doubles the backslash to "/a/50%%\\"x".
QString AutostartEntry::execLine(const QString &executable)
{
    // Always one double-quoted argument: inside, only " ` $ \ need a backslash.
    QString quoted = QStringLiteral("\"");
    for (QChar c : executable) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    // Field codes start with %, so a literal one is doubled.
    quoted.replace(u'%', QStringLiteral("%%"));
    return escapeValue(quoted);
}

// Undoes the key-file escapes first, then splits on unquoted spaces. A quoted part joins the
// current argument, so "a"b gives the single argument ab.
std::optional<QStringList> AutostartEntry::parseExecLine(const QString &value)
{
    const auto unescaped = unescapeValue(value);
    if (!unescaped)
        return std::nullopt;
    QStringList args;
    QString current;
    bool inArg = false;
    const QString &s = *unescaped;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'"') {
            inArg = true;
            // Inside quotes a backslash makes the next character literal and %% gives one %, so
            // the value from the execLine example yields /a/50%"x again.
            for (++i; i < s.size() && s[i] != u'"'; ++i) {
                if (s[i] == u'\\') {
                    if (++i >= s.size())
                        return std::nullopt;
                } else if (s[i] == u'%' && i + 1 < s.size() && s[i + 1] == u'%') {
                    ++i;
                }
                current += s[i];
            }
            if (i >= s.size())
                return std::nullopt; // unterminated quote
        } else if (c == u' ') {
            // Runs of spaces add no empty arguments; only a quoted "" produces an empty one,
            // because the quote sets inArg.
            if (inArg)
                args << current;
            current.clear();
            inArg = false;
        } else if (c == u'%') {
            // Outside quotes, %% gives a single % and starts an argument.
            if (i + 1 < s.size() && s[i + 1] == u'%') {
                current += u'%';
                ++i;
                inArg = true;
            } // other field codes expand to nothing here
        } else {
            current += c;
            inArg = true;
        }
    }
    if (inArg)
        args << current;
    return args;
}

bool AutostartEntry::startsThisProgram(const QString &execValue) const
{
    // Only the first argument is compared; any further arguments do not affect the result.
    const auto args = parseExecLine(execValue);
    if (!args || args->isEmpty())
        return false;
    const QString program = args->first();
    if (program == m_executable)
        return true;
    // A bare name is looked up on PATH, as the launcher does; links may lead to the same file.
    const QString found = program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
    const QString target = QFileInfo(found).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so a missing program never
    // matches, even when the recorded executable is missing too.
    return !target.isEmpty() && target == QFileInfo(m_executable).canonicalFilePath();
}

// A missing or unreadable file reads as disabled. Only keys in the [Desktop Entry] group count,
// and when Exec appears more than once, the last one decides.
bool AutostartEntry::isEnabled() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    bool inMain = false;
    bool startsUs = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'[')) {
            inMain = line == u"[Desktop Entry]";
            continue;
        }
        if (!inMain)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        // Values are compared exactly after trimming, so Hidden=True does not switch the entry
        // off.
        if (key == u"Hidden" && value == u"true")
            return false;
        if (key == u"X-GNOME-Autostart-enabled" && value == u"false")
            return false;
        if (key == u"Exec")
            startsUs = startsThisProgram(value);
    }
    // An entry left behind by a moved or removed copy starts nothing of ours.
    return startsUs;
}

Status AutostartEntry::setEnabled(bool enabled)
{
    // Disabling deletes the file; an entry that is already absent counts as success.
    if (!enabled) {
        QFile file(m_path);
        if (file.exists() && !file.remove())
            return Error{file.errorString()};
        return ok();
    }
    // The entry is UTF-8 text: a path that does not survive the round trip would
    // name another file. And launchers expand "%" before they unquote.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The stateless decoder flags invalid sequences, and re-encoding catches any bytes that would
    // decode to another spelling of the path.
    const QString decoded = utf8.decode(m_nativeExecutable);
    if (utf8.hasError() || decoded.toUtf8() != m_nativeExecutable)
        return Error{
            QStringLiteral("The path of the program is not valid UTF-8, so an autostart entry cannot start it: %1")
                .arg(QString::fromUtf8(m_nativeExecutable))};
    if (m_nativeExecutable.contains('%'))
        return Error{QStringLiteral("The path of the program holds a \"%\", which autostart entries cannot carry: %1")
                         .arg(decoded)};
    const QFileInfo info(m_path);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(info.absolutePath()))
        return Error{QStringLiteral("Cannot create the folder %1").arg(info.absolutePath())};
    // The whole entry is rewritten, so keys that were added to an existing file, such as Hidden,
    // are dropped.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Nubo\n"
                                        "Comment=Break reminder\n"
                                        "Exec=%1\n"
                                        "Icon=%2\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(execLine(m_executable), appId);
    // QSaveFile writes to a temporary file and replaces the entry only on commit, so a failed
    // write leaves any earlier entry intact.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        return Error{file.errorString()};
    return ok();
}

} // namespace nubo::host
