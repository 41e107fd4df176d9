// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/stats/historyexportviewmodel.h"

#include "core/localdatetime.h"
#include "core/servicelocator.h"
#include "data/export/historyexport.h"
#include "data/sources/local/statsdatabase.h"
#include "presentation/log.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace nubo {

namespace {

QString defaultDocuments()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When the platform reports no documents location, the home folder is used.
    return docs.isEmpty() ? QDir::homePath() : docs;
}

} // namespace

HistoryExportViewModel::HistoryExportViewModel(QObject *parent)
    : HistoryExportViewModel(ServiceLocator::current(), defaultDocuments(), parent)
{
}

HistoryExportViewModel::HistoryExportViewModel(ServiceLocator &locator, QString documents, QObject *parent)
    : QObject(parent), m_db(locator.get<StatsDatabase>())
{
    // Both defaults share a stem with today's day key: the CSV folder is the stem, and the JSON
    // file adds ".json". Each format keeps its own destination.
    const QString stem = QDir(documents).filePath(QStringLiteral("nubo-history-") + LocalDateTime::now().dayKey());
    m_csvFolder = stem;
    m_jsonFile = stem + QStringLiteral(".json");
    refresh();
}

HistoryExportViewModel::~HistoryExportViewModel()
{
    // The dialog was created without a parent, so one still open when the view model goes is
    // deleted here.
    if (m_dialog)
        m_dialog->deleteLater();
}

void HistoryExportViewModel::setFormatIndex(int index)
{
    // Any index other than jsonIndex selects CSV.
    const bool json = index == jsonIndex;
    if (json == m_json)
        return;
    m_json = json;
    // Changing format drops a pending replace confirmation and the last status.
    m_conflicts.clear();
    finish({}, false, false);
}

void HistoryExportViewModel::setDestination(const QString &path)
{
    // An empty path stays empty, so exportNow can ask for a destination. Other paths are
    // normalised, for example "/a/b/../c/" becomes "/a/c".
    const QString clean = path.isEmpty() ? path : QDir::cleanPath(path);
    if (clean == destination())
        return;
    (m_json ? m_jsonFile : m_csvFolder) = clean;
    m_conflicts.clear();
    finish({}, false, false);
}

void HistoryExportViewModel::choose()
{
    // Only one dialog exists at a time; a second request brings it to the front.
    if (m_dialog) {
        m_dialog->raise();
        return;
    }
    auto *dialog = new QFileDialog();
    m_dialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (m_json) {
        dialog->setWindowTitle(tr("Export history as JSON"));
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setNameFilter(tr("JSON files (*.json)"));
        dialog->setDefaultSuffix(QStringLiteral("json"));
        dialog->setDirectory(QFileInfo(m_jsonFile).absolutePath());
        dialog->selectFile(QFileInfo(m_jsonFile).fileName());
    } else {
        dialog->setWindowTitle(tr("Choose a folder for the CSV files"));
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        QDir parent(m_csvFolder);
        dialog->setDirectory(parent.exists() ? m_csvFolder : QFileInfo(m_csvFolder).absolutePath());
    }
    // The format is captured when the dialog opens. A selection made after the user switched
    // formats is ignored.
    const bool json = m_json;
    connect(dialog, &QFileDialog::fileSelected, this, [this, json](const QString &path) {
        if (json != m_json)
            return;
        setDestination(path);
        // The file dialog asked about replacing a JSON file already.
        if (json && QFileInfo::exists(path)) {
            // setDestination has just cleared the conflicts. Setting them here marks the files as
            // confirmed, so the next export replaces them without asking again.
            m_conflicts = HistoryExport::existing(HistoryExport::Format::json, path);
            refresh();
        }
    });
    dialog->open();
}

void HistoryExportViewModel::exportNow()
{
    const auto format = m_json ? HistoryExport::Format::json : HistoryExport::Format::csv;
    const QString to = destination();
    if (to.isEmpty()) {
        finish(tr("Choose where the history goes first."), true, false);
        return;
    }
    const QStringList taken = HistoryExport::existing(format, to);
    // Replacing happens only when the files in the way are exactly those reported last time. A
    // different set asks again.
    const bool replace = !taken.isEmpty() && taken == m_conflicts;
    if (!taken.isEmpty() && !replace) {
        // Remembering the set turns the button into "Replace" through confirmReplace.
        m_conflicts = taken;
        QStringList names;
        for (const QString &t : taken)
            names << QFileInfo(t).fileName();
        finish(taken.size() == 1 ? tr("%1 is already there. Press Replace to write over it.").arg(names.first())
                                 : tr("These files are already there: %1. Press Replace to write over them.")
                                       .arg(names.join(QStringLiteral(", "))),
               false, false);
        return;
    }
    // The history is read from the database only after any conflict has been settled.
    const History history = HistoryExport::collect(m_db);
    const Status st = HistoryExport::write(history, format, to, replace, LocalDateTime::now());
    // The confirmation is used up whether the write succeeds or fails.
    m_conflicts.clear();
    if (!st) {
        qCWarning(lcPresentation).noquote()
            << QStringLiteral("HistoryExportViewModel: export failed: %1").arg(st.error().message);
        finish(tr("Could not export: %1").arg(st.error().message), true, false);
        return;
    }
    QString text = tr("Exported. Breaks: %1, days: %2, drinks: %3.")
                       .arg(history.sessions.size())
                       .arg(history.days.size())
                       .arg(history.water.size());
    // The damaged-record count is mentioned only when it is above zero.
    if (history.unreadable > 0)
        text += u' ' + tr("Damaged records left out: %1.").arg(history.unreadable);
    finish(text, false, true);
}

void HistoryExportViewModel::reset()
{
    m_conflicts.clear();
    finish({}, false, false);
}

// Every status change goes through here and ends in a refresh.
void HistoryExportViewModel::finish(QString status, bool failed, bool done)
{
    m_status = std::move(status);
    m_failed = failed;
    m_done = done;
    refresh();
}

void HistoryExportViewModel::refresh()
{
    HistoryExportScreen s;
    s.formats = {tr("CSV"), tr("JSON")};
    s.formatNote = m_json ? tr("One file with every break, day and drink.")
                          : tr("Three files in a folder: break sessions, days and water.");
    const QString home = QDir::homePath();
    s.destinationLabel = QDir::toNativeSeparators(destination());
    // Only a path inside home gets the "~" prefix. For example, a path under home's Documents
    // folder becomes "~/Documents/…", because mid keeps the slash.
    if (s.destinationLabel.startsWith(home + u'/'))
        s.destinationLabel = u'~' + s.destinationLabel.mid(home.size());
    s.status = m_status;
    s.failed = m_failed;
    s.done = m_done;
    s.confirmReplace = !m_conflicts.isEmpty();
    s.exportLabel = s.confirmReplace ? tr("Replace") : tr("Export");
    m_screen = std::move(s);
    // changed is emitted on every refresh, even when the screen reads the same.
    emit changed();
}

} // namespace nubo
