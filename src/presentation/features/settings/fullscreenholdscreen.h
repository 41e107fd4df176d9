// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace nubo {

/// Everything the full-screen hold shows: the switch, the applications with a rule
/// of their own and the picker's choices. Its texts are made by the view model.
/// QML reads it as the view model's `screen`.
struct FullScreenHoldScreen {
    Q_GADGET
    QML_VALUE_TYPE(fullScreenHoldScreen)
    Q_PROPERTY(bool holdFullScreen MEMBER holdFullScreen CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QVariantList apps MEMBER apps CONSTANT)
    Q_PROPERTY(QStringList ruleLabels MEMBER ruleLabels CONSTANT)
    Q_PROPERTY(QStringList candidates MEMBER candidates CONSTANT)
    Q_PROPERTY(QString pickerNote MEMBER pickerNote CONSTANT)
    Q_PROPERTY(bool canAdd MEMBER canAdd CONSTANT)
    Q_PROPERTY(QString error MEMBER error CONSTANT)
public:
    bool holdFullScreen = false;
    QString title;
    QString subtitle;
    /// One map per application with a rule: name, always (bool).
    QVariantList apps;
    QStringList ruleLabels;
    /// Running applications without a rule yet, for the picker.
    QStringList candidates;
    QString pickerNote;
    bool canAdd = false;
    QString error;

    bool operator==(const FullScreenHoldScreen &) const = default;
};

} // namespace nubo
