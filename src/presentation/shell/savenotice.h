// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/subscription.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace nubo {

class SettingsRepository;
class StatsDatabase;

/// The window's line about what cannot be saved: the history (the record store
/// cannot write, also when it was opened for reading only) and the settings (the
/// last save failed). Each problem is told once: the line stays until dismissed
/// or until saving works again, and comes back only for a new failure after that.
class SaveNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    /// Takes the store and the settings from the process-wide locator (QML creates it).
    explicit SaveNotice(QObject *parent = nullptr);
    SaveNotice(StatsDatabase &records, SettingsRepository &settings, QObject *parent = nullptr);

    /// Empty while there is nothing to tell.
    [[nodiscard]] QString text() const;
    /// Hides the line for the problems it tells now.
    Q_INVOKABLE void dismiss();

signals:
    void textChanged();

private:
    struct Problem {
        bool failing = false;
        bool dismissed = false;
        [[nodiscard]] bool shown() const { return failing && !dismissed; }
    };
    void update(Problem &problem, bool failing);

    Problem m_records;
    Problem m_settings;
    Subscription m_recordsSubscription;
    Subscription m_settingsSubscription;
};

} // namespace nubo
