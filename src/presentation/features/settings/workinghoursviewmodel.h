#pragma once

#include "core/subscription.h"
#include "data/models/workinghours.h"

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
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    /// Monday first; one map per day: name, shortName, ranges (maps of start and end text), canAdd.
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    /// Takes the repository from the process-wide locator (QML creates it).
    explicit WorkingHoursViewModel(QObject *parent = nullptr);
    explicit WorkingHoursViewModel(WorkingHoursRepository &repository, QObject *parent = nullptr);

    [[nodiscard]] bool enabled() const { return m_hours.enabled; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] QVariantList days() const;
    [[nodiscard]] QString error() const { return m_error; }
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

    WorkingHoursRepository &m_repository;
    WorkingHours m_hours;
    QString m_error;
    Subscription m_subscription;
};

} // namespace nubo
