// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/export/exportcommand.h"

#include "data/export/historyexport.h"
#include "data/sources/local/statsdatabase.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace nubo {

namespace {

const QString exportOption = QStringLiteral("--export");
const QString replaceOption = QStringLiteral("--replace");

void print(std::FILE *to, const QString &line)
{
    std::fprintf(to, "nubo: %s\n", qPrintable(line));
}

} // namespace

// Argument 0, the program's name, is skipped, and --export may stand anywhere after it, so
// "--replace --export x" counts too; run checks the rest.
bool ExportCommand::requested(const QStringList &arguments)
{
    return arguments.mid(1).contains(exportOption);
}

int ExportCommand::run(const QStringList &arguments, const QString &dataDirectory, std::FILE *out, std::FILE *err)
{
    QString destination;
    bool replace = false;
    const QStringList args = arguments.mid(1);
    // Only the first --export takes the next argument as its value. A second --export, a --export
    // with nothing after it, or any unknown argument prints the usage text and gives exit status
    // 2. A repeated --replace is accepted.
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == exportOption && i + 1 < args.size() && destination.isEmpty()) {
            destination = args[++i];
        } else if (args[i] == replaceOption) {
            replace = true;
        } else {
            print(err,
                  QCoreApplication::translate("ExportCommand", "usage: nubo --export FILE.json|FOLDER [--replace]"));
            return 2;
        }
    }
    // Reached when only --replace was given.
    if (destination.isEmpty()) {
        print(err, QCoreApplication::translate("ExportCommand", "usage: nubo --export FILE.json|FOLDER [--replace]"));
        return 2;
    }
    // The suffix test ignores case: "out.JSON" writes one JSON file, while "backup" or "out.txt"
    // is used as a folder for the CSV files.
    const auto format = destination.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) ? HistoryExport::Format::json
                                                                                           : HistoryExport::Format::csv;

    // The records are opened read-only and left unchanged; a failure to open them gives exit
    // status 1.
    StatsDatabase db;
    if (const Status st = db.openReadOnly(dataDirectory); !st) {
        print(err, st.error().message);
        return 1;
    }
    const History history = HistoryExport::collect(db);
    if (const Status st = HistoryExport::write(history, format, destination, replace, LocalDateTime::now()); !st) {
        // The "; nothing was written" tail is added only when --replace was not given.
        print(err, st.error().message
                       + (replace ? QString() : QCoreApplication::translate("ExportCommand", "; nothing was written")));
        // The hint is printed only when a target is actually present, not for other failures such
        // as a folder that cannot be written.
        if (!replace && !HistoryExport::existing(format, destination).isEmpty())
            print(err, QCoreApplication::translate("ExportCommand", "pass --replace to replace it"));
        return 1;
    }
    const QStringList written = HistoryExport::targets(format, destination);
    // The counts come from the collected history. A CSV destination is shown as an absolute folder
    // path with a trailing slash.
    print(out, QCoreApplication::translate("ExportCommand", "exported %1 break sessions, %2 days and %3 drinks to %4")
                   .arg(history.sessions.size())
                   .arg(history.days.size())
                   .arg(history.water.size())
                   .arg(format == HistoryExport::Format::json ? QFileInfo(destination).absoluteFilePath()
                                                              : QFileInfo(destination).absoluteFilePath() + u'/'));
    // Records that were left out are reported on err, but the exit status stays 0.
    if (history.unreadable > 0)
        print(err, QCoreApplication::translate("ExportCommand", "%1 records could not be read and were left out")
                       .arg(history.unreadable));
    return 0;
}

} // namespace nubo
