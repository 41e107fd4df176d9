// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/features/stats/historyexportscreen.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QFileDialog;

namespace nubo {

class ServiceLocator;
class StatsDatabase;

/// The statistics window's export dialog: the format, where the files go, and
/// what the last attempt did. A file already there is replaced only after the
/// user confirmed it with a second press.
class HistoryExportViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Everything else shown, replaced as a whole on every change.
    Q_PROPERTY(nubo::HistoryExportScreen screen READ screen NOTIFY changed)
    /// The dialog's two inputs: the format and where its files go.
    Q_PROPERTY(int formatIndex READ formatIndex WRITE setFormatIndex NOTIFY changed)
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY changed)
public:
    enum FormatIndex { csvIndex = 0, jsonIndex = 1 };

    explicit HistoryExportViewModel(QObject *parent = nullptr);
    HistoryExportViewModel(ServiceLocator &locator, QString documents, QObject *parent = nullptr);
    ~HistoryExportViewModel() override;

    [[nodiscard]] const HistoryExportScreen &screen() const { return m_screen; }
    [[nodiscard]] int formatIndex() const { return m_json ? jsonIndex : csvIndex; }
    void setFormatIndex(int index);
    [[nodiscard]] QString destination() const { return m_json ? m_jsonFile : m_csvFolder; }
    void setDestination(const QString &path);

    /// Asks for the folder (CSV) or the file (JSON) in the system's file dialog.
    Q_INVOKABLE void choose();
    /// Writes the export; while files are in the way, the first press only asks.
    Q_INVOKABLE void exportNow();
    /// Forgets the last attempt's outcome (the dialog opens afresh).
    Q_INVOKABLE void reset();

signals:
    void changed();

private:
    void finish(QString status, bool failed, bool done);
    void refresh();

    StatsDatabase &m_db;
    bool m_json = false;
    QString m_csvFolder;
    QString m_jsonFile;
    QStringList m_conflicts;
    QString m_status;
    bool m_failed = false;
    bool m_done = false;
    HistoryExportScreen m_screen;
    QPointer<QFileDialog> m_dialog;
};

} // namespace nubo
