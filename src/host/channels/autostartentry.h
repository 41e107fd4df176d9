// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nubo::host {

/// Launch at login through the XDG autostart folder: one desktop entry
/// ($XDG_CONFIG_HOME/autostart/<app id>.desktop) that starts the executable.
class AutostartEntry {
public:
    /// The entry for the running program in the user's autostart folder.
    AutostartEntry();
    AutostartEntry(QString entryPath, QString executablePath);
    /// The executable path as the file system spells it, which need not be UTF-8.
    [[nodiscard]] static AutostartEntry forNativePath(QString entryPath, QByteArray executablePath);

    /// Present, starting this program, and not switched off by Hidden=true or
    /// X-GNOME-Autostart-enabled=false.
    [[nodiscard]] bool isEnabled() const;
    /// Writes the entry (atomically) or removes it. Fails, writing nothing, when
    /// the executable's path cannot be written into an entry that starts it: a path
    /// that is not valid UTF-8 (desktop entries are UTF-8) or that holds a "%"
    /// (which desktop launchers read as a field code).
    Status setEnabled(bool enabled);

    [[nodiscard]] const QString &path() const { return m_path; }

    /// The Exec value that runs exactly this program with no arguments, quoted and
    /// escaped so that no character in the path can add arguments or expand.
    [[nodiscard]] static QString execLine(const QString &executable);
    /// Splits an Exec value the way a desktop launcher does (for checking).
    [[nodiscard]] static std::optional<QStringList> parseExecLine(const QString &value);

private:
    [[nodiscard]] bool startsThisProgram(const QString &execValue) const;

    QString m_path;
    QString m_executable;
    QByteArray m_nativeExecutable;
};

} // namespace nubo::host
