// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace nubo {

/// "nubo --export PATH [--replace]": writes the history without a display and
/// without disturbing a running Nubo. A PATH ending in ".json" gets one JSON
/// file, any other PATH is a folder for the CSV files. Nothing when the
/// arguments ask for something else; otherwise the exit status.
class ExportCommand {
public:
    [[nodiscard]] static bool requested(const QStringList &arguments);
    /// dataDirectory defaults to the record store's folder.
    [[nodiscard]] static int run(const QStringList &arguments, const QString &dataDirectory = QString(),
                                 std::FILE *out = stdout, std::FILE *err = stderr);
};

} // namespace nubo
