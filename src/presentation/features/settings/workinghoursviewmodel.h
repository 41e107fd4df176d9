// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/subscription.h"
#include "data/models/workinghours.h"
#include "presentation/features/settings/workinghoursscreen.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace nubo {

class WorkingHoursRepository;

/// The timer pane's working hours: the switch and, per weekday, one or two
/// ranges typed as "HH:MM", each day copied to others with one click. Every
/// change is saved at once; a time that does not read is not saved and says so.
class WorkingHoursViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Everything shown; replaced as a whole on every change.
    Q_PROPERTY(nubo::WorkingHoursScreen screen READ screen NOTIFY changed)
public:
    /// Takes the repository from the process-wide locator (QML creates it).
    explicit WorkingHoursViewModel(QObject *parent = nullptr);
    explicit WorkingHoursViewModel(WorkingHoursRepository &repository, QObject *parent = nullptr);

    [[nodiscard]] const WorkingHoursScreen &screen() const { return m_screen; }
    [[nodiscard]] const WorkingHours &hours() const { return m_hours; }

    Q_INVOKABLE void setEnabled(bool on);
    /// Sets a range's start (or end) from typed text such as "9:00" or "13:30".
    Q_INVOKABLE void setTime(int day, int range, bool end, const QString &text);
    Q_INVOKABLE void addRange(int day);
    Q_INVOKABLE void removeRange(int day, int range);
    /// The day's ranges become Monday to Friday's.
    Q_INVOKABLE void copyToWeekdays(int day);
    /// The day's ranges become every day's.
    Q_INVOKABLE void copyToEveryDay(int day);

signals:
    void changed();

private:
    [[nodiscard]] static bool validDay(int day) { return day >= 0 && day < 7; }
    void save(const WorkingHours &next);
    void apply(const WorkingHours &hours);
    /// Makes the screen afresh and signals it, also when it reads the same: a
    /// refused time must go back to the stored one in its field.
    void refresh();

    WorkingHoursRepository &m_repository;
    WorkingHours m_hours;
    QString m_error;
    WorkingHoursScreen m_screen;
    Subscription m_subscription;
};

} // namespace nubo
