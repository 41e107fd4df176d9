// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace nubo {

/// Everything the export dialog shows besides the chosen format and destination.
/// Its texts are made by the view model.
/// QML reads it as the view model's `screen`.
struct HistoryExportScreen {
    Q_GADGET
    QML_VALUE_TYPE(historyExportScreen)
    Q_PROPERTY(QStringList formats MEMBER formats CONSTANT)
    Q_PROPERTY(QString formatNote MEMBER formatNote CONSTANT)
    Q_PROPERTY(QString destinationLabel MEMBER destinationLabel CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(bool failed MEMBER failed CONSTANT)
    Q_PROPERTY(bool done MEMBER done CONSTANT)
    Q_PROPERTY(bool confirmReplace MEMBER confirmReplace CONSTANT)
    Q_PROPERTY(QString exportLabel MEMBER exportLabel CONSTANT)
public:
    QStringList formats;
    QString formatNote;
    /// Where the files go, with the home folder as "~".
    QString destinationLabel;
    /// What the last attempt did; empty before one.
    QString status;
    bool failed = false;
    bool done = false;
    /// Files are in the way: the next press replaces them.
    bool confirmReplace = false;
    QString exportLabel;

    bool operator==(const HistoryExportScreen &) const = default;
};

} // namespace nubo
