// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace nubo {

/// Everything the working hours show: the switch and each day's ranges. Its texts
/// are made by the view model.
/// QML reads it as the view model's `screen`.
struct WorkingHoursScreen {
    Q_GADGET
    QML_VALUE_TYPE(workingHoursScreen)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QVariantList days MEMBER days CONSTANT)
    Q_PROPERTY(QString error MEMBER error CONSTANT)
public:
    bool enabled = false;
    QString title;
    QString subtitle;
    /// Monday first; one map per day: name, shortName, ranges (maps of start and end text), canAdd.
    QVariantList days;
    QString error;

    bool operator==(const WorkingHoursScreen &) const = default;
};

} // namespace nubo
