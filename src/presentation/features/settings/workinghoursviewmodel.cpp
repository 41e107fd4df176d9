// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/settings/workinghoursviewmodel.h"

#include "core/servicelocator.h"
#include "data/repositories/workinghoursrepository.h"

#include <QLocale>

namespace nubo {

WorkingHoursViewModel::WorkingHoursViewModel(QObject *parent)
    : WorkingHoursViewModel(ServiceLocator::current().get<WorkingHoursRepository>(), parent)
{
}

WorkingHoursViewModel::WorkingHoursViewModel(WorkingHoursRepository &repository, QObject *parent)
    : QObject(parent), m_repository(repository), m_hours(repository.load())
{
    // The view model renders the loaded hours before it subscribes. If the repository also reports
    // this view model's own save through changes(), apply finds the value equal to m_hours and
    // does nothing.
    refresh();
    // A change saved elsewhere shows at once.
    m_subscription = m_repository.changes().listen([this](const WorkingHours &hours) { apply(hours); });
}

void WorkingHoursViewModel::refresh()
{
    WorkingHoursScreen s;
    s.enabled = m_hours.enabled;
    s.title = tr("Only during working hours");
    s.subtitle =
        tr("Outside these hours the timer rests, and it starts a fresh focus interval by itself when they begin.");
    const QLocale locale;
    // d runs from 0 (Monday) to 6. QLocale::dayName counts Monday as 1, hence d + 1.
    for (int d = 0; d < 7; ++d) {
        QVariantList ranges;
        for (const WorkRange &r : m_hours.days[d])
            ranges << QVariantMap{{QStringLiteral("start"), WorkingHours::minuteText(r.start)},
                                  {QStringLiteral("end"), WorkingHours::minuteText(r.end)}};
        s.days << QVariantMap{{QStringLiteral("name"), locale.dayName(d + 1, QLocale::LongFormat)},
                              {QStringLiteral("shortName"), locale.dayName(d + 1, QLocale::ShortFormat)},
                              {QStringLiteral("ranges"), ranges},
                              {QStringLiteral("canAdd"), m_hours.days[d].size() < WorkingHours::maxRangesPerDay}};
    }
    s.error = m_error;
    m_screen = std::move(s);
    emit changed();
}

void WorkingHoursViewModel::setEnabled(bool on)
{
    WorkingHours next = m_hours;
    next.enabled = on;
    save(next);
}

void WorkingHoursViewModel::setTime(int day, int range, bool end, const QString &text)
{
    // Indices out of range are ignored without setting any error.
    if (!validDay(day) || range < 0 || range >= m_hours.days[day].size())
        return;
    const auto minute = WorkingHours::parseMinute(text);
    // Unreadable text is not saved. refresh always signals, so the field re-reads the stored time.
    if (!minute) {
        m_error = tr("Write a time as hours and minutes, for example 09:00.");
        refresh();
        return;
    }
    WorkingHours next = m_hours;
    WorkRange &r = next.days[day][range];
    (end ? r.end : r.start) = *minute;
    // Only a zero-length range is refused, and this is checked on the edited copy. A start later
    // than the end passes. Any earlier error stays until a save succeeds.
    if (r.start == r.end) {
        m_error = tr("A range must end at another time than it starts.");
        refresh();
        return;
    }
    save(next);
}

void WorkingHoursViewModel::addRange(int day)
{
    if (!validDay(day) || m_hours.days[day].size() >= WorkingHours::maxRangesPerDay)
        return;
    WorkingHours next = m_hours;
    QList<WorkRange> &ranges = next.days[day];
    if (ranges.isEmpty()) {
        // An empty day gets 09:00 to 17:00, stored as minutes 540 to 1020.
        ranges << WorkRange{9 * 60, 17 * 60};
    } else {
        // An hour after the first one ends, for four hours.
        const int start = (ranges.back().end + 60) % WorkingHours::minutesPerDay;
        ranges << WorkRange{start, (start + 4 * 60) % WorkingHours::minutesPerDay};
    }
    save(next);
}

void WorkingHoursViewModel::removeRange(int day, int range)
{
    if (!validDay(day) || range < 0 || range >= m_hours.days[day].size())
        return;
    WorkingHours next = m_hours;
    next.days[day].removeAt(range);
    save(next);
}

void WorkingHoursViewModel::copyToWeekdays(int day)
{
    if (!validDay(day))
        return;
    WorkingHours next = m_hours;
    // Days 0 to 4 are Monday to Friday. The ranges are read from the unchanged m_hours, so copying
    // the source day onto itself does no harm.
    for (int d = 0; d < 5; ++d)
        next.days[d] = m_hours.days[day];
    save(next);
}

void WorkingHoursViewModel::copyToEveryDay(int day)
{
    if (!validDay(day))
        return;
    WorkingHours next = m_hours;
    // The ranges are read from m_hours, not from next, so overwriting the source day along the way
    // cannot change what later days receive.
    for (auto &d : next.days)
        d = m_hours.days[day];
    save(next);
}

void WorkingHoursViewModel::save(const WorkingHours &next)
{
    // The repository's returned value, not next, becomes the shown state.
    const Result<WorkingHours> saved = m_repository.save(next);
    if (!saved) {
        // On failure m_hours stays as it was and the message is shown.
        m_error = tr("The working hours could not be saved: %1").arg(saved.error().message);
        refresh();
        return;
    }
    // A successful save clears the error. When the saved value equals the current hours, apply
    // will not refresh, so the screen is refreshed here, but only if an error must disappear.
    const bool hadError = !std::exchange(m_error, QString()).isEmpty();
    if (*saved == m_hours && hadError)
        refresh();
    apply(*saved);
}

void WorkingHoursViewModel::apply(const WorkingHours &hours)
{
    if (hours == m_hours)
        return;
    m_hours = hours;
    refresh();
}

} // namespace nubo
