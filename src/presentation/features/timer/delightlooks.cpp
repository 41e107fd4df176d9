// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/timer/delightlooks.h"

#include "core/servicelocator.h"

namespace nubo {

// The look timer runs from construction; look ignores its ticks while not working or while a
// moment plays. The end timer is single-shot and is armed once per moment.
DelightLooks::DelightLooks(QObject *parent) : QObject(parent)
{
    m_lookTimer.setInterval(defaultLookIntervalMs);
    m_endTimer.setSingleShot(true);
    connect(&m_lookTimer, &QTimer::timeout, this, &DelightLooks::look);
    connect(&m_endTimer, &QTimer::timeout, this, &DelightLooks::endMoment);
    m_lookTimer.start();
}

DelightLooks::DelightLooks(DelightPicker &picker, QObject *parent) : DelightLooks(parent)
{
    m_picker = &picker;
}

void DelightLooks::setWorking(bool working)
{
    if (working == m_working)
        return;
    m_working = working;
    emit workingChanged();
    // Leaving the working state cuts a running moment short instead of waiting for its end timer.
    if (!m_working)
        endMoment();
}

void DelightLooks::setStateAnimation(const QString &name)
{
    if (name == m_stateAnimation)
        return;
    m_stateAnimation = name;
    // While a moment plays, animationName shows the moment. So a new state sprite is stored
    // quietly and appears through endMoment's signal.
    if (!m_moment)
        emit animationNameChanged();
}

void DelightLooks::setLookIntervalMs(int ms)
{
    if (ms == m_lookTimer.interval())
        return;
    m_lookTimer.setInterval(ms);
    emit lookIntervalMsChanged();
}

QString DelightLooks::animationName() const
{
    return m_moment ? SpriteAnimations::name(m_moment->animation) : m_stateAnimation;
}

void DelightLooks::look()
{
    if (m_moment || !m_working)
        return;
    // The picker is resolved on the first look that passes the guard, not at construction.
    if (!m_picker)
        m_picker = &ServiceLocator::current().get<DelightPicker>();
    m_moment = m_picker->roll();
    // A roll that yields nothing leaves the end timer idle; the next tick tries again.
    if (!m_moment)
        return;
    m_endTimer.start(int(m_moment->duration().count()));
    emit animationNameChanged();
}

void DelightLooks::endMoment()
{
    // Stops the end timer first, so an early end (working turned off) does not fire again later.
    m_endTimer.stop();
    if (!m_moment)
        return;
    m_moment.reset();
    emit animationNameChanged();
}

} // namespace nubo
