// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>
#include <optional>

class QMessageBox;

namespace nubo::host {

/// Why the process cannot show any window, checked before the application
/// exists: on the xcb platform (Nubo's own, also under Wayland through XWayland)
/// an X display must be set and answer. Nothing when one does, or when another
/// platform was chosen.
[[nodiscard]] std::optional<QString> missingDisplay();

/// Where Nubo keeps its files, for the user to look.
struct StoragePlaces {
    QString settingsFile;
    QString historyFolder;
};

/// Tells the user that Nubo could not start: the line "nubo: <message>" on
/// stderr, then the same text in a small error dialog that also says where Nubo
/// keeps its files (for a start from the menu or at login, where stderr goes
/// nowhere). Returns the exit status to end with, 1.
int reportStartupFailure(const QString &message, const StoragePlaces &places);

/// The dialog reportStartupFailure() shows.
[[nodiscard]] std::unique_ptr<QMessageBox> startupFailureDialog(const QString &message, const StoragePlaces &places);

} // namespace nubo::host
