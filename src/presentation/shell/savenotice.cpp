// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/shell/savenotice.h"

#include "core/servicelocator.h"
#include "data/repositories/settingsrepository.h"
#include "data/sources/local/statsdatabase.h"

#include <QStringList>

namespace nubo {

// Resolves both dependencies from the current locator and hands them to the main constructor.
SaveNotice::SaveNotice(QObject *parent)
    : SaveNotice(ServiceLocator::current().get<StatsDatabase>(), ServiceLocator::current().get<SettingsRepository>(),
                 parent)
{
}

SaveNotice::SaveNotice(StatsDatabase &records, SettingsRepository &settings, QObject *parent) : QObject(parent)
{
    // The present state is read at once, so a failure that began before this object existed shows
    // immediately; dismissed starts false.
    m_records.failing = !records.isWriting();
    m_settings.failing = !settings.isSaving();
    // The listeners invert the flags: not writing or not saving means failing.
    m_recordsSubscription = records.writingChanges().listen([this](bool writing) { update(m_records, !writing); });
    m_settingsSubscription = settings.savingChanges().listen([this](bool saving) { update(m_settings, !saving); });
}

// Comparing the text before and after means textChanged fires only when the visible line changes.
// For example, a repeated failure report while the problem is dismissed changes nothing and emits
// nothing.
void SaveNotice::update(Problem &problem, bool failing)
{
    const QString before = text();
    // Only a recovery clears the dismissal, so a problem comes back after it has worked again and
    // then failed anew.
    if (!failing)
        problem.dismissed = false;
    problem.failing = failing;
    if (text() != before)
        emit textChanged();
}

QString SaveNotice::text() const
{
    // Each shown problem adds one line, records first and settings second. No shown problem gives
    // an empty string.
    QStringList lines;
    if (m_records.shown())
        lines << tr("Nubo can't save your breaks and water right now: the disk is full or can't be written. "
                    "Reminders go on, and saving starts again by itself.");
    if (m_settings.shown())
        lines << tr("Your last settings change couldn't be saved: the disk is full or can't be written.");
    return lines.join(u'\n');
}

void SaveNotice::dismiss()
{
    const QString before = text();
    // A dismissal is recorded only for problems failing now. A problem that is fine stays
    // undismissed, so its next failure shows.
    m_records.dismissed = m_records.failing;
    m_settings.dismissed = m_settings.failing;
    if (text() != before)
        emit textChanged();
}

} // namespace nubo
